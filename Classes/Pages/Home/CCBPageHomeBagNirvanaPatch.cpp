/*
 * Lets the player tick nirvana fragments in a scrolling row of slots and exchange drug points for
 * them, with gold added when the double choice is on. The price reply must come first, since it
 * decides which slots are offered and what each tick costs. Ticks then keep m_selection,
 * m_drugTotal and m_goldTotal in step, and the action button sends the selection. The reply
 * updates the profile, clears the ticks and plays a movie that shows the received cards one tap at
 * a time, led by m_receivedIndex. The movie and its card are held weakly, so each callback tests
 * that they still exist.
 */
#include "Pages/Home/CCBPageHomeBagNirvanaPatch.h"

#include "Conf/ObjectConfig.h"
#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "List/PNContainLayer.h"
#include "List/PNScrollView.h"
#include "Pages/Home/BagPropItemRenderer.h"
#include "Pages/Home/CCBPageHomeBagNirvanaPatchList.h"
#include "Units/CCBUnitHead.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "frame/CCActionUtil.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/FileUtil.h"
#include "frame/Lang.h"
#include "frame/PNCCBUtil.h"
#include "frame/QxAudioManager.h"
#include "frame/QxTopLayer.h"
#include "frame/SceneCover.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {

/// The labels of the layout and the texts they show once read ("" for a number the page writes).
struct LabelText {
    const char* member;
    const char* key;
};
// The names must match the layout's members, since they serve both for binding and for lookup
// through label(). An entry with an empty key is bound but gets no text in onCCBLoaded.
constexpr LabelText kLabels[] = {
    {"drugCountLabel", ""},         {"alertDialog", ""},        {"needGoldLabel", ""},
    {"needDrugLabel", ""},          {"desc", "desc"},           {"rewardCommon", "reward_common"},
    {"srewardGold", "reward_gold"}, {"need_drug", "need_drug"}, {"need_gold", "need_gold"},
};

void setNumber(engine::Label* label, int n) {
    if (label) label->setString(std::to_string(n));
}

}  // namespace

// The label slots are created here, before binding starts, so the list has its full length when
// references to its elements are handed to the binder.
CCBPageHomeBagNirvanaPatch::CCBPageHomeBagNirvanaPatch() : PageBase(kPageId), CCBNode_RadioGroup(this, {}) {
    for (const LabelText& l : kLabels) m_labels.emplace_back(l.member, engine::WeakPtr<engine::Label>());
}

// Each id is followed by a comma, the last one too: 8502 and 8401 give "8502,8401,". An empty list
// gives an empty text.
std::string CCBPageHomeBagNirvanaPatch::confIdsOf(const std::vector<int>& ids) {
    std::string text;
    for (int id : ids) text += std::to_string(id) + ",";
    return text;
}

void CCBPageHomeBagNirvanaPatch::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
    bind("actionBtn", m_actionBtn);
    bind("inputBtn", m_inputBtn);
    bind("container", m_container);
    for (auto& [name, slot] : m_labels) bind(name, slot);
}

// Gives null for a name not in kLabels and for a label the layout did not bind, so callers test
// the result.
engine::Label* CCBPageHomeBagNirvanaPatch::label(const std::string& member) const {
    for (const auto& [name, slot] : m_labels)
        if (name == member) return slot.get();
    return nullptr;
}

void CCBPageHomeBagNirvanaPatch::onCCBLoaded() {
    // On a tall screen the ground panel reaches over the spare room, with the buttons at its foot.
    CCBPage_ScrollList::spreadOverTallScreen(this);
    if (auto* title = m_title.get()) configPageTitle(title, kPageId);
    if (auto* make = m_actionBtn.get())
        make->config(getLang("btn_get"), this, &CCBPageHomeBagNirvanaPatch::actionBtnSelector);
    if (auto* put = m_inputBtn.get())
        put->config(getLang("btn_put"), this, &CCBPageHomeBagNirvanaPatch::patchBtnSelector);
    for (const LabelText& l : kLabels) {
        if (*l.key == '\0') continue;
        if (engine::Label* text = label(l.member)) text->setString(getLang(l.key));
    }
    if (engine::Node* mirrored = getChildByTag(kMirroredTag)) mirrored->setScaleX(-1);
    // The single choice is the starting one, so ticks cost no gold until the player changes it.
    configRadioItem(kSingleRadio, true);
    configRadioItem(kDoubleRadio, false);
    refreshDrug();
    CCActionUtil::upAndDown(getChildByTag(kBobbingTag), kBobSeconds, kBobHeight);
    // Slots and prices stay unbuilt until this reply arrives; if it fails, the page shows the
    // error and offers no slots.
    Server::request("Operator_Drug", "getDetail", {}, this,
                    &CCBPageHomeBagNirvanaPatch::Operator_Drug_getDetailHandler);
}

void CCBPageHomeBagNirvanaPatch::refreshDrug() {
    setNumber(label("drugCountLabel"), PNUserData::getInstance()->getDrug());
}

// Grades count from 1 and the list from 0. With costs 10, 20 and 30, grade 2 costs 20; grades 0
// and 4 are out of range and cost 0.
int CCBPageHomeBagNirvanaPatch::costAt(const std::vector<int>& costs, int grade) {
    return grade >= 1 && grade <= static_cast<int>(costs.size()) ? costs[grade - 1] : 0;
}

void CCBPageHomeBagNirvanaPatch::Operator_Drug_getDetailHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    for (const JsonView& price : reply["drugInfo"]["mcash"].elements()) m_goldCost.push_back(price.asInt());
    for (const JsonView& price : reply["drugInfo"]["drug"].elements()) m_drugCost.push_back(price.asInt());
    // Too few prices are logged but do not stop the page, because buildSlots hides the grades that
    // have no drug price.
    if (m_goldCost.size() < kGrades || m_drugCost.size() < kGrades)
        engine::logMissing(fmt::format("pill furnace: prices of {} grades in ingots and {} in drug points, not {}",
                                       m_goldCost.size(), m_drugCost.size(), kGrades));
    showTotals();
    buildSlots();
}

// Moves the layout's slots into a horizontal scroll view and fills them, from the highest grade
// down. It needs the prices to be loaded, and an existing scroll view makes it return at once, so
// the slots are moved a single time.
void CCBPageHomeBagNirvanaPatch::buildSlots() {
    engine::Node* area = getChildByTag(kScrollAreaTag);
    engine::Node* container = m_container.get();
    if (!area || !container || m_scrollView) return;
    const engine::Rect rect = PNCCBUtil::getRect(area);
    PNContainLayer* layer = PNContainLayer::create(getPageTouchPriority() + 1);
    m_scrollView = PNScrollView::create(getPageTouchPriority() + 1, rect.size, layer);
    m_scrollView->setDirection(engine::ScrollDirection::Horizontal);
    m_scrollView->setPosition(rect.origin);
    addChild(m_scrollView.get());

    engine::Node* first = nullptr;
    engine::Node* last = nullptr;
    // The layout's places, in slot order; the offered slots fill them from the first, so that a
    // grade left out leaves no gap.
    std::vector<engine::Vec2> places;
    std::size_t offered = 0;
    int n = 0;
    for (int grade = kGrades; grade >= 1; --grade) {
        for (int kind = 1; kind <= kKinds; ++kind) {
            // n is the slot's tag in the layout and counts from 1, also across slots that are
            // missing or not offered.
            ++n;
            const int id = fragmentId(grade, kind);
            // The text joins grade and kind, so grade 5 and kind 2 give "8502".
            m_slotIds.push_back(Lang::format("8%d0%d", grade, kind));
            m_slotPictures.push_back(FileUtil::itemImg(id));
            m_slotGrades.push_back(grade);
            engine::RefPtr<engine::Node> slot(container->getChildByTag(n));
            // An empty entry is added before the slot is tested, so the check of slot n stays at
            // position n - 1 even when earlier slots have none. The id, picture and grade lists
            // are filled before the test for the same reason.
            m_checks.emplace_back();
            if (!slot) {
                engine::logMissing(fmt::format("pill furnace: no slot {}", n));
                continue;
            }
            // The reference taken above keeps the slot alive between leaving the container and
            // joining the layer.
            slot->removeFromParent(false);
            layer->addChild(slot.get(), 0, n);
            places.push_back(slot->getPosition());
            // A grade the furnace gave no price for is not offered.
            if (grade > static_cast<int>(m_drugCost.size())) {
                slot->setVisible(false);
                continue;
            }
            // The slot's own place was added just above, so offered is always a valid index. If
            // the highest grade has no price and its slots exist, the first slot of the next grade
            // moves to places[0].
            slot->setPosition(places[offered++]);
            if (!first) first = slot.get();
            last = slot.get();
            if (auto* check = slot->getChildByTag<CCBUnitCheckButton>(kSlotCheckTag)) {
                // From here on the check's tag is the fragment id, which checkBtnSelector reads
                // back. The check can no longer be found under kSlotCheckTag, so m_checks keeps
                // it.
                check->setTag(id);
                check->setSelector(this, &CCBPageHomeBagNirvanaPatch::checkBtnSelector);
                check->setTouchPriority(getPageTouchPriority());
                m_checks.back() = check;
            }
            if (auto* head = slot->getChildByTag<CCBUnitHead>(kSlotHeadTag))
                head->addIcon(m_slotPictures.back(), grade);
            setNumber(slot->getChildByTag<engine::Label>(kSlotPriceTag), costAt(m_drugCost, grade));
            if (auto* name = slot->getChildByTag<engine::Label>(kSlotNameTag))
                name->setString(BagPropItemRenderer::nameOf(id));
        }
    }
    if (!first || !last) return;
    // The space before the first slot is repeated after the last. With the first at 20 and the
    // last at 500 and 100 wide, the content is 500 + 100 + 20 = 620 wide, plus kContentMargin.
    const float width = last->getPositionX() + last->getContentSize().width + first->getPositionX() + kContentMargin;
    m_scrollView->setContentSize({width, rect.size.height});
}

// Takes the slot number counted from 1. The result is null outside the range and for a slot
// without a check.
CCBUnitCheckButton* CCBPageHomeBagNirvanaPatch::slotCheck(int n) const {
    return n >= 1 && n <= static_cast<int>(m_checks.size()) ? m_checks[n - 1].get() : nullptr;
}

void CCBPageHomeBagNirvanaPatch::showTotals() {
    setNumber(label("needGoldLabel"), m_goldTotal);
    setNumber(label("needDrugLabel"), m_drugTotal);
}

void CCBPageHomeBagNirvanaPatch::checkBtnSelector(engine::Node* sender) {
    auto* check = dynamic_cast<CCBUnitCheckButton*>(sender);
    if (!check) return;
    const int id = check->getTag();
    const int grade = gradeOf(id);
    const bool doubled = getSelectedTag() == kDoubleRadio;
    // The check already holds its new state when this runs, so selected means it was just ticked.
    // Ticking a grade that costs 40 drug points adds 40, and unticking it takes the same 40 away.
    const int sign = check->getSelected() ? 1 : -1;
    if (sign > 0) {
        m_selection.push_back(id);
    } else if (auto it = std::find(m_selection.begin(), m_selection.end(), id); it != m_selection.end()) {
        m_selection.erase(it);
    }
    m_drugTotal += sign * costAt(m_drugCost, grade);
    // Gold is charged in the double choice only. The choice must therefore not change while
    // something is ticked, or an untick would take away gold that was never added; itemSelector
    // sees to that.
    if (doubled) m_goldTotal += sign * costAt(m_goldCost, grade);
    showTotals();
}

void CCBPageHomeBagNirvanaPatch::untickAll() {
    for (const auto& check : m_checks)
        if (CCBUnitCheckButton* c = check.get(); c && c->getSelected()) c->setSelected(false);
}

// A tap on the choice already made keeps the ticks. A real change clears them first and hands the
// tap to the radio group last, because the tick handler asks for the selected choice. m_selection
// is emptied by those handlers, one id per untick.
void CCBPageHomeBagNirvanaPatch::itemSelector(engine::Node* node) {
    if (!node || node->getTag() == getSelectedTag()) return;
    setNumber(label("needGoldLabel"), 0);
    setNumber(label("needDrugLabel"), 0);
    // Each untick runs the tick handler under the old choice, so the totals return to 0.
    untickAll();
    m_goldTotal = 0;
    m_drugTotal = 0;
    CCBNode_RadioGroup::itemSelector(node);
}

void CCBPageHomeBagNirvanaPatch::actionBtnSelector(engine::Node*) {
    // An empty selection is answered with a prompt and sends nothing, so m_sending is not set for
    // it.
    if (m_selection.empty()) return View::prompt(getLang("alert_choice"));
    if (m_sending) return;
    m_sending = true;
    Server::request(
        "Operator_Drug", "pointsToMat",
        {{"confIds", confIdsOf(m_selection)}, {"isGetDouble", getSelectedTag() == kDoubleRadio ? "1" : "0"}}, this,
        &CCBPageHomeBagNirvanaPatch::Operator_Drug_pointsToMatHandler);
}

void CCBPageHomeBagNirvanaPatch::Operator_Drug_pointsToMatHandler(int code, JsonView reply) {
    // Cleared before the error test, so the player can try again after a failure. The ticks and
    // totals are kept in that case, since they are reset further down.
    m_sending = false;
    if (!Server::succeeded(code)) return View::error(code);
    PNUserData* user = PNUserData::getInstance();
    if (reply["delta"]["mcash"].exists()) user->addGold(reply["delta"]["mcash"].asInt());
    user->addDrug(reply["delta"]["drug"].asInt());
    refreshDrug();
    // Unticking runs the tick handler, which still changes the selection and the totals, so the
    // resets must come after it.
    untickAll();
    m_selection.clear();
    m_goldTotal = 0;
    m_drugTotal = 0;
    showTotals();
    // movePatches gives the ids to show. The index goes back to 0 before the movie is made,
    // because rewardText reads the entry it points at.
    m_received = user->movePatches(reply["change"]);
    m_receivedIndex = 0;
    // With nothing received the exchange is still booked and the ticks are cleared, but no movie
    // is shown.
    if (m_received.empty()) return;
    CCBUnitCard* card = CCBUnitCard::loadFromCCB();
    if (!card) return;
    card->addItem(FileUtil::itemImg(m_received.front()), gradeOf(m_received.front()));
    m_card = card;
    ReceiveMovie* movie = ReceiveMovie::createWithBtnSelector(
        card, rewardText(), Lang::btnConfirm(),
        ReceiveMovie::Selector(this, &CCBPageHomeBagNirvanaPatch::movieBtnSelector),
        ReceiveMovie::Selector(this, &CCBPageHomeBagNirvanaPatch::receiveMovieSelector), false);
    if (!movie) return;
    m_movie = movie;
    QxTopLayer::getInstance()->addChild(movie);
}

// Names the fragment at m_receivedIndex and gives the amount, 2 in the double choice and 1
// otherwise. An index outside the received list gives an empty text instead of reading past its
// end.
std::string CCBPageHomeBagNirvanaPatch::rewardText() const {
    if (m_receivedIndex < 0 || m_receivedIndex >= static_cast<int>(m_received.size())) return {};
    const int made = getSelectedTag() == kDoubleRadio ? 2 : 1;
    return Lang::format(getLang("reward"), BagPropItemRenderer::nameOf(m_received[m_receivedIndex]), made);
}

void CCBPageHomeBagNirvanaPatch::movieBtnSelector(engine::Node*) {
    if (ReceiveMovie* movie = m_movie.get()) movie->removeFromParent(true);
}

// With a single card the confirm button stays and there is nothing to page through. With two or
// more, the button gives way to the hint and a tap on the cover brings the next card, so the movie
// cannot be confirmed before the last one.
void CCBPageHomeBagNirvanaPatch::receiveMovieSelector(engine::Node*) {
    ReceiveMovie* movie = m_movie.get();
    if (!movie || m_received.size() < 2) return;
    if (auto* button = movie->getBtn()) button->setVisible(false);
    if (auto* hint = movie->getAlertLabel()) hint->setVisible(true);
    if (SceneCover* cover = movie->getSceneCover())
        cover->setSelector(this, &CCBPageHomeBagNirvanaPatch::coverSelector);
}

// Advances one card per tap. With three cards the index goes from 0 to 1, where 1 + 1 is still
// below 3 and the hint stays. The next tap makes it 2, the last, so the button returns and the
// cover stops reacting.
void CCBPageHomeBagNirvanaPatch::coverSelector(engine::Node*) {
    ReceiveMovie* movie = m_movie.get();
    if (!movie || m_receivedIndex + 1 >= static_cast<int>(m_received.size())) return;
    QxAudioManager::playEffect(kClickSound);
    engine::Vec2 at = ReceiveMovie::getNodePosition();
    if (CCBUnitCard* shown = m_card.get()) {
        // The next card takes over the place of the one removed. If that card is already gone, the
        // movie's standard position is used.
        at = shown->getPosition();
        shown->removeFromParent(true);
    }
    ++m_receivedIndex;
    showCardOf(m_receivedIndex, at);
    if (engine::Label* text = movie->getLabel()) text->setString(rewardText());
    if (m_receivedIndex + 1 < static_cast<int>(m_received.size())) return;
    if (auto* button = movie->getBtn()) button->setVisible(true);
    if (auto* hint = movie->getAlertLabel()) hint->setVisible(false);
    if (SceneCover* cover = movie->getSceneCover()) cover->resetSelector();
}

// The caller must pass an index inside m_received, as it is not checked here. m_card is replaced
// only once the new card stands on the movie, so the next tap removes the right one.
void CCBPageHomeBagNirvanaPatch::showCardOf(int index, engine::Vec2 at) {
    const int id = m_received[index];
    CCBUnitCard* card = CCBUnitCard::loadHeroFromCCB(id, false, true);
    ReceiveMovie* movie = m_movie.get();
    if (!card || !movie) return;
    card->addRim(gradeOf(id), false);
    card->addLevel(1);
    card->setPosition(at);
    movie->addChild(card);
    m_card = card;
}

void CCBPageHomeBagNirvanaPatch::patchBtnSelector(engine::Node*) {
    bool any = false;
    // Counts only ids above ObjectConfig::getPatchTag() with a positive amount; an entry with a
    // count of 0 does not open the melting page.
    for (const auto& [id, count] : PNUserData::getInstance()->patches())
        any = any || (count > 0 && id > ObjectConfig::getPatchTag());
    if (!any) return View::prompt(getLang("alert_noPatch"));
    if (auto* melt = dynamic_cast<CCBPageHomeBagNirvanaPatchList*>(View::toPage(kMeltPage)))
        melt->setSelector(this, &CCBPageHomeBagNirvanaPatch::confirmcCombiningSelector);
}

// Called back by the melting page, so that this page shows the new number of drug points.
void CCBPageHomeBagNirvanaPatch::confirmcCombiningSelector(engine::Node*) { refreshDrug(); }
