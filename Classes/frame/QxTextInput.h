#pragma once
/// An edit-box delegate that hears every call and does nothing with it; the popups and scenes
/// that read their fields override the calls they need.

#include "engine/EditBox.h"

class QxTextInput : public engine::EditBoxDelegate {
public:
    void editingDidBegin(engine::EditBox*) override {}
    void editingDidEnd(engine::EditBox*) override {}
    void textChanged(engine::EditBox*, const std::string&) override {}
    void returnPressed(engine::EditBox*) override {}
};
