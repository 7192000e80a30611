/*
 * Lists the players open to a duel and runs the duels, which use up attempts of their own. The
 * reward takes two steps: Arena_friendFightingHandler only notes its id in m_rewardId, and
 * reactivate later announces it and fetches a fresh list. Entries and rows are rebuilt together
 * from each successful list reply, with the row's tag as the index into m_entries.
 */
#include "Pages/PVP/CCBPagePVPPlay.h"

#include "Battle/BattleController.h"
#include "Battle/BattleModel.h"
#include "Conf/ObjectConfig.h"
#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "Pages/PVP/PVPPlayItemRenderer.h"
#include "engine/MemberBinder.h"
#include "engine/Sprite.h"
#include "frame/FileUtil.h"
#include "frame/Lang.h"
#include "frame/QxTopLayer.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {
/// An item's name: the language table's, else its own record's.
std::string nameOf(int id) {
    // The id's digits serve as the table's key and also as the last resort: with neither a table
    // name nor a record, item 1234 is shown as "1234".
    const std::string bundle = Lang::formatInt(id);
    if (Lang::hasString(bundle, "name")) return Lang::getString(bundle, "name");
    const ObjectConfig* record = ObjectConfig::getByTag(id);
    return record ? record->getName() : bundle;
}
}  // namespace

void CCBPagePVPPlay::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("friendsBtn", m_friendsBtn);
    bind("refreshBtn", m_refreshBtn);
    bind("buyBtn", m_buyBtn);
    bind("leftTime", m_leftTime);
    bind("stoneCount", m_stoneCount);
}

void CCBPagePVPPlay::onCCBLoaded() {
    spreadOverTallScreen(this);
    if (auto* b = m_friendsBtn.get()) b->setVisible(false);
    if (auto* l = m_stoneCount.get()) l->setString(Lang::formatInt(PNUserData::getInstance()->getStoneCount()));
    if (auto* b = m_refreshBtn.get()) b->config(Lang::btnRefresh(), this, &CCBPagePVPPlay::refreshBtnSelector);
    if (auto* b = m_buyBtn.get())
        b->config(Lang::getString("410", "buy_time"), static_cast<ArenaPlayersPage*>(this),
                  &ArenaPlayersPage::buyBtnSelector);
    // Created ahead of the request, whose reply puts rows into it.
    createList(this, getPageTouchPriority());
    getFriendList();
}

void CCBPagePVPPlay::reactivate() {
    announceReward();
    getFriendList();
}

void CCBPagePVPPlay::announceReward() {
    if (m_rewardId == kNoReward) return;
    const int id = m_rewardId;
    // Cleared before the presenter is built, so a reward is announced at most once, even if the
    // page is reactivated again or no presenter can be made.
    m_rewardId = kNoReward;
    engine::Sprite* picture = engine::Sprite::create(FileUtil::itemImg(id));
    ReceiveMovie* movie = ReceiveMovie::createWithLabel(picture, getLangWithFormat("reward_text", nameOf(id)),
                                                        Lang::btnConfirm(), CCNode_Selector::Selector());
    if (!movie) return;
    QxTopLayer::getInstance()->addChild(movie);
    m_movie = movie;
}

// --- requests and replies -----------------------------------------------------------------------

void CCBPagePVPPlay::getFriendList() {
    Server::request("Arena", "getFriendList", {}, this, &CCBPagePVPPlay::Arena_getFriendListHandler);
}

void CCBPagePVPPlay::Arena_getFriendListHandler(int code, JsonView reply) {
    // On failure the old entries and rows both stay, and so still match each other.
    if (!Server::succeeded(code)) return View::error(code);
    m_entries.clear();
    takeAttempts(reply["playNumInfo"]);
    for (const JsonView& e : reply["rankList"].elements()) {
        engine::RefPtr<PNJingjiInfo> info(PNJingjiInfo::create(e));
        // The duel list carries no flags.
        info->isFriend = info->isSend = info->squelch = info->isSelf = false;
        m_entries.push_back(info);
    }
    resetListItems();
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        // The row gets a plain pointer to an entry whose counted reference sits in m_entries.
        PVPPlayItemRenderer* row = PVPPlayItemRenderer::create(m_entries[i].get());
        row->setTag(static_cast<int>(i));
        row->setSelectorWithIcon(CCNode_Selector::Selector(this, &CCBPagePVPPlay::fightTouchCallBack),
                                 CCNode_Selector::Selector(this, &CCBPagePVPPlay::itemIconSelector));
        addRenderer(row);
    }
    renderList();
}

void CCBPagePVPPlay::Arena_friendFightingHandler(int code, JsonView reply) {
    // Dropped before the code is checked, so a failed duel does not leave an opponent marked as
    // touched.
    m_touched = nullptr;
    if (!Server::succeeded(code)) return View::error(code);
    takeAttempts(reply["playNumInfo"]);
    BattleModel* model = BattleController::getInstance()->getBattleModel();
    // Only the first reward is kept, and the null test covers an empty slot at the front. With no
    // reward, m_rewardId is left as it was.
    if (model && !model->getRewards().empty() && model->getRewards().front())
        m_rewardId = model->getRewards().front()->confId;
}

// --- the player's taps ----------------------------------------------------------------------------

void CCBPagePVPPlay::refreshBtnSelector(engine::Node*) { getFriendList(); }

// Unlike the ranked fights, a duel is checked here neither for vigour nor for rank, only for
// attempts left.
void CCBPagePVPPlay::fightTouchCallBack(engine::Node* sender) {
    PNJingjiInfo* entry = entryOf(sender);
    if (!entry) return;
    if (getAttempts().count() <= 0) return openBuyTimes();
    // Set only once the checks have passed, so a tap that ends in the purchase box marks nobody.
    m_touched = entry;
    BattleController::getInstance()->fight(kDuelBattle, "Arena", "friendFighting", {{"userId", entry->userId}}, this,
                                           &CCBPagePVPPlay::Arena_friendFightingHandler);
}

void CCBPagePVPPlay::itemIconSelector(engine::Node* sender) { askTeamOf(sender); }
