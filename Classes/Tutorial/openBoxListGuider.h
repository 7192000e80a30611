#pragma once
/// The open-box guide's steps: from the home page to the first box in the bag.

#include "Tutorial/GuideBase.h"
#include "engine/Ref.h"

class openBoxListGuider : public engine::Ref, public GuideBase {
public:
    openBoxListGuider() { openBoxListGuider::inputStep(); }
    void inputStep() override { m_steps = {"home", "bag", "bag_list", "bag_list_end"}; }
};
