/*
 * Runs the point exchange: it lists the goods, opens a purchase box for the touched one and sends
 * the exchange to the server. The list reply fills both the rows and m_prices, and getWard() later
 * looks prices up there. The touched tag is remembered from opening the box until its confirm
 * selector runs, as it says what to exchange. The reply then updates the points and the player's
 * data, and shows what was gained in movies stacked on the top layer.
 */
#include "Pages/PVP/CCBPagePVPAward.h"

#include <algorithm>

#include "Conf/PropConfig.h"
#include "Data/AwardList.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNBagData.h"
#include "Data/PNEquipData.h"
#include "Data/PNTreasureGroupData.h"
#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "Pages/PVP/PVPAwardItemRenderer.h"
#include "Popup/CCBPagePopupBuy.h"
#include "Units/CCBUnitCard.h"
#include "Units/CCBUnitHead.h"
#include "engine/MemberBinder.h"
#include "engine/Sprite.h"
#include "frame/FileUtil.h"
#include "frame/Lang.h"
#include "frame/PopupManager.h"
#include "frame/QxTopLayer.h"
#include "frame/ReceiveMovie.h"
#include "frame/SceneCover.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {
const engine::Color3B kPointColour{252, 62, 4};
constexpr const char* kBuyBundle = "712";
/// Covers of stacked presenters stay above the movie buttons' priority.
constexpr int kMostStacked = 8;
}  // namespace

void CCBPagePVPAward::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("pointLabel", m_pointLabel);
    bind("refreshBtn", m_refreshBtn);
}

void CCBPagePVPAward::onCCBLoaded() {
    spreadOverTallScreen(this);
    if (auto* b = m_refreshBtn.get()) b->config(Lang::btnRefresh(), this, &CCBPagePVPAward::refreshBtnSelector);
    // The list is created before the requests go out, because the list reply adds its rows to it.
    // Points and goods come in separate replies, and neither handler relies on the other having
    // run.
    createList(this, getPageTouchPriority());
    Server::request("Arena", "awardPoint", {}, this, &CCBPagePVPAward::Arena_awardPointHandler);
    Server::request("Arena", "getPointList", {}, this, &CCBPagePVPAward::Arena_getPointListHandler);
}

void CCBPagePVPAward::refreshBtnSelector(engine::Node*) {
    Server::request("Arena", "awardPoint", {}, this, &CCBPagePVPAward::Arena_awardPointHandler);
}

void CCBPagePVPAward::showPoints(JsonView pointInfo) {
    PNUserData* user = PNUserData::getInstance();
    // The points are stored before the label is checked, so the purchase box has the new number
    // even when the layout has no label.
    user->setpoint(pointInfo["countNumber"].asInt());
    engine::Label* label = m_pointLabel.get();
    if (!label) return;
    label->setString(Lang::formatInt(user->getpoint()));
    label->setColor(kPointColour);
    // Back to full size first, so that a short number after a long one is not left shrunk. With a
    // limit of 100, a text 125 wide is scaled to 0.8.
    label->setScale(1);
    const float width = label->getContentSize().width;
    if (width > kPointWidth) label->setScale(kPointWidth / width);
}

void CCBPagePVPAward::Arena_awardPointHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    showPoints(reply["pointInfo"]);
}

void CCBPagePVPAward::Arena_getPointListHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    resetListItems();
    const CCNode_Selector::Selector goods(this, &CCBPagePVPAward::getWard);
    const CCNode_Selector::Selector icon(this, &CCBPagePVPAward::iconSelector);
    auto add = [&](PVPAwardItemRenderer* row, int tag) {
        row->setTag(tag);
        row->setSelectorWithIcon(goods, icon);
        addRenderer(row);
    };
    // The first row has no listed goods and carries its own tag; its buttons are the pill
    // exchanges, which getWard() knows by their negative tags.
    add(PVPAwardItemRenderer::create({}, {}), PVPAwardItemRenderer::kFirstRowTag);
    // Prices of an earlier list must go, or getWard() would still accept goods that are no longer
    // offered.
    m_prices.clear();
    JsonView list = reply["list"];
    // Two goods share a row: entries 0 and 1 get tag 0, entries 2 and 3 get tag 1. With five
    // entries the last row has tag 2 and an empty right side.
    for (int i = 0; i < list.size(); i += 2) {
        PVPAwardItemRenderer::Goods left, right;
        left[list[i]["confId"].asInt()] = list[i]["pointNumber"].asInt();
        if (i + 1 < list.size()) right[list[i + 1]["confId"].asInt()] = list[i + 1]["pointNumber"].asInt();
        // The prices are copied before the sides are moved into the row. insert() does not
        // overwrite, so goods listed twice keep their first price here.
        for (const auto& side : {left, right}) m_prices.insert(side.begin(), side.end());
        add(PVPAwardItemRenderer::create(std::move(left), std::move(right)), i / 2);
    }
    renderList();
}

// The sender's tag decides the case: negative means a pill from the first row, anything else is
// the confId of listed goods. Goods without a known price are ignored before a box is opened.
void CCBPagePVPAward::getWard(engine::Node* sender) {
    if (!sender) return;
    m_touchedTag = sender->getTag();
    const bool pill = m_touchedTag < 0;
    if (!pill && !m_prices.count(m_touchedTag)) return;
    auto* popup = dynamic_cast<CCBPagePopupBuy*>(View::popup(kBuyPopup));
    if (!popup) return;
    // Remembered so that the exchange reply can close this very box.
    m_buyPopup = popup;
    const float points = static_cast<float>(PNUserData::getInstance()->getpoint());
    const std::string title = Lang::getString(kBuyBundle, "name_3");
    if (pill) {
        const PropConfig* record = PropConfig::getByTag(kPill);
        const bool vip = m_touchedTag == PVPAwardItemRenderer::kVipTag;
        // The VIP button raises both the step and the lowest count to kVipStep, while the common
        // one leaves them at 1. Each also gets its own confirm selector.
        const int step = vip ? kVipStep : 1;
        popup->initPopup(title, Lang::getString(kBuyBundle, "desc_3"), record ? record->getDesc() : "", points,
                         static_cast<float>(kPillPoints), FileUtil::itemImg(kPill), step, -1,
                         vip ? CCNode_Selector::Selector(this, &CCBPagePVPAward::vipBuySelector)
                             : CCNode_Selector::Selector(this, &CCBPagePVPAward::commonBuySelector));
        popup->setStep(step);
        popup->setMin(step);
        popup->setAlertText(getLang("alert_Point"));
    } else {
        const PropConfig* record = PropConfig::getByTag(m_touchedTag);
        popup->initPopup(title, PVPAwardItemRenderer::nameOf(m_touchedTag), record ? record->getDesc() : "", points,
                         static_cast<float>(m_prices[m_touchedTag]), FileUtil::itemIcon(m_touchedTag), 1, -1,
                         CCNode_Selector::Selector(this, &CCBPagePVPAward::commonBuySelector));
        popup->setAlertText(getLang("alert_Point"));
    }
    popup->setGoldVisibel(false);
    if (CCBUnitButton* confirm = popup->getBuyBtn()) confirm->config(Lang::getString(kBuyBundle, "btn_exchange"));
}

void CCBPagePVPAward::commonBuySelector(engine::Node* sender) {
    auto* popup = dynamic_cast<CCBPagePopupBuy*>(sender);
    // A sender that is not the purchase box counts as one piece.
    const int count = popup ? popup->getCount() : 1;
    // Goods of the list are exchanged in the count the box shows, like the pill.
    exchange(m_touchedTag < 0 ? kPill : m_touchedTag, count);
}

void CCBPagePVPAward::vipBuySelector(engine::Node* sender) {
    auto* popup = dynamic_cast<CCBPagePopupBuy*>(sender);
    // The fallback is a whole VIP step, matching the minimum set on the box.
    exchange(kPill, popup ? popup->getCount() : kVipStep);
}

void CCBPagePVPAward::exchange(int confId, int number) {
    Server::request("Arena", "pointExchange", {{"confId", confId}, {"number", number}}, this,
                    &CCBPagePVPAward::Arena_pointExchangeHandler);
}

void CCBPagePVPAward::iconSelector(engine::Node* sender) {
    auto* head = dynamic_cast<CCBUnitHead*>(sender);
    // The goods' id is read from the head's second tag; a sender that is not a head gives 0 and
    // nothing opens.
    const int id = head ? head->getTag_2() : 0;
    if (id <= 0) return;
    // The touched goods: its item card when it is an item of the tables, else its detail by id.
    if (PropConfig* record = PropConfig::getByTag(id)) {
        View::popup(kItemPopup, PageData(record));
    } else {
        View::popup(kIdPopup, PageData(id));
    }
}

// Puts a gain on the top layer as a movie that is closed by touching its cover. The movie's own
// button is hidden and the return label shown instead, so the selector passed at creation can be
// empty. Returns null, with nothing added, when the movie cannot be made.
ReceiveMovie* CCBPagePVPAward::present(engine::Node* shown, const std::string& text, const std::string& caption) {
    ReceiveMovie* movie = ReceiveMovie::createWithLabel(shown, text, caption, CCNode_Selector::Selector());
    if (!movie) return nullptr;
    if (CCBUnitButton* button = movie->getBtn()) button->setVisible(false);
    if (engine::Label* back = movie->getreturnLabel()) back->setVisible(true);
    // Each presenter goes by its own cover, so several stacked by one reply are taken away one by
    // one, the one on top first: its cover answers before those under it.
    int under = 0;
    // Counted before the new movie is added, so it does not count itself. The first gets
    // kMoviePriority, the second one less, and so on; from the ninth on the value stays at
    // kMoviePriority - 8.
    for (engine::Node* child : QxTopLayer::getInstance()->getChildren())
        if (dynamic_cast<ReceiveMovie*>(child)) ++under;
    if (SceneCover* cover = movie->getSceneCover()) {
        cover->setTouchPriority(SceneCover::kMoviePriority - std::min(under, kMostStacked));
        cover->setSelector(CCNode_Selector::Selector(movie, [movie](engine::Node*) { movie->removeFromParent(true); }));
    }
    QxTopLayer::getInstance()->addChild(movie);
    return movie;
}

// Each block of the reply is optional and handled on its own, so one exchange can stack up to five
// movies. The blocks shown last lie on top and are closed first. A block may hold several entries,
// but only one of them is presented.
void CCBPagePVPAward::Arena_pointExchangeHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    showPoints(reply["pointInfo"]);
    PNUserData* user = PNUserData::getInstance();
    JsonView userInfo = reply["userInfo"];
    // "mcash" and "cash" are amounts to add, not new totals. They are applied whatever their sign,
    // but only a gain is announced.
    if (userInfo.has("mcash")) {
        const int gold = userInfo["mcash"].asInt();
        user->addGold(gold);
        if (gold > 0) View::prompt(getLangWithFormat("reward_text_1", gold));
    }
    if (userInfo.has("cash")) {
        const int cash = userInfo["cash"].asInt();
        user->addCash(cash);
        if (cash > 0) View::prompt(getLangWithFormat("reward_text_2", cash));
    }
    JsonView change = reply["change"];
    if (change.exists()) {
        AwardList added;
        PNBagData::getInstance()->addBagsByJson(change, &added);
        // The bag data reports what it added through the list, and an empty list means no movie.
        // The name and number shown come from the reply's first entry.
        if (!added.empty()) {
            const int first = change[0]["confId"].asInt();
            present(
                engine::Sprite::create(FileUtil::itemImg(first)),
                getLangWithFormat("reward_text_3", PVPAwardItemRenderer::nameOf(first), change[0]["number"].asInt()),
                Lang::btnConfirm());
        }
    }
    JsonView cards = reply["treasureCard"];
    if (cards.size() > 0) {
        // Here the last entry is the one shown, and only with a positive number; with three cards
        // that is index 2.
        JsonView last = cards[cards.size() - 1];
        if (last["number"].asInt() > 0)
            present(CCBUnitCard::loadItemFromCCB(last["confId"].asInt(), true),
                    getLangWithFormat("reward_count", last["number"].asInt()), Lang::btnConfirm());
    }
    JsonView treasure = reply["treasure"];
    if (treasure.exists()) {
        // The treasure is stored whatever its id, while the movie needs a first confId above 0.
        // Its count is always shown as 1.
        PNTreasureGroupData::getInstance()->addNewTreasureByJson(treasure);
        const int first = treasure[0]["confId"].asInt();
        if (first > 0)
            present(CCBUnitCard::loadItemFromCCB(first, true),
                    getLangWithFormat("reward_text_3", PVPAwardItemRenderer::nameOf(first), 1), kTreasureCaption);
    }
    if (reply["heroInfo"].exists()) {
        AwardList heroes;
        PNAllHeroData::getInstance()->addUserDataByJson(reply["heroInfo"], &heroes);
        // Unlike the bag block, the picture and number come from the first record the hero data
        // reports, so an empty list or a null record shows nothing.
        if (!heroes.empty() && heroes.front())
            present(CCBUnitCard::loadHeroFromCCB(heroes.front()->confId, true, true),
                    getLangWithFormat("reward_count", heroes.front()->number), Lang::btnConfirm());
    }
    if (reply["equipmentInfo"].exists()) {
        AwardList pieces;
        // Same path as the heroes: the pieces are stored first, and the first one reported is then
        // shown as an item card.
        PNEquipData::getInstance()->addEquipsByJson(reply["equipmentInfo"], &pieces);
        if (!pieces.empty() && pieces.front())
            present(CCBUnitCard::loadItemFromCCB(pieces.front()->confId, true),
                    getLangWithFormat("reward_count", pieces.front()->number), Lang::btnConfirm());
    }
    // Only the purchase box goes, not a popup opened since.
    if (CCBPagePopupBuy* popup = m_buyPopup.get(); popup && PopupManager::getInstance()->getCurrentPopup() == popup)
        popup->closePopup();
}
