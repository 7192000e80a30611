/*
 * Draws the sign-in calendar from the shared DailyRewardsModel onto a grid measured from three
 * cells of the layout. Activation either draws at once from a full model or requests the details,
 * whose reply is parsed into the model. Drawing is tied to the model's complete event, which the
 * popup listens to from construction to destruction. A draw clears its earlier nodes and then lays
 * cells, reward pictures and stamps on three rising layers. Positions come from cellOf, so
 * onCCBLoaded has to measure the grid before anything is drawn.
 */
#include "Popup/CCBPagePopupDailyReward.h"

#include <algorithm>
#include <vector>

#include "Data/DailyRewardsModel.h"
#include "Popup/DailyRewardPictures.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "frame/Display.h"
#include "frame/Event.h"
#include "frame/PopupManager.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {
// Compared with "greater than", so a cached calendar needs at least 25 entries to be used without
// a request.
constexpr int kFullCalendar = 24;
// Nodes added by a draw carry tags of their own, which lets the next draw remove them and leave
// the layout's nodes alone.
constexpr int kPictureTag = 7250;
constexpr int kRewardTag = 7251;
constexpr const char* kCellPicture = "p01_common/bg_cell.png";
constexpr float kStampStartScale = 4.0f;
constexpr float kStampFade = 0.4f;
constexpr float kStampShrink = 0.3f;
constexpr std::uint8_t kOpaque = 255;
/// A day's reward takes this share of its cell, large enough to tell at a glance.
constexpr float kPictureShare = 0.7f;
}  // namespace

// Registers for the complete event; the destructor must undo this, or the event would call a
// destroyed popup.
CCBPagePopupDailyReward::CCBPagePopupDailyReward() : PopupBase(kPageId) {
    Event::add(this, &CCBPagePopupDailyReward::render, DailyRewardsModel::kCompleteEvent);
}

CCBPagePopupDailyReward::~CCBPagePopupDailyReward() { Event::remove(this); }

// Takes the origin and cell width from the first cell and the steps from its neighbours. Y grows
// upwards, so the row step is first minus below and comes out positive. A missing cell leaves the
// values that depend on it at 0.
void CCBPagePopupDailyReward::onCCBLoaded() {
    configPopupNode(this, getLang("title"));
    engine::Node* first = getChildByTag(kFirstCellTag);
    engine::Node* below = getChildByTag(kRowBelowTag);
    engine::Node* right = getChildByTag(kColumnRightTag);
    if (first) {
        m_origin = first->getPosition();
        m_cellWidth = first->getContentSize().width;
    }
    if (first && right) m_columnStep = right->getPositionX() - first->getPositionX();
    if (first && below) m_rowStep = first->getPositionY() - below->getPositionY();
}

void CCBPagePopupDailyReward::activate() {
    DailyRewardsModel* model = DailyRewardsModel::getInstance();
    if (!model->getEmpty() && model->getDayList().size() > kFullCalendar) return render();
    Server::request("Activity_LoginSign", "getDetail", {}, this,
                    &CCBPagePopupDailyReward::Activity_LoginSign_getDetailHandler);
}

// Draws nothing itself: render follows from the complete event. On an error the model is not
// touched.
void CCBPagePopupDailyReward::Activity_LoginSign_getDetailHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    DailyRewardsModel::getInstance()->parse(reply);
}

bool CCBPagePopupDailyReward::knownDay(int day) {
    if (day >= 1 && day <= kMostDays) return true;
    engine::logMissing(fmt::format("sign-in calendar: unknown day {}", day));
    return false;
}

// Days fill the grid row by row. Day 8 has index 7, which gives column 2 and row 1: two column
// steps right of the origin and one row step down.
engine::Vec2 CCBPagePopupDailyReward::cellOf(int day) const {
    const int index = day - 1;
    const int column = index % kColumns, row = index / kColumns;
    return {m_origin.x + static_cast<float>(column) * m_columnStep, m_origin.y - static_cast<float>(row) * m_rowStep};
}

// Many children share one tag and a lookup returns a single node, hence the loops that remove
// until none is found.
void CCBPagePopupDailyReward::render(engine::Ref*) {
    // Each fill draws the calendar once; a later fill replaces it.
    while (engine::Node* old = getChildByTag(kPictureTag)) old->removeFromParent(true);
    while (engine::Node* old = getChildByTag(kRewardTag)) old->removeFromParent(true);
    while (engine::Node* old = getChildByTag(kStampTag)) old->removeFromParent(true);
    m_pictures = 0;
    // A day the grid has no cell for is left out (and told once per fill).
    std::vector<const DailyRewardsDayVO*> days;
    // The collected pointers are borrowed from the model's list, which must not change during the
    // draw.
    for (const auto& day : DailyRewardsModel::getInstance()->getDayList())
        if (knownDay(day->id)) days.push_back(day.get());
    for (const DailyRewardsDayVO* day : days) {
        engine::Sprite* cell = engine::Sprite::create(kCellPicture);
        cell->setPosition(cellOf(day->id));
        addChild(cell, 0, kPictureTag);
    }
    for (const DailyRewardsDayVO* day : days) {
        engine::Node* picture = DailyRewardPictures::awardByType(day->confId);
        // A reward without a picture keeps its empty cell and is not counted in m_pictures.
        if (!picture) continue;
        Display::restrain(picture, m_cellWidth * kPictureShare);
        picture->setPosition(cellOf(day->id));
        addChild(picture, 1, kRewardTag);
        ++m_pictures;
    }
    sign();
    m_drawn = true;
}

// Stamps the first entries of the list, so it relies on the list being in day order. With 7 days
// signed and 25 entries, the first 7 are stamped and the one with id 7 is animated. It adds stamps
// without removing old ones; render clears them beforehand.
void CCBPagePopupDailyReward::sign() {
    const auto& days = DailyRewardsModel::getInstance()->getDayList();
    const int count = std::min(DailyRewardsModel::getInstance()->getDays(), kMostDays);
    // A short calendar stamps the days it has.
    const int stamped = std::min<int>(count, static_cast<int>(days.size()));
    for (int i = 0; i < stamped; ++i) {
        // Off-grid days are skipped silently here, as render has already logged them.
        if (days[i]->id < 1 || days[i]->id > kMostDays) continue;
        engine::Sprite* stamp = engine::Sprite::create(kStampPicture);
        stamp->setPosition(cellOf(days[i]->id));
        addChild(stamp, 2, kStampTag);
        if (days[i]->id != count) continue;
        stamp->setScale(kStampStartScale);
        stamp->setOpacity(0);
        // Both actions run together: the stamp shrinks from four times its size to normal in 0.3 s
        // and is fully opaque at 0.4 s.
        stamp->runAction(engine::Spawn::create(
            {engine::FadeTo::create(kStampFade, kOpaque), engine::ScaleTo::create(kStampShrink, 1.0f)}));
    }
}

// Counts the stamps actually attached as direct children, so the result follows the last draw with
// no separate counter.
int CCBPagePopupDailyReward::stampCount() {
    int n = 0;
    for (engine::Node* child : getChildren()) n += child->getTag() == kStampTag ? 1 : 0;
    return n;
}

PageBase* CCBPagePopupDailyReward::gallerySample() { return View::popup(kPageId); }
