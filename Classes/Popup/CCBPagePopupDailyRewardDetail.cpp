/*
 * Lists the calendar's rewards as scrolling rows and shows the reward of the grand day on a card.
 * Loading detaches a template row from the layout and measures the list area, then builds the list
 * from a full shared model or requests the details. A reply is parsed into the model, and the list
 * is built through the complete event that the popup listens to while it lives. Each build starts
 * afresh: card, rows and scroll view are set up again from the model, with the template supplying
 * sizes, label styles and the head's place.
 */
#include "Popup/CCBPagePopupDailyRewardDetail.h"

#include <algorithm>

#include "Data/DailyRewardsModel.h"
#include "List/PNScrollView.h"
#include "Popup/DailyRewardPictures.h"
#include "Units/CCBUnitHead.h"
#include "engine/MemberBinder.h"
#include "engine/Scale9Sprite.h"
#include "frame/Event.h"
#include "frame/Lang.h"
#include "frame/PNCCBUtil.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {
// At least 25 entries are needed, since the comparison is "greater than"; a shorter list is
// requested again.
constexpr int kFullCalendar = 24;
}

// The registration is paired with the removal in the destructor, so that no event reaches a
// destroyed popup.
CCBPagePopupDailyRewardDetail::CCBPagePopupDailyRewardDetail() : PopupBase(kPageId) {
    Event::add(this, &CCBPagePopupDailyRewardDetail::showListSelector, DailyRewardsModel::kCompleteEvent);
}

CCBPagePopupDailyRewardDetail::~CCBPagePopupDailyRewardDetail() { Event::remove(this); }

void CCBPagePopupDailyRewardDetail::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("awardLabel", m_awardLabel);
    bind("awardCard", m_awardCard);
}

void CCBPagePopupDailyRewardDetail::onCCBLoaded() {
    configPopupPage(this);
    // The template has to be looked up before it is detached, as the tag search would no longer
    // find it. Off the screen it still serves initList as a pattern.
    m_template = getChildByTag(kTemplateTag);
    if (m_template) m_template->removeFromParent(true);
    m_listArea = PNCCBUtil::getRect(getChildByTag(kListAreaTag));
    // Hidden until initList knows whether the calendar has an entry for the grand day.
    if (engine::Node* shown = getChildByTag(kShownTag)) shown->setVisible(false);
    if (auto* label = m_awardLabel.get()) label->setString(getLang("awardTitle"));
    DailyRewardsModel* model = DailyRewardsModel::getInstance();
    // Template and list area must be ready by now, because a full model builds the list straight
    // away.
    if (!model->getEmpty() && model->getDayList().size() > kFullCalendar) return initList();
    Server::request("Activity_LoginSign", "getDetail", {}, this,
                    &CCBPagePopupDailyRewardDetail::Activity_LoginSign_getDetailHandler);
}

// A failed request shows the error and leaves the current list alone. On success the rows come
// from the complete event, not from here.
void CCBPagePopupDailyRewardDetail::Activity_LoginSign_getDetailHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    DailyRewardsModel::getInstance()->parse(reply);
}

// Gives initList the signature the event needs; the sender is ignored.
void CCBPagePopupDailyRewardDetail::showListSelector(engine::Ref*) { initList(); }

// Does nothing without a template. It can run again on a later event, so whatever it adds replaces
// the result of the run before.
void CCBPagePopupDailyRewardDetail::initList() {
    if (!m_template) return;
    const auto& days = DailyRewardsModel::getInstance()->getDayList();
    // The grand reward is the entry of day 25; a calendar without one shows no card and no caption.
    const auto grand = std::find_if(days.begin(), days.end(), [](const auto& day) { return day->id == kGrandDay; });
    const bool hasGrand = grand != days.end();
    if (engine::Node* shown = getChildByTag(kShownTag)) shown->setVisible(hasGrand);
    if (auto* label = m_awardLabel.get()) label->setVisible(hasGrand);
    if (auto* card = m_awardCard.get()) {
        card->setVisible(hasGrand);
        if (hasGrand) {
            card->addHero((*grand)->confId, true, true);
            card->addLevel(1);
        }
    }
    engine::Node* bg = m_template->getChildByTag(kRowBgTag);
    // Without a background in the template, a row takes the full width of the list area and a
    // height of 80.
    const engine::Size rowSize = bg ? bg->getContentSize() : engine::Size(m_listArea.size.width, 80);
    auto* dayTemplate = dynamic_cast<engine::Label*>(m_template->getChildByTag(kDayLabelTag));
    auto* awardTemplate = dynamic_cast<engine::Label*>(m_template->getChildByTag(kAwardLabelTag));
    engine::Node* headPlace = m_template->getChildByTag(kHeadPlaceTag);

    m_rows.clear();
    for (const auto& day : days) {
        // Days without a reward get no row, so row positions follow m_rows and not the day
        // numbers.
        if (day->confId == DailyRewardPictures::kNothing) continue;
        engine::RefPtr<engine::Node> row(engine::Node::create());
        row->setContentSize(rowSize);
        engine::Scale9Sprite* ground = engine::Scale9Sprite::create(kRowPicture);
        ground->setContentSize(rowSize);
        ground->setPosition({rowSize.width * 0.5f, rowSize.height * 0.5f});
        // The negative order keeps the ground behind the head and the labels.
        row->addChild(ground, -1);
        if (CCBUnitHead* head = CCBUnitHead::loadFromCCB()) {
            DailyRewardPictures::awardByType(head, day->confId);
            if (headPlace) head->setPosition(headPlace->getPosition());
            row->addChild(head);
        }
        if (engine::Label* label = PNCCBUtil::copyLabel(dayTemplate, getLangWithFormat("singDays", day->id)))
            row->addChild(label);
        const std::string name = DailyRewardPictures::awardNameByType(day->confId, std::to_string(kPageId));
        if (engine::Label* label = PNCCBUtil::copyLabel(awardTemplate, Lang::format("%s x %d", name, day->number)))
            row->addChild(label);
        m_rows.push_back(row);
    }

    // Removes the view of an earlier build, which would otherwise stay on the popup under the new
    // one.
    if (m_view) m_view->removeFromParent(true);
    m_view = PNScrollView::create(getPageTouchPriority() + 1, m_listArea.size);
    if (!m_view) return;
    m_view->setDirection(engine::ScrollDirection::Vertical);
    m_view->setPosition(m_listArea.origin);
    addChild(m_view.get());
    const float step = rowSize.height + kRowGap;
    // The content is never lower than the list area. With a step of 80 and an area 400 high, 25
    // rows give 2000, while 3 rows give 400 instead of 240.
    const float height = std::max(m_listArea.size.height, step * static_cast<float>(m_rows.size()));
    m_view->setContentSize({m_listArea.size.width, height});
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        // Y grows upwards, so rows are placed from the top edge down: at a height of 2000 and a
        // step of 80, row 0 stands at 1920 plus half the gap. Half of the spare width on the left
        // centres the row.
        m_rows[i]->setPosition({(m_listArea.size.width - rowSize.width) * 0.5f,
                                height - step * static_cast<float>(i + 1) + kRowGap * 0.5f});
        m_view->getContainer()->addChild(m_rows[i].get());
    }
    // Starts the list at its first row. An offset of 0 would show the bottom of the content; 400 -
    // 2000 = -1600 brings the top into view, and content as high as the area gives 0.
    m_view->setContentOffset({0, m_listArea.size.height - height});
}

PageBase* CCBPagePopupDailyRewardDetail::gallerySample() { return View::popup(kPageId); }
