/*
 * Builds four vertical strips of prize items and turns them by moving each strip inside its scroll
 * view. init measures the pictures first, because the item height it derives fixes every later
 * position. changeWithType rewinds the strips, gives each an eased move to the chosen symbol and
 * keeps the handler; each finished move reports to reelStopped, which calls the handler after the
 * last one. The strips, views and current items are held weakly, since the node tree owns them.
 */
#include "frame/PNAwardLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/ActionsEase.h"
#include "engine/ActionsFlow.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsMotion.h"
#include "engine/Sprite.h"
#include "frame/Lang.h"
#include "frame/QxAudioManager.h"

namespace {

constexpr float kReelY = -70.f;
constexpr float kSlotMargin = 100.f;
constexpr float kRestDivisor = 1.2f;
/// Reel r shows item 72 + r at rest; a spin ends on item 69 + t, and the reel then counts item
/// t + 76 as its own (the same symbol).
constexpr int kStartItem = 72;
constexpr int kStopItem = 69;
constexpr int kCurrentAfterStop = 76;
constexpr float kEaseRate = 2.f;

}  // namespace

// The item height must be known before buildReel runs, as restingY and the item positions use it.
// Half the picture's height is taken because the prizes are drawn at half scale.
bool PNAwardLayer::init() {
    if (!Layer::init()) return false;
    const engine::Size reward = engine::Sprite::create(Lang::format(kRewardPicture, 1))->getContentSize();
    m_itemHeight = reward.height * 0.5f + kItemGap;
    const float q = (engine::Sprite::create(kSlotPicture)->getContentSize().width - kSlotMargin) * 0.25f;
    const float w = reward.width;
    const std::array<float, kReels> xs = {-(q + w / 2 + 30), -q, 10, q - w / 2 + 90};
    for (int r = 0; r < kReels; ++r) buildReel(r, xs[static_cast<std::size_t>(r)]);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

// The strip moves down by one item height per item, less a fixed part of one. With an item height
// of 120, item 73 rests at 100 − 8760 = −8660.
float PNAwardLayer::restingY(int item) const {
    return m_itemHeight / kRestDivisor - static_cast<float>(item) * m_itemHeight;
}

void PNAwardLayer::buildReel(int reel, float x) {
    const engine::Size window = engine::Sprite::create(Lang::format(kRewardPicture, 1))->getContentSize();
    engine::Node* content = engine::Node::create();
    for (int i = 0; i < kItemsPerReel; ++i) {
        const int symbol = i % kSymbols + 1;
        engine::Sprite* item = engine::Sprite::create(kItemPicture);
        item->setAnchorPoint({0, 0});
        item->setPosition(0, static_cast<float>(i) * m_itemHeight);
        engine::Sprite* exp = engine::Sprite::create(Lang::format(kExpPicture, symbol));
        exp->setPosition(40, -20);
        item->addChild(exp, 1);
        engine::Sprite* prize = engine::Sprite::create(Lang::format(kRewardPicture, symbol));
        prize->setScale(0.5f);
        prize->setPosition(40, 10);
        item->addChild(prize, 0);
        // The index is also the tag, by which the current item is looked up later.
        content->addChild(item, 0, i);
    }
    content->setContentSize({window.width, static_cast<float>(kItemsPerReel) * m_itemHeight});
    engine::ScrollView* view = engine::ScrollView::create(window, content);
    view->setTouchEnabled(false);  // the reels turn only by themselves
    view->setDirection(engine::ScrollDirection::Vertical);
    view->setPosition(x, kReelY);
    addChild(view, 0, reel + 1);
    // The reel number is 0-based here, hence the extra one: the first reel starts on item 73,
    // which shows symbol 73 % 7 + 1 = 4.
    const int first = kStartItem + reel + 1;
    content->setPositionY(restingY(first));
    const auto slot = static_cast<std::size_t>(reel);
    m_containers[slot] = content;
    m_views[slot] = view;
    m_current[slot] = content->getChildByTag(first);
}

// Reel 1 on symbol 1 takes 0.9 s and on symbol 7 3.3 s, while reel 2 on symbol 1 takes 1.2 s.
// Reels can thus stop out of order, which is why stops are counted.
float PNAwardLayer::spinSeconds(int reel, int symbol) {
    return 0.3f * static_cast<float>(reel) + 0.6f + 0.4f * static_cast<float>(symbol - 1);
}

void PNAwardLayer::changeWithType(int a, int b, int c, int d, Selector done) {
    m_stopped = 0;
    m_fourReels = d != -1;
    for (const auto& item : m_current) {
        if (auto* node = item.get()) node->stopAllActions();
    }
    const std::array<int, kReels> symbols = {a, b, c, d};
    const int reels = m_fourReels ? kReels : kReels - 1;
    for (int k = 1; k <= reels; ++k) {
        const auto slot = static_cast<std::size_t>(k - 1);
        engine::Node* content = m_containers[slot].get();
        if (!content) continue;
        // A symbol outside the range is pulled to its nearest end, so the target stays on the
        // strip: 7 gives current item 83, the last one.
        const int t = std::clamp(symbols[slot], 1, kSymbols);
        // Drops an unfinished spin together with its callback, which would otherwise count as a
        // stop of the new spin.
        content->stopAllActions();
        content->setPositionY(0);
        QxAudioManager::playEffect(kSpinSound);
        auto* move = engine::MoveTo::create(spinSeconds(k, t), {content->getPositionX(), restingY(kStopItem + t)});
        content->runAction(engine::Sequence::create(engine::Ease::out(engine::Ease::sineOut(move), kEaseRate),
                                                    engine::CallFunc::create({this, &PNAwardLayer::reelStopped})));
        // Set while the reel still turns, so getCurrentItem already gives the final item. For
        // symbol 3 the strip stops on item 72 and this is item 79; both show symbol 3.
        m_current[slot] = content->getChildByTag(t + kCurrentAfterStop);
    }
    setSelector(std::move(done));
}

void PNAwardLayer::reelStopped() {
    ++m_stopped;
    const int reels = m_fourReels ? kReels : kReels - 1;
    if (m_stopped == reels) invokeSelector(this);
}

engine::Node* PNAwardLayer::getCurrentItem(int reel) const {
    return reel >= 1 && reel <= kReels ? m_current[static_cast<std::size_t>(reel - 1)].get() : nullptr;
}

// Inverts restingY from the strip's live position. At −8660 with an item height of 120 it finds
// item 73, so symbol 4; rounding absorbs float error and picks the nearest item in mid-spin. Gives
// 0 for a reel out of range or not built.
int PNAwardLayer::symbolShown(int reel) const {
    engine::Node* content =
        reel >= 1 && reel <= kReels ? m_containers[static_cast<std::size_t>(reel - 1)].get() : nullptr;
    if (!content || m_itemHeight <= 0) return 0;
    const float item = (m_itemHeight / kRestDivisor - content->getPositionY()) / m_itemHeight;
    return static_cast<int>(std::lround(item)) % kSymbols + 1;
}

bool PNAwardLayer::ccTouchBegan(engine::Touch*) { return true; }
