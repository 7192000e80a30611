/*
 * Runs a waiting time, then lets the player take heroes either with a teaching prop or in a second
 * way. The detail reply starts a one-second countdown and reveals the action button, which checks
 * the remaining time, the selected radio item and the prop count before it asks for the award. If
 * the prop is lacking, a message box leads to buying it, and the count is then read again from the
 * bag. An award updates the bag and hero data, shows a movie and posts an event for the hall.
 */
#include "Pages/Home/CCBPageHomeLuckTeach.h"

#include "Conf/HeroConfig.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNBagData.h"
#include "List/CCBListItem.h"
#include "Pages/Home/CCBPageHomeLuck.h"
#include "Popup/PopupBuyManager.h"
#include "Units/CCBUnitCard.h"
#include "Units/CCBUnitHead.h"
#include "engine/MemberBinder.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/Event.h"
#include "frame/Lang.h"
#include "frame/MessageBox.h"
#include "frame/QxTopLayer.h"
#include "frame/ReceiveMovie.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {
constexpr float kTick = 1.0f;
}  // namespace

void CCBPageHomeLuckTeach::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("actionBtn", m_actionBtn);
    bind("countLabel1", m_countLabel1);
    bind("timeLabel", m_timeLabel);
    bind("tipLabel", m_tipLabel);
    bind("nameLabel1", m_nameLabel1);
    bind("nameLabel2", m_nameLabel2);
}

void CCBPageHomeLuckTeach::onCCBLoaded() {
    // On a tall screen the ground panel reaches over the spare room, with the buttons at its foot.
    CCBPage_ScrollList::spreadOverTallScreen(this);
    if (auto* label = m_tipLabel.get()) label->setString(getLang("tip"));
    if (auto* label = m_nameLabel1.get()) label->setString(Lang::getName(kTeachProp));
    if (auto* label = m_nameLabel2.get()) label->setString(getLang("item_2_name"));
    if (auto* button = m_actionBtn.get()) {
        button->config(getLang("action"), this, &CCBPageHomeLuckTeach::actionBtnSelector);
        // Hidden until the detail reply succeeds, because the m_leftTime of 0 set below would
        // otherwise read as no wait.
        button->setVisible(false);
    }
    if (auto* label = m_timeLabel.get()) label->setString("");
    m_leftTime = 0;
    refalashNum();
    for (int tag : {kPropChoice, kOtherChoice}) {
        if (auto* head = getChildByTag<CCBUnitHead>(tag)) {
            head->addIcon(tag == kPropChoice ? kTeachProp : kOtherWayItem);
            head->setEnabled(true);
            head->setSelectedIconType(kSelectedStyle);
        }
    }
    configRadioItem(kPropChoice, true);
    configRadioItem(kOtherChoice, false);
    Server::request("Operator_Fairy", "getDetail", {}, this, &CCBPageHomeLuckTeach::Operator_Fairy_getDetailHandler);
}

void CCBPageHomeLuckTeach::refalashNum() {
    PNBagInfo* held = PNBagData::getInstance()->getBagInfoByID(kTeachProp);
    m_propCount = held ? held->number : 0;
    if (auto* label = m_countLabel1.get()) label->setString(getLangWithFormat("item_count", m_propCount));
}

void CCBPageHomeLuckTeach::Operator_Fairy_getDetailHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    if (reply.has("leftTime")) {
        m_leftTime = reply["leftTime"].asInt();
        if (m_leftTime != 0) {
            // Called directly to fill the label at once instead of a second later. This call takes
            // off a second as well, so a leftTime of 3725 first shows as 1, 2 and 4 for hours,
            // minutes and seconds.
            updateTime(0);
            if (!m_ticking) {
                m_ticking = true;
                schedule(&CCBPageHomeLuckTeach::updateTime, kTick);
            }
        } else if (auto* label = m_timeLabel.get()) {
            label->setString(getLang("time_on"));
        }
    }
    if (auto* button = m_actionBtn.get()) button->setVisible(true);
}

void CCBPageHomeLuckTeach::updateTime(float) {
    // The count goes on falling below zero, and both 0 (from a before of 1) and negative values
    // show the ready text. It is lowered even without a label, because actionBtnSelector tests it.
    const int before = m_leftTime;
    --m_leftTime;
    auto* label = m_timeLabel.get();
    if (!label) return;
    if (before == 1 || m_leftTime < 0) {
        label->setString(getLang("time_on"));
    } else {
        label->setString(getLangWithFormat("time_count", m_leftTime / 3600, m_leftTime / 60 % 60, m_leftTime % 60));
    }
}

void CCBPageHomeLuckTeach::actionBtnSelector(engine::Node*) {
    if (m_leftTime >= 1) return QxTopLayer::ShowPromt(getLang("time_not").c_str());
    // The second way needs no prop, so it skips the count check; isProps tells the server which
    // way was chosen.
    if (getSelectedTag() == kOtherChoice) return requestAward("0");
    const engine::Label* count = m_countLabel1.get();
    if (count && count->getString() != "0" && m_propCount > 0) return requestAward("1");
    MessageBox::open("no_teach_item_title", "no_teach_item_text",
                     {MessageBox::calling("no_teach_item_page", this, &CCBPageHomeLuckTeach::buy)});
}

void CCBPageHomeLuckTeach::requestAward(const char* isProps) {
    Server::request("Operator_Fairy", "getAward", {{"isProps", isProps}}, this,
                    &CCBPageHomeLuckTeach::Operator_Fairy_getAwardHandler);
}

void CCBPageHomeLuckTeach::buy(engine::Node*) {
    PopupBuyManager::getInstance()->buyProp(kTeachProp, this, &CCBPageHomeLuckTeach::buyComplete);
}

// Buying does not claim the award by itself: the count is refreshed, and the player has to press
// the action button again.
void CCBPageHomeLuckTeach::buyComplete(engine::Node*) { refalashNum(); }

void CCBPageHomeLuckTeach::Operator_Fairy_getAwardHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    // An award without a prop change, or without heroes, takes what it has.
    const JsonView change = reply["change"][0];
    if (change.exists()) PNBagData::getInstance()->addBag(change["confId"].asInt(), change["number"].asInt());
    int heroes = 0;
    for (const JsonView& hero : reply["heroInfo"].elements()) {
        PNAllHeroData::getInstance()->addOneHeroByJson(hero);
        // Ends as the last hero listed: with three heroes the card and name are the third's, while
        // the text gets the number 3.
        m_heroConfId = hero["confId"].asInt();
        ++heroes;
    }
    // Runs after addBag so that the label takes in the award's change to the bag.
    refalashNum();
    if (heroes > 0) {
        CCBUnitCard* card = CCBUnitCard::loadFromCCB();
        if (card) {
            card->addHero(m_heroConfId, true, true);
            card->addLevel(1);
        }
        const HeroConfig* config = HeroConfig::getByTag(m_heroConfId);
        const std::string name = config ? config->getName() : std::string();
        ReceiveMovie* movie = ReceiveMovie::createWithLabel(card, getLangWithFormat("rewards", name, heroes),
                                                            Lang::btnConfirm(), CCNode_Selector::Selector());
        if (movie) QxTopLayer::getInstance()->addChild(movie);
    }
    // Posted last, and also when no hero came. The movie is a child of the top layer, so it does
    // not hang on this page's place in the node tree.
    Event::post(CCBPageHomeLuck::kTeachRemoveEvent);
}
