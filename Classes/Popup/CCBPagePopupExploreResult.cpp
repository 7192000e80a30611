/*
 * Takes an exploration's reply, stores its gains and shows them. Loading the layout hides the
 * placeholders; prepare then updates the user data, writes experience and coins, and passes the
 * hero and item parts to their stores, which report what was gained in one shared award list. The
 * configuration ids from that list go to showHeads, which lays out the row of heads.
 */
#include "Popup/CCBPagePopupExploreResult.h"

#include "Conf/ObjectConfig.h"
#include "Data/AwardList.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNBagData.h"
#include "Data/PNUserData.h"
#include "engine/MemberBinder.h"
#include "frame/JsonView.h"
#include "frame/Lang.h"
#include "frame/View.h"

void CCBPagePopupExploreResult::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("titleLabel", m_titleLabel);
}

void CCBPagePopupExploreResult::onCCBLoaded() {
    configPopupNode(this, kTitle);
    for (int tag : kHiddenTags)
        if (engine::Node* n = getChildByTag(tag)) n->setVisible(false);
    // The two layout heads stay hidden until showHeads has something to put in them, so a popup
    // without rewards shows no empty frames.
    for (int tag : {kFirstHeadTag, kSecondHeadTag})
        if (engine::Node* n = getChildByTag(tag)) n->setVisible(false);
}

void CCBPagePopupExploreResult::prepare(const PageData& data) {
    PopupBase::prepare(data);
    if (engine::Label* title = m_titleLabel.get()) title->setString(kTitle);
    const Json::Value* value = data.get<Json::Value>();
    if (!value) return;
    const JsonView reply(*value);
    const JsonView award = reply.has("awardInfo") ? reply["awardInfo"] : reply;
    // The user data is read beside "awardInfo", from the reply itself, even when the rewards are
    // nested.
    PNUserData::getInstance()->parseUserInfo(reply["userInfo"]);
    if (auto* exp = getChildByTag<engine::Label>(kExpTag)) exp->setString(Lang::format("+%d", award["exp"].asInt()));
    if (auto* cash = getChildByTag<engine::Label>(kCashTag))
        cash->setString(Lang::format("+%d", award["cash"].asInt()));
    AwardList awards;
    // Both stores write into the same list, heroes before items, and the heads follow the order of
    // that list.
    PNAllHeroData::getInstance()->addUserDataByJson(award["heroInfo"], &awards);
    PNBagData::getInstance()->addBagsByJson(award["change"], &awards);
    std::vector<int> confIds;
    for (const auto& a : awards)
        if (a) confIds.push_back(a->confId);
    showHeads(confIds);
}

void CCBPagePopupExploreResult::showHeads(const std::vector<int>& confIds) {
    auto* first = getChildByTag<CCBUnitHead>(kFirstHeadTag);
    auto* second = getChildByTag<CCBUnitHead>(kSecondHeadTag);
    if (!first || !second) return;
    // Removes the heads added by an earlier call but spares the two that belong to the layout,
    // since they are used again below. The weak references also allow for heads that are already
    // gone.
    for (auto& old : m_heads)
        if (CCBUnitHead* h = old.get(); h && h != first && h != second) h->removeFromParent(true);
    m_heads.clear();
    first->setVisible(false);
    second->setVisible(false);
    const std::size_t n = confIds.size();
    if (n == 0) return;
    const float scale = first->getScale();
    const float w = first->getContentSize().width * scale;
    // The free space between the two layout heads becomes the spacing of the whole row, so it is
    // measured before either head is moved.
    const float gap = second->getPositionX() - first->getPositionX() - w;
    const float y = first->getPositionY();
    // Centres the row on x = 0. Three heads 80 wide with a gap of 20 span 280, so their centres
    // stand at -100, 0 and 100.
    float x = -(static_cast<float>(n) * w + static_cast<float>(n - 1) * gap) / 2 + w / 2;
    for (std::size_t i = 0; i < n; ++i) {
        CCBUnitHead* head = i == 0 ? first : i == 1 ? second : CCBUnitHead::loadFromCCB();
        // A head that fails to load is skipped without moving x, so the next one takes its place
        // and leaves no hole.
        if (!head) continue;
        if (i > 1) {
            head->setScale(scale);
            addChild(head);
        }
        const ObjectConfig* config = ObjectConfig::getByTag(confIds[i]);
        // An id without configuration still gets a head, with zero stars.
        head->addIcon(ObjectConfig::itemIcon(confIds[i]), config ? config->star : 0);
        head->setPosition(x, y);
        head->setVisible(true);
        m_heads.emplace_back(head);
        x += w + gap;
    }
}

PageBase* CCBPagePopupExploreResult::gallerySample() {
    Json::Value reply;
    Json::Value& award = reply["awardInfo"];
    award["exp"] = 320;
    award["cash"] = 5000;
    Json::Value hero;
    hero["hId"] = 990001;
    hero["confId"] = 4404;
    hero["level"] = 1;
    award["heroInfo"].append(hero);
    for (int confId : {1703, 1409}) {
        Json::Value item;
        item["confId"] = confId;
        item["number"] = 1;
        award["change"].append(item);
    }
    return View::popup(kPageId, PageData(reply));
}
