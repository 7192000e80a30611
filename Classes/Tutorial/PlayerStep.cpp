/*
 * Runs the player guide by step name. stepRun passes the name through groups of branches, and the
 * branch that knows it points at something or saves, and may first set an event or a page to wait
 * for. The tap comes back to stepDoneSelector, which either registers for that event or page or
 * ends the step. After a login, resume first maps the saved step to a checkpoint, so that the
 * guide restarts at a step whose button can be reached from the menu.
 */
#include "Tutorial/PlayerStep.h"

#include <array>
#include <utility>

#include "Conf/HeroConfig.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNHeroDescInfo.h"
#include "Pages/PVE/CCBPagePVE.h"
#include "Pages/PVE/PNMissionBtn.h"
#include "Panels/CCBMenuPanel.h"
#include "Panels/CCBTeamPanel.h"
#include "Tutorial/Guider.h"
#include "Tutorial/PlayerGuider.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitPageTitle.h"
#include "Units/CCBUnitRadioButton.h"
#include "frame/CCBPage_SubNavi.h"
#include "frame/Event.h"
#include "frame/Lang.h"
#include "frame/PageBase.h"
#include "frame/View.h"
#include "platform/PelnoKqBridge.h"

namespace {
constexpr int kHome = 100;
// Serves both as a page identifier and as the tag of the button on the home page that leads there.
constexpr int kRewards = 150;
constexpr int kHeroHub = 200;
constexpr int kCampaign = 300;
constexpr int kStageList = 310;
constexpr int kMarket = 500;
constexpr int kMarketCards = 511;
constexpr int kDraw = 512;
constexpr int kTeamPick = 214;
constexpr int kFeedPick = 216;
constexpr int kFirstStage = 1;
constexpr int kStartButtonTag = 20;
constexpr int kDrawButtonTag = 40;
// This tag and kConfirmTag are both 10. They do not clash, because a tag is looked up among the
// children of the page shown at that step.
constexpr int kUpgradeTag = 10;
constexpr int kNirvanaTag = 12;
constexpr int kPickTag = 21;
constexpr int kConfirmTag = 10;
constexpr int kUpgradeConfirmTag = 20;
constexpr int kNewSlot = 2;
/// A hero of this many stars or fewer is the one the guide feeds.
constexpr int kWeakStars = 2;

/// A saved step's name, and the step the guide starts again at.
constexpr std::array<std::pair<const char*, const char*>, 35> kCheckpoints = {{
    {"start", "start"},
    {"pve_map", "start"},
    {"pve_item", "start"},
    {"pve_team", "start"},
    {"pve_team_change", "start"},
    {"pve_over", "home"},
    {"home", "home"},
    {"home_reward", "home"},
    {"home_reward_pick", "home"},
    {"home_reward_complete", "market"},
    {"market", "market"},
    {"market_card", "market"},
    {"recruit", "market"},
    {"market_Complete", "hero"},
    {"hero", "hero"},
    {"hero_pick", "hero"},
    {"hero_select", "hero"},
    {"hero_confirm", "hero"},
    {"hero_confirm_complete", "hero_2"},
    {"hero_2", "hero_2"},
    {"hero_choose", "hero_2"},
    {"hero_Upgrade", "hero_2"},
    {"hero_Upgrade_pick", "hero_2"},
    {"hero_Upgrade_list", "hero_2"},
    {"hero_Upgrade_list_confirm", "hero_2"},
    {"hero_Upgrade_confirm", "hero_2"},
    {"hero_Upgrade_complete", "hero_3"},
    {"hero_3", "hero_3"},
    {"hero_nirvana", "hero_3"},
    {"hero_nirvana_confirm", "hero_3"},
    {"hero_Nirvana_complete", "pve_2"},
    {"pve_2", "pve_2"},
    {"pve_2_map", "pve_2"},
    {"pve_2_listItem", "pve_2"},
    {"pve_2_team", "pve_2"},
}};

void setMenuVisible(bool visible) {
    if (CCBMenuPanel* menu = View::menuPanel()) menu->setVisible(visible);
}

/// The title unit among the page's children, or null.
CCBUnitPageTitle* titleOf(engine::Node* node) {
    // Searches depth first and returns the first title found, the node itself included.
    if (!node) return nullptr;
    if (auto* title = dynamic_cast<CCBUnitPageTitle*>(node)) return title;
    for (engine::Node* child : node->getChildren())
        if (CCBUnitPageTitle* title = titleOf(child)) return title;
    return nullptr;
}

void hideTitleBack() {
    if (CCBUnitPageTitle* title = titleOf(View::currentPage())) title->hideLeftBtn();
}

void setCurrentChildVisible(int tag, bool visible) {
    PageBase* page = View::currentPage();
    if (engine::Node* child = page ? page->getChildByTag(tag) : nullptr) child->setVisible(visible);
}

/// The page of that identifier: the current page, or the current page's sub-page.
PageBase* shownPage(int pageId) {
    // Unlike Guider::findPage, this falls back to the current page when no tag matches, so the
    // result is null only if the page itself is.
    PageBase* page = View::currentPage();
    if (View::currentPageTag() == pageId) return page;
    if (auto* navi = dynamic_cast<CCBPage_SubNavi*>(page))
        if (navi->getCurrentSubPageTag() == pageId) return navi->getCurrentSubPage();
    return page;
}

CCBUnitButton* childButton(engine::Node* page, int tag) {
    // A missing child and a child of another type both give null, which point turns into a text
    // without a button.
    return page ? dynamic_cast<CCBUnitButton*>(page->getChildByTag(tag)) : nullptr;
}

int starsOf(const PNHeroDescInfo* hero) {
    const HeroConfig* conf = hero ? HeroConfig::getByTag(hero->confId) : nullptr;
    // -1 stands for an empty slot or a hero without configuration, and keeps both apart from a
    // real star count.
    return conf ? conf->star : -1;
}
}  // namespace

GuideBase* PlayerStep::initGuider(int kind) {
    m_kind = kind;
    // An earlier list is cleaned up before its owner is replaced below.
    if (m_list) cleanInstance();
    auto list = engine::RefPtr<PlayerGuider>(engine::makeWith<PlayerGuider>());
    m_list = list.get();
    m_listOwner = list;
    return m_list;
}

const char* PlayerStep::checkpointOf(int savedStep) {
    // The table has 35 entries, 0 to 34. Step 35, pve_2_over, lies past its end and gives null,
    // which resume takes as a finished guide.
    if (savedStep < 0 || savedStep >= static_cast<int>(kCheckpoints.size())) return nullptr;
    return kCheckpoints[static_cast<std::size_t>(savedStep)].second;
}

void PlayerStep::resume() {
    const char* checkpoint = checkpointOf(m_currentIndex);
    if (!checkpoint) {
        // The last step was finished: the guide only saves where it stands.
        m_currentIndex = m_lastIndex;
        m_finished = true;
        stepSave();
        return;
    }
    // The checkpoint is a name, so its index is looked up in the list. Saved step 22,
    // hero_Upgrade_pick, goes back to hero_2 at 19, while saved step 9, home_reward_complete, goes
    // forward to market at 10.
    for (int i = 0; i <= m_lastIndex; ++i) {
        if (stepName(i) == checkpoint) {
            m_currentIndex = i;
            break;
        }
    }
    stepRun();
}

void PlayerStep::stepRun() {
    // Only some steps set a page to wait for; a value left from an earlier step would make this
    // step's tap wait for the wrong page.
    m_awaitedPage = 0;
    if (!beginStep()) return;
    runStep(m_stepName);
}

// Brings back the floating button that TutorialManager::activate hid when the guide began.
void PlayerStep::onFinished() { showFloatBtn(); }

// The step name is the text key, so renaming a step means renaming its text too.
std::string PlayerStep::text() const { return Lang::getString(kBundle, m_stepName); }

void PlayerStep::point(CCBUnitButton* button) {
    // With a null button the guide shows the text alone and a tap anywhere counts, so a button
    // that cannot be found does not block the player.
    m_guider->showGuider(text(), button, this, &PlayerStep::stepDoneSelector);
}

void PlayerStep::pointAtMenu(int pageId) {
    CCBMenuPanel* menu = View::menuPanel();
    point(menu ? menu->getPageBtn(pageId) : nullptr);
}

void PlayerStep::pointAtChild(int tag) { point(childButton(View::currentPage(), tag)); }

void PlayerStep::pointAtRow(int pageId, int row) {
    // The row is found later, once the page and its list are ready, so this may be called before
    // the page is open.
    m_guider->guideList(text(), pageId, row, Guider::Selector(this, &PlayerStep::stepDoneSelector));
}

void PlayerStep::pointAtText() { point(nullptr); }

void PlayerStep::saveAndWait(const char* event) {
    // Set before stepDoneSelector, which reads it to choose between waiting and ending the step.
    // The steps that save here with an event have a checkpoint in the next section, such as
    // pve_over with home, so a login during the wait does not repeat the section just done.
    if (event) m_awaitedEvent = event;
    stepSave();
    stepDoneSelector(nullptr);
}

void PlayerStep::pointAtFirstStage() {
    auto* map = dynamic_cast<CCBPagePVE*>(View::currentPage());
    // Null when the current page is not the campaign map, which leaves the text alone.
    point(map ? map->getMissionBtnByConfId(kFirstStage) : nullptr);
}

void PlayerStep::pointAtWeakHero() {
    CCBTeamPanel* team = CCBTeamPanel::getInstance();
    // Takes the first of the two slots with 0 to 2 stars. With 4 stars in slot 1 and 2 stars in
    // slot 2, the pointer goes to slot 2.
    for (int slot : {1, 2}) {
        const int stars = starsOf(CCBTeamPanel::getHeroMap(slot));
        if (stars < 0 || stars > kWeakStars) continue;
        point(team ? team->getItemByTag(slot) : nullptr);
        return;
    }
    // No hero to feed: the step stays until the next login starts the checkpoint again.
}

void PlayerStep::selectTwoStarHeroes() {
    CCBTeamPanel* team = CCBTeamPanel::getInstance();
    if (!team) return;
    const auto embattled = static_cast<int>(PNAllHeroData::getInstance()->getEmbattleHeros().size());
    // Slots count from 1, up to the number of heroes in the team. The match is exactly two stars,
    // while pointAtWeakHero also accepts fewer.
    for (int slot = 1; slot <= embattled; ++slot)
        if (starsOf(CCBTeamPanel::getHeroMap(slot)) == kWeakStars) team->setSelectedTag(slot);
}

void PlayerStep::runStep(const std::string& name) {
    // The groups are tried in order and the first that knows the name ends the chain. A name that
    // no group knows shows nothing, so a new step needs a branch in one of them.
    if (runBattleStep(name) || runHomeStep(name) || runMarketStep(name) || runHeroStep(name)) return;
    runFeedStep(name);
}

bool PlayerStep::runBattleStep(const std::string& name) {
    if (name == "start" || name == "pve_2") {
        // After the tap the step ends on the event pageReady300, so the next step finds the
        // campaign page ready.
        m_awaitedPage = kCampaign;
        pointAtMenu(kCampaign);
        if (name == "pve_2") setMenuVisible(true);
    } else if (name == "pve_map" || name == "pve_2_map") {
        pointAtFirstStage();
    } else if (name == "pve_item" || name == "pve_2_listItem") {
        // Rows count from 0, so this is the second row.
        pointAtRow(kStageList, 1);
    } else if (name == "pve_team") {
        // The tap on the text takes the cover away, and the step then lasts until the team page
        // posts the change. Menu, back button and start button are hidden meanwhile, so the player
        // cannot use them to leave or to start the battle too early.
        m_awaitedEvent = "tutorialTeamChange";
        pointAtText();
        setMenuVisible(false);
        hideTitleBack();
        setCurrentChildVisible(kStartButtonTag, false);
    } else if (name == "pve_team_change") {
        m_awaitedEvent = "tutorialBattleBegin";
        pointAtText();
        // The start button hidden by pve_team has to return here, since this step waits for the
        // battle to begin.
        setCurrentChildVisible(kStartButtonTag, true);
    } else if (name == "pve_over") {
        saveAndWait(kBattleComplete);
    } else if (name == "pve_2_team") {
        m_awaitedEvent = kBattleComplete;
        // No pointer is shown: calling the tap handler directly removes any cover and registers
        // for the end of the battle at once.
        stepDoneSelector(nullptr);
        setMenuVisible(false);
        hideTitleBack();
    } else if (name == "pve_2_over") {
        // The last step has no event to wait for, so it saves and goes straight on to the tap
        // handler.
        saveAndWait(nullptr);
    } else {
        return false;
    }
    return true;
}

bool PlayerStep::runHomeStep(const std::string& name) {
    if (name == "home") {
        pointAtMenu(kHome);
    } else if (name == "home_reward") {
        // The tap opens the rewards page, and the step ends when that page is ready, before
        // home_reward_pick points into its list.
        m_awaitedPage = kRewards;
        pointAtChild(kRewards);
    } else if (name == "home_reward_pick") {
        m_awaitedEvent = "tutorialHomeRewardpick";
        pointAtRow(kRewards, 1);
    } else if (name == "home_reward_complete") {
        saveAndWait("tutorialHomeRewardComplete");
    } else {
        return false;
    }
    return true;
}

bool PlayerStep::runMarketStep(const std::string& name) {
    if (name == "market") {
        pointAtMenu(kMarket);
    } else if (name == "market_card") {
        pointAtRow(kMarketCards, 0);
    } else if (name == "recruit") {
        m_awaitedEvent = "tutorialMarketComplete";
        // Works in two stages: the guide calls doEventPageReady once the draw page is ready, and
        // that points at the draw button. The event set above matters only after the tap on it.
        m_guider->checkInPage(kDraw, Guider::Selector(this, &PlayerStep::doEventPageReady));
    } else if (name == "market_Complete") {
        saveAndWait("tutorialRecruitComplete");
    } else {
        return false;
    }
    return true;
}

void PlayerStep::doEventPageReady(engine::Node*) {
    // The page may become ready after the guide has moved to another step, which must not get this
    // step's pointer.
    if (m_stepName != "recruit") return;
    point(childButton(shownPage(kDraw), kDrawButtonTag));
}

bool PlayerStep::runHeroStep(const std::string& name) {
    if (name == "hero" || name == "hero_2") {
        pointAtMenu(kHeroHub);
    } else if (name == "hero_pick") {
        CCBTeamPanel* team = CCBTeamPanel::getInstance();
        point(team ? team->getItemByTag(kNewSlot) : nullptr);
    } else if (name == "hero_select") {
        pointAtRow(kTeamPick, 2);
    } else if (name == "hero_confirm") {
        PageBase* page = View::currentPage();
        // The action button is not a child looked up by tag but is asked from the page; one of
        // another type counts as missing.
        point(page ? dynamic_cast<CCBUnitButton*>(page->getPageActionBtn()) : nullptr);
    } else if (name == "hero_confirm_complete") {
        saveAndWait("tutorialHeroPickComplete");
    } else if (name == "hero_choose") {
        pointAtWeakHero();
    } else if (name == "hero_3") {
        pointAtMenu(kHeroHub);
        // Selects the two-star heroes in the team panel in advance, for the reform steps that
        // follow.
        selectTwoStarHeroes();
    } else {
        return false;
    }
    return true;
}

bool PlayerStep::runFeedStep(const std::string& name) {
    if (name == "hero_Upgrade") {
        pointAtChild(kUpgradeTag);
    } else if (name == "hero_Upgrade_pick") {
        pointAtChild(kPickTag);
    } else if (name == "hero_Upgrade_list") {
        pointAtRow(kFeedPick, 0);
    } else if (name == "hero_Upgrade_list_confirm" || name == "hero_nirvana_confirm") {
        pointAtChild(kConfirmTag);
    } else if (name == "hero_Upgrade_confirm") {
        pointAtChild(kUpgradeConfirmTag);
        // Hidden for the length of the upgrade; hero_Upgrade_complete shows the menu again, as the
        // next step points at a menu button.
        setMenuVisible(false);
    } else if (name == "hero_Upgrade_complete") {
        saveAndWait("tutorialHeroUpgradeComplete");
        setMenuVisible(true);
    } else if (name == "hero_nirvana") {
        pointAtChild(kNirvanaTag);
    } else if (name == "hero_Nirvana_complete") {
        saveAndWait("tutorialHeroNirvanaComplete");
        // The next step, pve_2, points at the menu, so it has to be visible by then.
        setMenuVisible(true);
    } else {
        return false;
    }
    return true;
}

void PlayerStep::stepDoneSelector(engine::Node*) {
    // Keeps the runner alive to the end of the call, even if ending the step drops the last other
    // reference to it.
    engine::RefPtr<PlayerStep> keep(this);
    // An awaited event goes before an awaited page, and with neither the step ends at once. For
    // the event the pointer is hidden, because the player still has to act on the page below; for
    // the page it is left as it is.
    if (!m_awaitedEvent.empty()) {
        m_guider->resetGuider();
        Event::add(static_cast<GuideStepBase*>(this), &GuideStepBase::stepDoneEventSelector, m_awaitedEvent);
    } else if (m_awaitedPage != 0) {
        Event::addWithFormat(static_cast<GuideStepBase*>(this), &GuideStepBase::stepDoneEventSelector, "pageReady%d",
                             m_awaitedPage);
    } else {
        stepDone();
    }
}
