/*
 * Shows the arena's top players: loading the page writes the player's stored rank and asks the
 * server for the list, and the reply brings both the points and the rows. Each row's tag is its
 * index and also the key of its player in m_userIds, which is how a tapped head finds the user to
 * ask about. The hero reply first fills OtherTeamModel and then opens the team page, which is
 * handed just the userId.
 */
#include "Pages/PVP/CCBPagePVPRankWorld.h"

#include "Data/OtherTeamModel.h"
#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "Pages/PVP/WorldRankItemRenderer.h"
#include "engine/MemberBinder.h"
#include "frame/Lang.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {
const engine::Color3B kPointColour{252, 62, 4};
}  // namespace

void CCBPagePVPRankWorld::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
    bind("info", m_info);
}

void CCBPagePVPRankWorld::onCCBLoaded() {
    spreadOverTallScreen(this);
    if (auto* title = m_title.get()) configPageTitle(title, kPageId);
    if (auto* bar = m_info.get(); bar && bar->getRankLabel())
        bar->getRankLabel()->setString(Lang::format("%d", PNUserData::getInstance()->getCurrentpaiming()));
    createList(this, getPageTouchPriority());
    Server::request("Arena", "getTopHero", {}, this, &CCBPagePVPRankWorld::Arena_getTopHeroHandler);
}

void CCBPagePVPRankWorld::Arena_getTopHeroHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    JsonView points = reply["pointInfo"];
    // The store keeps countNumber, while the label below shows autoNumber against maxNumber.
    PNUserData::getInstance()->setpoint(points["countNumber"].asInt());
    if (engine::Label* label = m_info ? m_info->getPointLabel() : nullptr) {
        label->setString(Lang::format("%d/%d", points["autoNumber"].asInt(), points["maxNumber"].asInt()));
        label->setColor(kPointColour);
        // Back to full size before fitting, so a short text does not keep the shrink of an earlier
        // long one. A text 137.5 wide gets 110 / 137.5 = 0.8.
        label->setScale(1);
        const float width = label->getContentSize().width;
        if (width > kPointWidth) label->setScale(kPointWidth / width);
    }
    resetListItems();
    // Emptied together with the rows: a tag from the new list must not find a player of the old
    // one.
    m_userIds.clear();
    JsonView list = reply["rankList"];
    for (int i = 0; i < list.size(); ++i) {
        WorldRankItemRenderer* row = WorldRankItemRenderer::create(list[i].value());
        row->setTag(i);
        row->setSelectorWithIcon(CCNode_Selector::Selector(),
                                 CCNode_Selector::Selector(this, &CCBPagePVPRankWorld::itemIconSelector));
        m_userIds[i] = list[i]["userId"].asString();
        addRenderer(row);
    }
    renderList();
}

void CCBPagePVPRankWorld::itemIconSelector(engine::Node* sender) {
    // A null sender becomes -1, which is no key of the map since the keys start at 0, so the tap
    // ends at the check below.
    const int index = sender ? sender->getTag() : -1;
    auto it = m_userIds.find(index);
    if (it == m_userIds.end() || it->second.empty()) return;
    m_touchedIndex = index;
    // Hero_getInfoHandler needs the id after the reply arrives, when the map may already have been
    // rebuilt.
    m_touchedUserId = it->second;
    Server::request("Hero", "getInfo", Server::requestData("userId", m_touchedUserId), this,
                    &CCBPagePVPRankWorld::Hero_getInfoHandler);
}

void CCBPagePVPRankWorld::Hero_getInfoHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    OtherTeamModel::getInstance()->parseotherTeamInfo(reply["fightHeroInfo"]);
    OtherTeamModel::getInstance()->parseFriendAndSend(reply);
    Json::Value data;
    data["userId"] = m_touchedUserId;
    View::toPage(kOtherTeamPage, PageData(data));
}
