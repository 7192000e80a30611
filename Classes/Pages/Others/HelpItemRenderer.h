#pragma once
/// One row of the help page: a title and the page's open button. The tag tells what the row
/// opens: a catalogue (below 0) or a help topic (its number).

#include <string>

#include "frame/ScrollListItemRenderer.h"

class HelpItemRenderer : public ScrollListItemRenderer {
public:
    static HelpItemRenderer* create() { return engine::makeWith<HelpItemRenderer>(); }

    [[nodiscard]] const std::string& getTitle() const { return m_title; }
    void setTitle(std::string title) { m_title = std::move(title); }

    void renderItem() override;

private:
    std::string m_title;
};
