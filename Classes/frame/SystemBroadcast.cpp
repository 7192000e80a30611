/*
 * Runs the ticker as a chain: showNext sends a copy of the hidden template across the bar, and the
 * end of that movement calls showNext again with the copy to remove. The chain ends when the
 * template or its parent is gone, the list is empty or end is called.
 */
#include "frame/SystemBroadcast.h"

#include "Data/LuckCatModel.h"
#include "Data/PNUserData.h"
#include "engine/Actions.h"
#include "engine/Time.h"
#include "frame/PNCCBUtil.h"
#include "frame/View.h"

void SystemBroadcast::buildWithStubLabel(engine::Sprite* bar, engine::Label* stub, bool luckyCat) {
    if (!stub) return;
    m_stub = stub;
    m_luckyCat = luckyCat;
    stub->setVisible(false);
    // The first build fixes the geometry for all tickers, as these values are static; later
    // templates do not move the text line.
    if (!s_placed) {
        s_placed = true;
        s_scrollWidth = View::designWidth();
        s_startX = (bar ? bar->getPositionX() : 0) + View::designWidth() / 2;
        s_textY = stub->getPositionY();
    }
    if (bar && bar->getContentSize().width > 0) bar->setScaleX(s_scrollWidth / bar->getContentSize().width);
    showNext(nullptr);
}

const std::vector<std::string>& SystemBroadcast::messages() const {
    return m_luckyCat ? LuckCatModel::getInstance()->messages : PNUserData::getInstance()->messageList;
}

void SystemBroadcast::showNext(engine::Node* previous) {
    if (previous) previous->removeFromParent(true);
    m_moving = nullptr;
    engine::Label* stub = m_stub.get();
    engine::Node* parent = stub ? stub->getParent() : nullptr;
    // Read anew for each message, so a changed list takes effect at the next one.
    const auto& list = messages();
    if (!parent || list.empty()) return;
    m_index = engine::Random::between(0, int(list.size()) - 1);
    engine::Label* copy = PNCCBUtil::copyLabel(stub, list[std::size_t(m_index)]);
    copy->setVisible(true);
    copy->setPosition(s_startX, s_textY);
    parent->addChild(copy);
    // At least one point, so that even an empty text takes a moment before the next.
    const float distance = std::max(1.0f, s_scrollWidth + copy->getContentSize().width);
    // CallFuncN passes the copy itself, which arrives in showNext as `previous`.
    copy->runAction(engine::Sequence::create(
        engine::MoveBy::create(distance / kSpeed, {-distance, 0}),
        engine::CallFuncN::create(engine::Callback<engine::Node*>(this, &SystemBroadcast::showNext))));
    m_moving = copy;
}

void SystemBroadcast::end() {
    if (engine::Label* moving = m_moving.get()) moving->removeFromParent(true);
    m_moving = nullptr;
}
