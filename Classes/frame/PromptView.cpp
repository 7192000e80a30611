/*
 * Puts up a message that claims the touches reaching it and removes itself when a finger lifts or
 * its timer runs out. init builds the label and measures one line of it; show needs both and picks
 * the alignment by that height. The timer starts on entering the scene, not in show, so a text set
 * later gets just the time left.
 */
#include "frame/PromptView.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/LayoutReader.h"
#include "engine/Log.h"

namespace {
constexpr float kFallbackWidth = 360;
constexpr float kFallbackFontSize = 20;
constexpr const char* kOneLineSample = "仙";
}  // namespace

bool PromptView::init(int priority) {
    if (!Layer::init()) return false;
    engine::Size design = engine::Director::get().getDesignSize();
    engine::Node* body = engine::LayoutReader::load(kLayout);
    if (body) {
        body->setPosition(design.width * 0.5f, design.height * 0.5f);
        addChild(body);
        // Null when the tag is absent and also when the node is no label; either way the fallback
        // below steps in.
        m_label = dynamic_cast<engine::Label*>(body->getChildByTag(kLabelTag));
    }
    if (!m_label) {
        // The prompt must still say something when its layout is missing (the reader said so).
        if (body) engine::logMissing(std::string("prompt label in ") + kLayout);
        m_label = engine::Label::create("", engine::Label::kDefaultFont, kFallbackFontSize, {kFallbackWidth, 0},
                                        engine::TextHAlignment::Center);
        m_label->setPosition(design.width * 0.5f, design.height * 0.5f);
        addChild(m_label);
    }
    // The height of one line, measured on a sample of the label's own font.
    std::string loaded = m_label->getString();
    // The layout's own text is put back afterwards, or the sample would stay visible until show is
    // called.
    m_label->setString(kOneLineSample);
    m_lineHeight = m_label->getContentSize().height;
    m_label->setString(loaded);
    setTouchPriority(priority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void PromptView::show(const std::string& text) {
    m_label->setString(text);
    // The half unit is slack: with a line of 24, a height of 24.3 still counts as one line and 48
    // as several.
    bool severalLines = m_lineHeight > 0 && m_label->getContentSize().height > m_lineHeight + 0.5f;
    m_label->setHorizontalAlignment(severalLines ? engine::TextHAlignment::Left : engine::TextHAlignment::Center);
}

void PromptView::onEnter() {
    Layer::onEnter();
    scheduleOnce(&PromptView::expire, kLifetime);
}

void PromptView::onExit() {
    unschedule(&PromptView::expire);
    Layer::onExit();
}

void PromptView::expire(float) { removeFromParent(true); }

// Claiming the touch wherever it lands is what brings ccTouchEnded, so a tap beside the text
// closes the prompt too.
bool PromptView::ccTouchBegan(engine::Touch*) { return true; }

void PromptView::ccTouchEnded(engine::Touch*) { removeFromParent(true); }
