/*
 * Shows a treasure beside what it would become, takes another treasure as material and asks the
 * server to raise the first. The treasure is kept only as m_eId and looked up when needed, while
 * the pick lives in the TreasureModel singleton, which reactivate reads after the player returns
 * from the material page. refreshCards redraws from both, and showPick must follow it because the
 * redraw empties the material place. actionBtnSelector checks pick, treasure and item before
 * sendUpgrade, and Treasure_upLevelHandler writes the reply into the data singletons, drops the
 * pick and then redraws or leaves.
 */
#include "Pages/Cards/CCBPageCardsTreasureUpgrade.h"

#include <algorithm>

#include "Conf/ObjectConfig.h"
#include "Conf/PropConfig.h"
#include "Conf/TreasureConfig.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNBagData.h"
#include "Data/PNTreasureGroupData.h"
#include "Data/TreasureModel.h"
#include "Data/TreasureUpgradeModel.h"
#include "List/CCBListItem.h"
#include "Popup/CCBPagePopupTip.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "frame/CCActionUtil.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/Lang.h"
#include "frame/MessageBox.h"
#include "frame/QxTopLayer.h"
#include "frame/ReceiveMovie.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {

constexpr float kBlinkSeconds = 0.5f;
constexpr float kTurnSeconds = 5.f;
constexpr float kTurnDegrees = 180.f;
constexpr float kFadeSeconds = 1.f;
constexpr int kFadedOpacity = 100;
constexpr engine::Color3B kGrey{128, 128, 128};
// Added to a configuration's tag to find the one a star higher: tag 301 leads to 401.
constexpr int kNextStarStep = 100;
/// The veteran's unworn three-star treasure.
constexpr int kSampleTreasure = 203;

CCBUnitHead* placeOf(const engine::Node* page, int tag) {
    return page ? page->getChildByTag<CCBUnitHead>(tag) : nullptr;
}

void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// Turning and fading are separate endless actions, so they run side by side: a full turn takes 10
// seconds, a fade down to 100 and back to 255 takes 2.
void animateDecoration(engine::Node* node) {
    if (!node) return;
    node->runAction(engine::RepeatForever::create(engine::RotateBy::create(kTurnSeconds, kTurnDegrees)));
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeTo::create(kFadeSeconds, kFadedOpacity), engine::FadeTo::create(kFadeSeconds, 255))));
}

int bagCount(int tag) {
    const PNBagInfo* owned = PNBagData::getInstance()->getBagInfoByID(tag);
    return owned ? owned->number : 0;
}

}  // namespace

CCBPageCardsTreasureUpgrade::CCBPageCardsTreasureUpgrade() : PageBase(kPageId) {}

/// A pick belongs to the page it was made for.
CCBPageCardsTreasureUpgrade::~CCBPageCardsTreasureUpgrade() { clearPick(); }

// Static and limited to the shared model, so it can run from the destructor and after the page has
// been left.
void CCBPageCardsTreasureUpgrade::clearPick() { TreasureModel::getInstance()->clearChosen(); }

void CCBPageCardsTreasureUpgrade::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
    bind("actionBtn", m_actionBtn);
    bind("oldTreasureCard", m_oldTreasureCard);
    bind("newTreasureCard", m_newTreasureCard);
    bind("oldDescLabel", m_oldDescLabel);
    bind("newDescLabel", m_newDescLabel);
    bind("afterValue", m_afterValue);
    bind("beforeValue", m_beforeValue);
    bind("addBtn", m_addBtn);
}

void CCBPageCardsTreasureUpgrade::onCCBLoaded() {
    // On a tall screen the treasure rises under the title bar, the places and the button keep to the
    // menu bar and the panel reaches between.
    CCBPage_ScrollList::spreadOverTallScreen(this);
    configPageTitle(m_title.get(), kPageId);
    if (auto* add = m_addBtn.get()) CCActionUtil::blink(add, kBlinkSeconds);
    animateDecoration(getChildByTag(kDecorationTag));
    if (auto* v = m_afterValue.get()) v->setTitle(getLang("value_now"));
    if (auto* v = m_beforeValue.get()) v->setTitle(getLang("value_next"));
    if (auto* b = m_actionBtn.get())
        b->config(getLang("btn_action"), this, &CCBPageCardsTreasureUpgrade::actionBtnSelector);
    if (CCBUnitHead* place = placeOf(this, kTreasurePlace))
        place->setSelector(this, &CCBPageCardsTreasureUpgrade::treasurePlaceSelector);
    for (int i = 0; i < kItemPlaces; ++i) {
        if (CCBUnitHead* place = placeOf(this, kFirstItemPlace + i))
            place->setSelector(this, &CCBPageCardsTreasureUpgrade::itemPlaceSelector);
    }
}

PageBase* CCBPageCardsTreasureUpgrade::gallerySample() { return View::toPage(kPageId, PageData(kSampleTreasure)); }

void CCBPageCardsTreasureUpgrade::prepare(const PageData& data) {
    PageBase::prepare(data);
    // Data of neither kind, or a null record, leaves m_eId as it was.
    if (const int* eId = data.get<int>()) m_eId = *eId;
    if (const auto* t = data.get<engine::RefPtr<PNTreasureGroupInfo>>(); t && *t) m_eId = (*t)->eId;
    if (!getTreasure()) engine::logMissing(fmt::format("[CCBPageCardsTreasureUpgrade] no treasure {}", m_eId));
    refreshCards();
}

void CCBPageCardsTreasureUpgrade::reactivate() {
    TreasureModel* model = TreasureModel::getInstance();
    const PNTreasureGroupInfo* picked = PNTreasureGroupData::getInstance()->getTreasureById(model->getTreasureEids());
    // A pick that is gone, or that another treasure's page made, is dropped whole.
    if (model->getTreasureEids() != 0 && (!picked || picked->confId != model->getTreaChoseConfigId())) clearPick();
    // Runs after a stale pick is dropped, because it compares the chosen configuration with the
    // treasure's own, and before showPick, because it clears the icon of the material place.
    refreshCards();
    if (model->getTreasureEids() >= 1 && TreasureConfig::getByTag(model->getTreaChoseConfigId())) return showPick();
    // Nothing picked (or the pick dropped): the place asks for a material again.
    setShown(m_addBtn.get(), true);
}

// Looked up anew on each call, so a treasure removed from the group data comes back as null
// instead of a stale pointer.
PNTreasureGroupInfo* CCBPageCardsTreasureUpgrade::getTreasure() const {
    return m_eId ? PNTreasureGroupData::getInstance()->getTreasureById(m_eId) : nullptr;
}

namespace {
int starOf(const PNTreasureGroupInfo* treasure) {
    const TreasureConfig* config = treasure ? TreasureConfig::getByTag(treasure->confId) : nullptr;
    return config ? config->star : 0;
}
}  // namespace

int CCBPageCardsTreasureUpgrade::materialTag() const {
    return TreasureUpgradeModel::getInstance()->materialOf(starOf(getTreasure()));
}

// The page has three item places, so a rule asking for more is cut to 3 and a negative one to 0.
int CCBPageCardsTreasureUpgrade::materialPlaces() const {
    return std::clamp(TreasureUpgradeModel::getInstance()->placesOf(starOf(getTreasure())), 0, kItemPlaces);
}

// --- drawing ----------------------------------------------------------------------------------

void CCBPageCardsTreasureUpgrade::refreshCards() {
    const PNTreasureGroupInfo* treasure = getTreasure();
    const TreasureConfig* base = treasure ? TreasureConfig::getByTag(treasure->confId) : nullptr;
    // next is null when the table has no entry one step up, so the drawing methods have to cope
    // with a base that has no next.
    const TreasureConfig* next = base ? TreasureConfig::getByTag(base->tag + kNextStarStep) : nullptr;
    const bool sameKind = base && TreasureModel::getInstance()->getTreaChoseConfigId() == base->tag;
    drawItemPlaces();
    drawTreasurePlace();
    drawDescriptions(base, next, sameKind);
    drawStars(base ? base->star : 0);
    drawCards(base, next, sameKind);
    if (treasure) TreasureModel::getInstance()->setTreasureConigId(treasure->confId);
}

void CCBPageCardsTreasureUpgrade::drawItemPlaces() {
    const int tag = materialTag();
    const int places = tag ? materialPlaces() : 0;
    const int owned = bagCount(tag);
    const PropConfig* prop = PropConfig::getByTag(tag);
    for (int i = 0; i < kItemPlaces; ++i) {
        const int placeTag = kFirstItemPlace + i;
        CCBUnitHead* place = placeOf(this, placeTag);
        const bool used = i < places;
        // The rim of an earlier drawing goes first, since this runs again after an upgrade and the
        // rims would pile up.
        removeChildByTag(placeTag + kGreyRimTagDelta);
        // With two places used and one item owned, index 0 is plain, index 1 gets the short mark
        // and label, and index 2 is unused and gets neither.
        setShown(getChildByTag(kShortMarkTag + i), used && i >= owned);
        setShown(getChildByTag(kShortLabelTag + i), used && i >= owned);
        if (!place) continue;
        place->addIconNone();
        place->setEnabled(used);
        if (!used) {
            auto* rim = engine::Sprite::create(kGreyRimPicture);
            rim->setColor(kGrey);
            rim->setPosition(place->getPosition());
            rim->setScale(place->getScale());
            // One level above the place so that it covers it. Place tag 4 gives rim tag 10004, by
            // which the next drawing finds and removes it.
            addChild(rim, place->getLocalZOrder() + 1, placeTag + kGreyRimTagDelta);
            engine::logInfo("{}", Lang::format("node->getTag() + tagDelta ==== %d", placeTag + kGreyRimTagDelta));
            continue;
        }
        if (place->getParent() == this) reorderChild(place, kRaisedZ);
        place->setZoomTouch(true);
        place->setTag_2(tag);
        place->addIcon(ObjectConfig::itemIcon(tag), prop ? prop->star : 0);
    }
}

// Empties the place but leaves it open to taps, so that a material can be chosen or changed. The
// icon of a current pick comes back only through showPick.
void CCBPageCardsTreasureUpgrade::drawTreasurePlace() {
    CCBUnitHead* place = placeOf(this, kTreasurePlace);
    if (!place) return;
    place->addIconNone();
    place->setZoomTouch(true);
    place->setEnabled(true);
}

void CCBPageCardsTreasureUpgrade::showPick() {
    const TreasureConfig* picked = TreasureConfig::getByTag(TreasureModel::getInstance()->getTreaChoseConfigId());
    const PNTreasureGroupInfo* treasure = getTreasure();
    const TreasureConfig* base = treasure ? TreasureConfig::getByTag(treasure->confId) : nullptr;
    if (CCBUnitHead* place = placeOf(this, kTreasurePlace); place && picked)
        place->addIcon(picked->getIcon(), base ? base->star : picked->star, false, CCBUnitHead::kIconSize, nullptr);
    setShown(m_addBtn.get(), false);
}

void CCBPageCardsTreasureUpgrade::drawDescriptions(const TreasureConfig* base, const TreasureConfig* next,
                                                   bool sameKind) {
    if (auto* l = m_oldDescLabel.get()) l->setString(base ? Lang::insertEnter(base->getDesc(), kDescUnits) : "");
    if (auto* l = m_newDescLabel.get())
        l->setString(sameKind && next ? Lang::insertEnter(next->getDesc(), kDescUnits) : "");
}

// For star 3 the old row shows indexes 0 to 2 and the new row 0 to 3, one more. For star 5 the
// loop ends at five in both rows. Star 0 hides both, and the extra test in the new row is there
// for that case.
void CCBPageCardsTreasureUpgrade::drawStars(int star) {
    for (int i = 0; i < kMaxStar; ++i) {
        setShown(getChildByTag(kOldStarsTag + i), i < star);
        setShown(getChildByTag(kNewStarsTag + i), star > 0 && i <= star);
    }
}

void CCBPageCardsTreasureUpgrade::drawCards(const TreasureConfig* base, const TreasureConfig* next, bool sameKind) {
    if (!base) {
        Server::sendError("PNTreasureGroupInfo info oldConfig is null in CardsTreasureUpgrade");
        return;
    }
    const int nextStar = std::min(base->star + 1, kMaxStar);
    if (CCBUnitCard* card = m_oldTreasureCard.get()) {
        card->addItem(base->getIcon(), base->star);
        card->addName(base->getName());
    }
    CCBUnitCard* card = m_newTreasureCard.get();
    if (!card) return;
    // A known result keeps the present picture with the raised star. Only its name needs the next
    // configuration, and it is hidden without one.
    if (sameKind) {
        card->addItem(base->getIcon(), nextStar);
        if (next) card->addName(next->getName());
        if (!next) card->hideName();
        return;
    }
    card->addItem(kUnknownCard, nextStar);
    card->hideName();
}

// --- taps -------------------------------------------------------------------------------------

void CCBPageCardsTreasureUpgrade::treasurePlaceSelector(engine::Node*) {
    if (getTreasure()) View::toPage(kMaterialPage, PageData(m_eId));
}

void CCBPageCardsTreasureUpgrade::itemPlaceSelector(engine::Node* sender) {
    auto* place = dynamic_cast<CCBUnitHead*>(sender);
    if (place && place->getTag_2() != 0) View::popup(kItemPopup, PageData(place->getTag_2()));
}

void CCBPageCardsTreasureUpgrade::actionBtnSelector(engine::Node*) {
    TreasureModel* model = TreasureModel::getInstance();
    if (model->getTreasureEids() == 0) return View::prompt(getLang("treasure_tip"));
    const PNTreasureGroupInfo* treasure = getTreasure();
    if (!treasure) return;
    // One unit is enough, matching the single unit the reply handler takes off.
    if (bagCount(materialTag()) <= 0) {
        MessageBox::open("treasure_water_title", "treasure_warer_text",
                         {MessageBox::toPage("skeleton", kSkeletonPage)});
        return;
    }
    // Equal configurations go straight to the server. Unequal ones need a yes in the box first,
    // because the result is not known beforehand.
    if (model->getTreaChoseConfigId() == treasure->confId) return sendUpgrade();
    CCBPagePopupTip* box = MessageBox::open("treasure_unsame_title", "treasure_unsame_text");
    if (!box) return;
    box->addBtn(Lang::btnConfirm(), this, &CCBPageCardsTreasureUpgrade::unsameConfirmSelector);
    box->addCloseBtn(Lang::btnCancel());
}

void CCBPageCardsTreasureUpgrade::unsameConfirmSelector(engine::Node*) {
    View::closePopup();
    sendUpgrade();
}

void CCBPageCardsTreasureUpgrade::sendUpgrade() {
    // Holds until the reply arrives, so a second tap cannot send the same material twice.
    if (m_sending) return;
    m_sending = true;
    Server::request("Treasure", "upLevel", {{"eIds", TreasureModel::getInstance()->getTreasureEids()}, {"eId", m_eId}},
                    this, &CCBPageCardsTreasureUpgrade::Treasure_upLevelHandler);
}

void CCBPageCardsTreasureUpgrade::titleLeftBtnHandler(engine::Node*) {
    // The receiver is called while the page still exists; clearPick can come last since it needs
    // no member.
    invokeSelector();
    View::back();
    clearPick();
}

// --- the reply --------------------------------------------------------------------------------

void CCBPageCardsTreasureUpgrade::Treasure_upLevelHandler(int code, JsonView reply) {
    // Cleared before the result is judged, so a refused upgrade can be tried again.
    m_sending = false;
    if (!Server::succeeded(code)) return View::error(code);
    PNTreasureGroupData* treasures = PNTreasureGroupData::getInstance();
    // Read before the reply is applied: afterwards the treasure has its new star and materialTag
    // would name the item for that one. A raise from 3 to 4 has to take the three-star item.
    const int material = materialTag();
    for (const JsonView& id : reply["delTreasure"].elements()) treasures->removeTreasure(id.asInt());
    treasures->refreshTreasureByJson(reply["treasure"]);
    PNAllHeroData::getInstance()->updateHeroByJson(reply["heroInfo"][0]);
    JsonView upgraded = reply["treasure"][0];
    // The page follows the id the reply names, provided the group data holds it after the refresh;
    // otherwise the old id stays.
    if (treasures->getTreasureById(upgraded["eId"].asInt())) m_eId = upgraded["eId"].asInt();
    presentUpgraded(upgraded["confId"].asInt());
    if (material) PNBagData::getInstance()->addBag(material, -1);
    // The material is used up, and refreshCards below compares against the chosen configuration,
    // so the pick has to go first.
    clearPick();
    setShown(m_addBtn.get(), true);
    const TreasureConfig* now = TreasureConfig::getByTag(upgraded["confId"].asInt());
    // At five stars nothing is left to raise, so the page closes without a redraw.
    if (now && now->star >= kMaxStar) {
        View::back();
        return;
    }
    refreshCards();
}

void CCBPageCardsTreasureUpgrade::presentUpgraded(int confId) {
    const TreasureConfig* config = TreasureConfig::getByTag(confId);
    CCBUnitCard* card = CCBUnitCard::loadFromCCB();
    if (!card) return;
    if (config) {
        card->addItem(config->getIcon(), config->star);
        card->addName(config->getName());
    }
    ReceiveMovie* movie =
        ReceiveMovie::createWithLabel(card, getLang("alert_upgrade"), Lang::btnConfirm(), CCNode_Selector::Selector());
    // Added to the top layer, not to the page, so it stays when the handler goes back after a
    // fifth star.
    if (movie) QxTopLayer::getInstance()->addChild(movie);
}
