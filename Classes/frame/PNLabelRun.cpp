/*
 * Lays numbered letter pictures side by side on a row node, then gives each letter its own delayed
 * hop. init must succeed before statRunAction, which needs the row.
 */
#include "frame/PNLabelRun.h"

#include <fmt/format.h>

#include "engine/Actions.h"

bool PNLabelRun::init(const char* prefix, int first, int count, float jump) {
    if (!initWithFile(kGround)) return false;
    m_jump = jump;
    m_row = engine::Node::create();
    addChild(m_row);
    const std::string stem = prefix ? prefix : "";
    float x = 0;
    for (int i = 0; i < count; ++i) {
        // Prefix "a", first 3 and count 2 give a03.png and a04.png.
        engine::Sprite* letter = engine::Sprite::create(fmt::format("{}{:02d}.png", stem, first + i));
        letter->setAnchorPoint({0, 0.5f});
        letter->setPosition(x, 0);
        x += letter->getContentSize().width;
        m_row->addChild(letter);
    }
    // Centres the word on the sprite, as x now holds its full width.
    m_row->setPosition(-x / 2, 0);
    return true;
}

void PNLabelRun::statRunAction() {
    using namespace engine;
    const auto& letters = m_row->getChildren();
    // Longer words hop more slowly: ten letters give 0.25 s up and 0.25 s down, so the tenth,
    // after its 0.5 s delay, lands at 1 s.
    const float hop = float(letters.size()) * kLetterDelay * 0.5f;
    int k = 0;
    for (Node* letter : letters) {
        ++k;
        letter->runAction(
            Sequence::create(DelayTime::create(float(k) * kLetterDelay),
                             Spawn::create(MoveBy::create(hop, {0, m_jump}), ScaleTo::create(hop, kHopScale)),
                             Spawn::create(MoveBy::create(hop, {0, -m_jump}), ScaleTo::create(hop, 1.0f))));
    }
}
