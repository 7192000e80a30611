/*
 * Takes a treasure off a hero at the cost of one treasure paper. The page keeps the hero's id and
 * the number of the selected lattice, and works out the treasure, its paper and the texts from
 * these two whenever they are needed. New data for the page and a finished removal both go through
 * changeInfo, which redraws the lattices and selects the first filled one. The button checks
 * treasure, choice and paper in that order, then sends the request or offers to buy paper. After
 * the reply the bag, the treasure and the hero are updated before the final redraw.
 */
#include "Pages/Cards/CCBPageCardsTreasureRemove.h"

#include "Conf/ObjectConfig.h"
#include "Conf/TreasureConfig.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNBagData.h"
#include "Data/PNTreasureGroupData.h"
#include "List/CCBListItem.h"
#include "Pages/Cards/TreasureLattices.h"
#include "Popup/PopupBuyManager.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/FileUtil.h"
#include "frame/Lang.h"
#include "frame/MessageBox.h"
#include "frame/PNCCBLoader.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {

constexpr int kPapersPerRemoval = 1;
// Half a turn in 5 seconds, so a full turn takes 10.
constexpr float kTurnSeconds = 5.f;
constexpr float kTurnDegrees = 180.f;
constexpr float kFadeSeconds = 1.f;
constexpr int kFadedOpacity = 100;
/// The veteran's leader, who wears two treasures.
constexpr int kSampleHero = 1;

CCBUnitHead* latticeOf(const engine::Node* page, int number) {
    return page ? page->getChildByTag<CCBUnitHead>(number) : nullptr;
}

/// Turns slowly and breathes, for ever.
void animateDecoration(engine::Node* node) {
    if (!node) return;
    // The turn and the fade are separate actions, so they run side by side; one fade down to 100
    // and back to 255 takes 2 seconds.
    node->runAction(engine::RepeatForever::create(engine::RotateBy::create(kTurnSeconds, kTurnDegrees)));
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeTo::create(kFadeSeconds, kFadedOpacity), engine::FadeTo::create(kFadeSeconds, 255))));
}

}  // namespace

CCBPageCardsTreasureRemove::CCBPageCardsTreasureRemove() : PageBase(kPageId), CCBNode_RadioGroup(this, {}) {}

void CCBPageCardsTreasureRemove::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
    bind("descLabel", m_descLabel);
    bind("paperCountLabel", m_paperCountLabel);
    bind("remove", m_removeLabel);
    bind("paper", m_paper);
    bind("actionBtn", m_actionBtn);
    bind("info", m_info);
}

void CCBPageCardsTreasureRemove::onCCBLoaded() {
    // On a tall screen the hero, the lattices' markers and the description rise under the title bar,
    // the paper and the button keep to the menu bar and the panel reaches between.
    CCBPage_ScrollList::spreadOverTallScreen(this);
    configPageTitle(m_title.get(), kPageId);
    if (auto* l = m_removeLabel.get()) l->setString(getLang("remove_label"));
    if (auto* b = m_actionBtn.get())
        b->config(getLang("remove_btn"), this, &CCBPageCardsTreasureRemove::actionBtnSelector);
    for (int n = 1; n <= TreasureLattices::kLattices; ++n) configRadioItem(n, false);
    if (CCBUnitHead* first = latticeOf(this, 1)) first->setSelected(true);
    animateDecoration(getChildByTag(kDecorationTag));
    // While nothing is selected this leaves the paper without an icon and the count at 0/1.
    changePaper();
}

PageBase* CCBPageCardsTreasureRemove::gallerySample() { return View::toPage(kPageId, PageData(kSampleHero)); }

void CCBPageCardsTreasureRemove::prepare(const PageData& data) {
    PageBase::prepare(data);
    // Data of neither kind leaves m_hId as it was, so a refresh without a hero redraws the current
    // one. An id without a record is logged, and changeInfo still runs to clear the old selection.
    if (const int* hId = data.get<int>()) m_hId = *hId;
    if (const auto* hero = data.get<engine::RefPtr<PNHeroDescInfo>>(); hero && *hero) m_hId = (*hero)->hId;
    if (!getHero()) engine::logMissing(fmt::format("[CCBPageCardsTreasureRemove] no hero {}", m_hId));
    if (auto* info = m_info.get(); info && getHero()) info->initWithTypeAndHero(m_hId);
    changeInfo();
}

// Looked up by id at each call, so that no record is held across an update of the hero store. Null
// when no id is set.
PNHeroDescInfo* CCBPageCardsTreasureRemove::getHero() const {
    return m_hId ? PNAllHeroData::getInstance()->getHeroInfobyID(m_hId) : nullptr;
}

TreasureConfig* CCBPageCardsTreasureRemove::selectedConfig() const {
    // The test keeps kNoSelection from being used as a lattice number.
    return m_selected == kNoSelection ? nullptr : TreasureLattices::configIn(getHero(), m_selected);
}

int CCBPageCardsTreasureRemove::neededPaper() const {
    const TreasureConfig* config = selectedConfig();
    return config ? ObjectConfig::getTreasurePaperId(config->star) : 0;
}

// Drawing unselects each lattice, so the selection has to come after it. With treasures in
// lattices 2 and 4, lattice 2 is selected; with none, the selection stays empty and
// refreshTreasureInfo clears the description and the paper.
void CCBPageCardsTreasureRemove::changeInfo() {
    PNHeroDescInfo* hero = getHero();
    m_selected = kNoSelection;
    setSelectedTag(kNoSelection);
    TreasureLattices::place(this, TreasureLattices::heroStar(hero));
    for (int n = 1; n <= TreasureLattices::kLattices; ++n) drawLattice(n);
    int first = kNoSelection;
    for (int n = 1; n <= TreasureLattices::kLattices && first == kNoSelection; ++n) {
        if (TreasureLattices::treasureIn(hero, n) != 0) first = n;
    }
    if (first != kNoSelection) return selectLattice(first);
    refreshTreasureInfo();
}

void CCBPageCardsTreasureRemove::drawLattice(int number) {
    CCBUnitHead* lattice = latticeOf(this, number);
    if (!lattice) return;
    const PNHeroDescInfo* hero = getHero();
    // The lock, selection and icon of the previous drawing go first, since the same lattice is
    // drawn again after a removal or for another hero. It then ends up locked and disabled, open
    // and empty, or with an icon.
    TreasureLattices::removeLock(lattice, number);
    lattice->setSelected(false);
    lattice->addIconNone();
    if (!TreasureLattices::isOpen(hero, number)) {
        lattice->setEnabled(false);
        TreasureLattices::addLock(lattice, number);
        return;
    }
    lattice->setEnabled(true);
    const int eId = TreasureLattices::treasureIn(hero, number);
    if (eId == 0) return;
    engine::logInfo("{}", Lang::format("m_info->m_treasureGroup[i - 1] %d", eId));
    if (const TreasureConfig* config = PNTreasureGroupData::getInstance()->getTreasureConfigById(eId)) {
        lattice->addIcon(config->getIcon(), config->star);
        return;
    }
    // The hero names a treasure that has no configuration to show: the lattice stays enabled
    // without an icon, and the case is reported both to the log and to the server.
    engine::logMissing(Lang::format("Treasure info is Null, treasure id = %d", eId));
    Server::sendError(Lang::format("Alert in PageCardsTreasureRemove. Treasure info is Null, treasure id = %d", eId));
}

void CCBPageCardsTreasureRemove::selectLattice(int number) {
    m_selected = number;
    setSelectedTag(number);
    for (int n = 1; n <= TreasureLattices::kLattices; ++n) {
        CCBUnitHead* lattice = latticeOf(this, n);
        // Closed lattices are passed over; drawLattice has already unselected and disabled them.
        if (lattice && n != number && TreasureLattices::isOpen(getHero(), n)) lattice->setSelected(false);
    }
    refreshTreasureInfo();
}

void CCBPageCardsTreasureRemove::itemSelector(engine::Node* node) {
    // The node's tag is its lattice number. Taps on closed lattices are ignored, while an open one
    // can be selected even when it is empty.
    if (!node || !TreasureLattices::isOpen(getHero(), node->getTag())) return;
    selectLattice(node->getTag());
}

void CCBPageCardsTreasureRemove::refreshTreasureInfo() {
    const TreasureConfig* config = selectedConfig();
    if (auto* l = m_descLabel.get()) {
        // Hidden without a treasure, so that the text of the previous choice does not stay on
        // screen.
        l->setVisible(config != nullptr);
        if (config)
            l->setString(Lang::insertEnter(Lang::format("%s：%s", config->getName(), config->getDesc()), kDescUnits));
    }
    changePaper();
}

void CCBPageCardsTreasureRemove::changePaper() {
    CCBUnitHead* paper = m_paper.get();
    if (paper) paper->addIconNone();
    // The count starts at 0/1 and stays so when no treasure is chosen or the bag has no entry for
    // the paper. With three papers owned it reads 3/1.
    std::string count = Lang::format("%d/%d", 0, kPapersPerRemoval);
    if (const TreasureConfig* config = selectedConfig()) {
        const int tag = ObjectConfig::getTreasurePaperId(config->star);
        if (paper) paper->addIcon(FileUtil::itemIcon(tag), config->star);
        if (const PNBagInfo* owned = PNBagData::getInstance()->getBagInfoByID(tag))
            count = Lang::format("%d/%d", owned->number, kPapersPerRemoval);
    }
    if (auto* l = m_paperCountLabel.get()) l->setString(count);
}

void CCBPageCardsTreasureRemove::actionBtnSelector(engine::Node*) {
    PNHeroDescInfo* hero = getHero();
    if (!PNAllHeroData::isHaveTreasure(hero)) return View::prompt(getLang("alert_noTreasure"));
    // Past this test a treasure is chosen, so neededPaper returns the paper for its star and not
    // its 0 for no choice.
    if (!selectedConfig()) return View::prompt(getLang("alert_noChoice"));
    const int paperTag = neededPaper();
    const PNBagInfo* owned = PNBagData::getInstance()->getBagInfoByID(paperTag);
    if (owned && owned->number >= kPapersPerRemoval) {
        // Blocks a second request until the reply arrives; the handler clears the flag on success
        // and on failure.
        if (m_sending) return;
        m_sending = true;
        Server::request("Treasure", "pullAway", {{"place", m_selected}, {"hId", m_hId}}, this,
                        &CCBPageCardsTreasureRemove::Treasure_pullAwayHandler);
        return;
    }
    // Kept for buyPaperSelector, which runs later from the message box and gets no item id passed
    // to it.
    m_paperTag = paperTag;
    MessageBox::open(
        "no_treasurePaper_title", "no_treasurePaper_text",
        {MessageBox::calling("no_treasurePaper_btn", this, &CCBPageCardsTreasureRemove::buyPaperSelector)});
}

void CCBPageCardsTreasureRemove::buyPaperSelector(engine::Node*) {
    PopupBuyManager::getInstance()->buyProp(m_paperTag, this, &CCBPageCardsTreasureRemove::paperBought);
}

// Just the paper is drawn again, so the chosen lattice stays selected after a purchase.
void CCBPageCardsTreasureRemove::paperBought(engine::Node*) { changePaper(); }

void CCBPageCardsTreasureRemove::Treasure_pullAwayHandler(int code, JsonView reply) {
    m_sending = false;
    if (!Server::succeeded(code)) return View::error(code);
    // The bag is updated before changePaper reads it; a reply without this part leaves it
    // untouched.
    if (reply["change"]) PNBagData::getInstance()->addBagsByJson(reply["change"]);
    // The id must be read before updateHerosByJson brings in the hero's new state and before
    // changeInfo resets m_selected. Setting hId to 0 marks the treasure as unworn, which is how
    // the treasure list tells the two groups apart.
    const int removed = TreasureLattices::treasureIn(getHero(), m_selected);
    if (PNTreasureGroupInfo* treasure = PNTreasureGroupData::getInstance()->getTreasureById(removed)) treasure->hId = 0;
    changePaper();
    PNAllHeroData::getInstance()->updateHerosByJson(reply["heroInfo"]);
    changeInfo();
}
