/*
 * Plays the show after a won battle and leads the player off the page. prepare() copies the battle
 * record into fields, hides the page's nodes and starts a chain of timed actions: stars drop,
 * gains fly in, the experience bar runs, and each level-up met on the way opens its panel. Reward
 * heads follow, either directly or after a tap closes that panel. Every fly-in and drop ends at a
 * place remembered when the layout loaded, so those places must be recorded before anything moves.
 * The flags m_cardsDealt and m_announced keep dealing and announcing to one time each, whichever
 * path gets there first.
 */
#include "Battle/CCBPageBattleVictory.h"

#include <json/value.h>

#include <algorithm>

#include "Battle/SampleFightTakenBack.h"
#include "Battle/VictoryFeaturePopups.h"
#include "Conf/ObjectConfig.h"
#include "Conf/TreasureConfig.h"
#include "Data/PNUserData.h"
#include "Panels/CCBMenuPanel.h"
#include "Tutorial/TutorialManager.h"
#include "Units/CCBUnitHead.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "frame/CCActionUtil.h"
#include "frame/Event.h"
#include "frame/LabelNumberStepper.h"
#include "frame/PNCCBUtil.h"
#include "frame/PNLabelRun.h"
#include "frame/QxAudioManager.h"
#include "frame/View.h"

using engine::CallFunc;
using engine::CallFuncN;
using engine::DelayTime;
using engine::Node;
using engine::Sequence;
using engine::Vec2;

namespace {

// The star drop.
constexpr float kStarStartScale = 4.0f;
constexpr float kStarRise = 50;
constexpr int kStarZ = 100;
constexpr float kStarDrop = 0.1f;
constexpr float kStarBeat = 0.15f;
// Ratings 1 and 2 drop their single star with no wait; from 3 up the stars come one after another.
constexpr int kStarsAtOnceBelow = 3;

// The gains' fly-ins: d(k) = kBeat × (stars + k) − kLead.
constexpr float kBeat = 0.15f;
// With no stars the first row has k = 2, and 0.15 × 2 − 0.3 = 0, so the earliest wait does not
// fall below zero.
constexpr float kLead = 0.3f;
constexpr float kFlyTime = 0.2f;
constexpr float kOffEdge = 80;
constexpr int kCountSteps = 20;
constexpr const char* kGainFormat = "+%d";
constexpr float kAwardsAfterBar = 0.5f;

// The level-up show.
constexpr float kLevelPop = 2.0f;
constexpr float kLevelSettle = 0.8f;
constexpr float kLevelPopTime = 0.1f;
constexpr const char* kLevelLetters = "font/font_level_up_";
constexpr int kLevelLetterFirst = 1;
constexpr int kLevelLetterCount = 4;
constexpr float kLevelLetterJump = 30;
constexpr int kEffectZ = 100;
constexpr float kLettersWait = 0.6f;
constexpr float kPanelWait = 0.3f;
constexpr float kPanelFade = 0.3f;
constexpr float kLinesWait = 0.6f;
// Counted from the landing of the new lead value: 0.6 s wait + 0.2 s flight + 1.0 s puts the tip
// 1.8 s after the level-up.
constexpr float kTipAfterPanel = 1.0f;
constexpr float kHeroLineWait = 0.4f;
constexpr const char* kLight = "p31_battle/fight_light.png";
constexpr const char* kSurprise = "p31_battle/suprise.png";
constexpr float kLightTurn = 20;
constexpr float kLightTurnTime = 0.5f;
/// The light turns behind the page's bands and lines, not over them.
constexpr int kLightZ = -7;
constexpr float kSurpriseDrop = 25;
constexpr float kSurpriseStart = 0.1f;
constexpr float kSurpriseGrow = 1.3f;
constexpr float kSurpriseGrowTime = 0.2f;
constexpr float kSurpriseSettleTime = 0.1f;

// Fireworks, for as long as the page stays after a level-up.
constexpr Fireworks::Rhythm kFireworks{.sparksPerBurst = 5, .burstEvery = 0.7f, .soundEvery = 4.0f};
/// The sparks burst over the level-up letters.
constexpr int kFireworksZ = kEffectZ + 1;

/// The board's ground, which closes under what the show puts on it.
constexpr const char* kBoardName = "board";
/// The gains band, the lowest thing on the board before the rewards or the level-up panel.
constexpr const char* kBandName = "band";
/// Where the reward divider stands when no level-up takes the middle of the board.
constexpr const char* kRaisedDividerName = "dividerRaised";
/// From the foot of the lowest thing on the board to the tap hint's middle, and from there to the
/// board's foot.
constexpr float kTipBelowContent = 34;
// Together with the constant above, the board's foot lies 34 + 28 = 62 under the lowest content.
constexpr float kBoardBelowTip = 28;

// Rewards.
constexpr float kCardEvery = 0.2f;
// One head takes 0.1 + 0.1 s to turn and then rests 0.5 s, so its closing callback comes 0.7 s
// after its own delay.
constexpr float kCardQuarter = 0.1f;
constexpr float kCardRest = 0.5f;
constexpr float kRowHeight = 80;
constexpr float kFirstRowDrop = 80;
/// Five heads to a row keep clear of the board's rim at this size.
constexpr float kCardScale = 0.86f;
/// The side of a head's rim, before the scale above.
constexpr float kCardSide = 76;
constexpr int kNirvanaType = 4;

// The tip.
constexpr float kBlinkTime = 0.7f;
// Lets showTip find a blink that is already running on the label instead of stacking a second one.
constexpr int kBlinkTag = 7031;

// Sounds and events.
constexpr const char* kStarSound = "sound/starsound.mp3";
constexpr const char* kLevelUpSound = "sound/congratulation.mp3";
constexpr const char* kCardSound = "sound/music_card.wav";
constexpr const char* kShowButtons = "ShowButtonInPanel";
// The guide listens for this name as it is, with U+0192 after "Ba".
constexpr const char* kGuideBattleDone = "tutorialBa\xC6\x92ttleComplete";

constexpr int kLastStarTag = CCBPageBattleVictory::kStars;

// Accepts a null label, so callers can pass the result of get() without testing it.
void setText(engine::Label* label, const std::string& text) {
    if (label) label->setString(text);
}

}  // namespace

// The page opens without the menu panel; showBars makes the panel visible once the show is over.
CCBPageBattleVictory::CCBPageBattleVictory() : PageBase(kPageId) { m_withMenuPanel = false; }

void CCBPageBattleVictory::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
    bind("reputationLabel", m_reputationLabel);
    bind("cornLabel", m_cornLabel);
    bind("levelLabel", m_levelLabel);
    bind("experienceLine", m_experienceLine);
    bind("chatLine", m_chatLine);
    bind("awardExpLabel", m_awardExpLabel);
    bind("awardCashLabel", m_awardCashLabel);
    bind("awardExpSp", m_awardExpSp);
    bind("awardCashSp", m_awardCashSp);
    bind("lv_icon", m_lvIcon);
    bind("bar_bg", m_barBg);
    bind("fightWinLine", m_fightWinLine);
    bind("leadLabel", m_leadLabel);
    bind("leadOldLabel", m_leadOldLabel);
    bind("leadDeltaLabel", m_leadDeltaLabel);
    bind("arrow", m_arrow);
    bind("heroNumLabel", m_heroNumLabel);
    bind("heroOldnumLabel", m_heroOldnumLabel);
    bind("heroDeltanumLabel", m_heroDeltanumLabel);
    bind("arrow2", m_arrow2);
    bind("powerLabel", m_powerLabel);
    bind("powerNumLabel", m_powerNumLabel);
    bind("tipLabel", m_tipLabel);
}

// On a screen taller than the page the title stays under the information bar, as on every other
// page, and the board hangs from it.
void CCBPageBattleVictory::dockUnderInfoBar() {
    // What is left over the page is the design height less the page's height and the gap below it.
    // The children are moved rather than the page, so page coordinates used later already contain
    // the shift.
    const float below = View::pageOrigin().y;
    const float above = View::designHeight() - below - getContentSize().height;
    if (above <= 0) return;
    for (engine::Node* child : getChildren()) child->setPosition(child->getPosition() + engine::Vec2{0.f, above});
}

namespace {

// Lower edge of a node in its parent's coordinates, without regard to scale: y 100, height 40 and
// anchor 0.5 give 80. Null gives 0.
float footOf(const Node* node) {
    return node ? node->getPositionY() - node->getContentSize().height * node->getAnchorPoint().y : 0;
}

}  // namespace

// The board closes under what the show puts on it, with the tap hint at its foot, so that a small win
// shows no empty stretch of board: under the level-up panel while one is to come, under the rewards
// once it has gone. Without a level-up the rewards rise into the middle, under the bar, where the
// level-up letters would otherwise stand.
void CCBPageBattleVictory::fitBoard() {
    // Runs twice: from prepare, once the record has been read, and from awardBeginAdd, once
    // m_cardsDealt is set. The divider has to move before the lowest point is worked out, because
    // cardPosition measures the rewards from it.
    engine::Sprite* line = m_fightWinLine.get();
    if (line && m_levelsGained == 0)
        if (const Node* raised = getChildByName(kRaisedDividerName)) line->setPositionY(raised->getPositionY());
    const Node* band = getChildByName(kBandName);
    float lowest = band ? footOf(band) : footOf(m_barBg.get());
    // The level-up panel counts only until the rewards are dealt; the second call leaves it out,
    // so the board can close up further.
    if (m_levelsGained > 0 && !m_cardsDealt && m_chatLine.get()) lowest = std::min(lowest, footOf(m_chatLine.get()));
    if (!m_rewards.empty() && line) {
        // Rows run downwards with the index, so the last reward is always on the lowest row and is
        // the only one to measure.
        const Vec2 last = cardPosition(static_cast<int>(m_rewards.size()) - 1);
        // Half a scaled head reaches 76 × 0.86 / 2 = 32.68 below its middle.
        lowest = std::min(lowest, last.y - kCardSide * kCardScale / 2);
    }
    Node* board = getChildByName(kBoardName);
    if (!board) return;
    const engine::Size size = board->getContentSize();
    // The top edge stays fixed and only the foot moves, which is why a second call can start from
    // the size left by the first.
    const float top = board->getPositionY() + size.height * (1 - board->getAnchorPoint().y);
    // More rows than the board holds keep the layout's board and hint.
    const float foot = std::max(m_boardFloor, lowest - kTipBelowContent - kBoardBelowTip);
    board->setContentSize({size.width, top - foot});
    // Keeps the top in place for any anchor: top 500, foot 200 and anchor 0.5 give height 300 and
    // y 350.
    board->setPositionY(foot + (top - foot) * board->getAnchorPoint().y);
    if (engine::Label* tip = m_tipLabel.get()) {
        tip->setPositionY(foot + kBoardBelowTip);
        // The hint's remembered place is replaced as well; otherwise layoutPlace would still
        // answer with the spot from the layout.
        m_layoutPlaces[tip] = tip->getPosition();
    }
}

void CCBPageBattleVictory::onCCBLoaded() {
    // Must come before rememberLayoutPlaces and the reading of the board's foot below; otherwise
    // the remembered places would lack the upward shift and the pieces would fly to the wrong
    // height on tall screens.
    dockUnderInfoBar();
    if (CCBUnitPageTitle* title = m_title.get()) {
        configPageTitle(title, kPageId);
        title->hideLeftBtn();
        title->hideRightBtn();
        // Hidden buttons keep their ground: the back button's comes with its text at the end.
        if (title->getLeftBtn()) title->getLeftBtn()->setVisible(false);
        if (title->getRightBtn()) title->getRightBtn()->setVisible(false);
    }
    if (VictoryFeaturePopups::wonThePet()) PNUserData::getInstance()->setPetOpen(true);
    setText(m_awardExpLabel.get(), getLang("awardExp"));
    setText(m_awardCashLabel.get(), getLang("awardCash"));
    setText(m_leadLabel.get(), getLang("leader"));
    setText(m_heroNumLabel.get(), getLang("heroNum"));
    setText(m_tipLabel.get(), getLang("tip"));
    setText(m_powerLabel.get(), getLang("power"));
    setText(m_powerNumLabel.get(), getLang("powerNum"));
    if (CCBMenuPanel* menu = View::menuPanel()) menu->changeStatus(kArenaButton);
    rememberLayoutPlaces();
    // The foot of the board as laid out is the lowest that fitBoard will let it reach, however
    // many rewards there are.
    if (const Node* board = getChildByName(kBoardName)) m_boardFloor = footOf(board);
}

// Fly-ins and star drops set nodes away from where they belong, so a node's current position
// cannot serve as its target. This runs while everything still stands as laid out.
void CCBPageBattleVictory::rememberLayoutPlaces() {
    for (Node* node : members()) m_layoutPlaces[node] = node->getPosition();
    for (int tag = 1; tag <= kStars; ++tag)
        if (Node* star = getChildByTag(tag)) m_layoutPlaces[star] = star->getPosition();
}

// A node that was not remembered answers with its current position, so the caller still gets a
// usable target.
Vec2 CCBPageBattleVictory::layoutPlace(Node* node) const {
    auto it = m_layoutPlaces.find(node);
    return it == m_layoutPlaces.end() ? node->getPosition() : it->second;
}

// The nodes that are both remembered and hidden before the show, the level-up panel's included. A
// new piece that is to fly in belongs in this list or in levelPanel(): left out, it would be
// visible from the start and have no remembered place. The stars, found by tag, and the bar, made
// in code, are handled apart.
std::vector<Node*> CCBPageBattleVictory::members() const {
    std::vector<Node*> nodes;
    for (Node* node :
         std::initializer_list<Node*>{m_reputationLabel.get(), m_cornLabel.get(), m_levelLabel.get(),
                                      m_awardExpLabel.get(), m_awardCashLabel.get(), m_awardExpSp.get(),
                                      m_awardCashSp.get(), m_lvIcon.get(), m_barBg.get(), m_tipLabel.get()}) {
        if (node) nodes.push_back(node);
    }
    for (Node* node : levelPanel()) nodes.push_back(node);
    return nodes;
}

// Everything that appears for a level-up and is hidden again by the tap. closeLevelPanel relies on
// the list being complete, since a node missing from it would stay on the page over the rewards.
std::vector<Node*> CCBPageBattleVictory::levelPanel() const {
    std::vector<Node*> nodes;
    for (Node* node :
         std::initializer_list<Node*>{m_chatLine.get(), m_leadOldLabel.get(), m_leadDeltaLabel.get(), m_leadLabel.get(),
                                      m_heroOldnumLabel.get(), m_heroDeltanumLabel.get(), m_arrow2.get(), m_arrow.get(),
                                      m_heroNumLabel.get(), m_powerNumLabel.get(), m_powerLabel.get()}) {
        if (node) nodes.push_back(node);
    }
    return nodes;
}

// --- the record ---------------------------------------------------------------------------------------

void CCBPageBattleVictory::prepare(const PageData& data) {
    // The order matters. The record comes first because fitBoard needs the levels gained and the
    // number of rewards; the bar is made before setAllChildVisible so that it is hidden with the
    // rest; addInfo comes last because it starts the actions that show the nodes again. Without a
    // record the problem is logged and the show runs on the fields' initial values.
    PageBase::prepare(data);
    const auto* record = data.get<engine::RefPtr<BattleModel>>();
    if (record && *record) {
        readRecord(**record);
    } else {
        engine::logMissing("[CCBPageBattleVictory] shown without a battle record");
    }
    fitBoard();
    makeBar();
    if (Node* line = m_fightWinLine.get()) line->setVisible(false);
    setAllChildVisible(false);
    addInfo();
}

void CCBPageBattleVictory::readRecord(const BattleModel& record) {
    // The rating is held to 0..kStars because it sets both which star tags drop and how long the
    // gains wait.
    m_star = std::clamp(record.getStar(), 0, kStars);
    m_expDelta = record.getExpDelta();
    m_levelsGained = std::max(0, record.getLevelDelta());
    m_cashDelta = record.getCashDelta();
    m_leadOld = record.getLeadOld();
    m_itemOld = record.getItemOld();
    m_expOld = record.getExpOld();
    // Null rewards are dropped here, so the size of m_rewards can decide the layout and
    // objectReset can dereference an entry once its index is checked.
    for (const auto& reward : record.getRewards())
        if (reward) m_rewards.push_back(reward);
}

void CCBPageBattleVictory::makeBar() {
    // The player data already hold the values after the fight.
    const int start = VictoryBarRun::percentOf(m_expOld, PNUserData::getInstance()->getNextExp());
    // Set up before the check for the bar's picture: even without a picture runbar goes on
    // ticking, and level-ups are still shown.
    m_barRun = VictoryBarRun(start, m_levelsGained);
    auto* line = dynamic_cast<engine::Sprite*>(m_experienceLine.get());
    if (!line) {
        engine::logMissing("[CCBPageBattleVictory] no picture for the experience bar");
        return;
    }
    m_bar = PNCCBUtil::createbar(line);
    setBarPercent(start);
}

void CCBPageBattleVictory::setBarPercent(int percent) {
    if (engine::ProgressTimer* bar = m_bar.get()) bar->setPercentage(static_cast<float>(percent));
}

// The reward divider is not among these nodes; prepare hides it separately and awardBeginAdd shows
// it when there are rewards.
void CCBPageBattleVictory::setAllChildVisible(bool visible) {
    for (Node* node : members()) node->setVisible(visible);
    if (engine::ProgressTimer* bar = m_bar.get()) bar->setVisible(visible);
    for (int tag = 1; tag <= kStars; ++tag)
        if (Node* star = getChildByTag(tag)) star->setVisible(visible);
}

// --- the opening show -----------------------------------------------------------------------------------

float CCBPageBattleVictory::offLeftX() const { return -(View::designWidth() - kPageWidth) / 2 - kOffEdge; }

float CCBPageBattleVictory::offRightX() const { return (View::designWidth() - kPageWidth) / 2 + kPageWidth + kOffEdge; }

// A row flies in as one: each piece starts a whole sweep off its own place, so the icon, its label and its
// value keep their spacing on the way instead of starting stacked at the edge.
float CCBPageBattleVictory::sweep() const { return offRightX() - offLeftX(); }

void CCBPageBattleVictory::SetLeftvisible(Node* node) {
    node->setVisible(true);
    node->setPositionX(layoutPlace(node).x - sweep());
}

void CCBPageBattleVictory::SetRightvisible(Node* node) {
    node->setVisible(true);
    node->setPositionX(layoutPlace(node).x + sweep());
}

void CCBPageBattleVictory::actionNodeSetVisible(Node* node) {
    if (node) node->setVisible(true);
}

// Waits, puts the node a sweep to one side, shows it and moves it to its remembered place; `then`
// receives the node after it has landed. Nothing is shown or moved during the wait. For a null
// node nothing happens and `then` is not called.
void CCBPageBattleVictory::flyIn(Node* node, Side side, float wait, engine::Callback<Node*> then) {
    if (!node) return;
    const Vec2 place = layoutPlace(node);
    // A second level-up may send the same node in while its first flight is still waiting or under
    // way; two sequences would pull it about and call `then` twice.
    node->stopAllActions();
    std::vector<engine::ActionInterval*> steps{
        DelayTime::create(wait),
        CallFuncN::create(side == Side::Left ? engine::Callback<Node*>(this, &CCBPageBattleVictory::SetLeftvisible)
                                             : engine::Callback<Node*>(this, &CCBPageBattleVictory::SetRightvisible)),
        engine::MoveTo::create(kFlyTime, place)};
    if (then) steps.push_back(CallFuncN::create(std::move(then)));
    node->runAction(Sequence::create(steps));
}

// Gives the tags of the stars to drop with their waits. Each two points of rating drop one even
// tag, and an odd rating ends with its own odd tag. Rating 5 gives tag 2 after 0.45 s, tag 4 after
// 0.6 s and tag 5 after 0.75 s; rating 1 gives tag 1 at once; rating 0 gives an empty list.
std::vector<std::pair<int, float>> CCBPageBattleVictory::droppingStars(int star) {
    std::vector<std::pair<int, float>> drops;
    const bool odd = star % 2 == 1;
    for (int i = 1; i <= std::min(star, kLastStarTag); ++i) {
        const bool halfAtTheEnd = odd && i == star;
        if (i % 2 != 0 && !halfAtTheEnd) continue;
        const int pair = i / 2;
        // The pair number sets the beat and a closing odd star comes one beat later: for rating 3,
        // tag 2 waits 0.15 × 3 = 0.45 s and tag 3 waits 0.15 × 4 = 0.6 s.
        const float wait = star < kStarsAtOnceBelow ? 0.f : kStarBeat * float(pair + 2 + (halfAtTheEnd ? 1 : 0));
        drops.emplace_back(i, wait);
    }
    return drops;
}

void CCBPageBattleVictory::dropStars() {
    // Every star is raised, enlarged and hidden first, including those that will not drop; only
    // the tags from droppingStars are shown again.
    for (int tag = 1; tag <= kStars; ++tag) {
        Node* star = getChildByTag(tag);
        if (!star) continue;
        const Vec2 place = layoutPlace(star);
        reorderChild(star, kStarZ);
        star->setPosition(place + Vec2(0, kStarRise));
        star->setScale(kStarStartScale);
        star->setVisible(false);
    }
    for (auto [tag, wait] : droppingStars(m_star)) {
        Node* star = getChildByTag(tag);
        if (!star) continue;
        auto* land = engine::Spawn::create(engine::ScaleTo::create(kStarDrop, 1.0f),
                                           engine::MoveTo::create(kStarDrop, layoutPlace(star)));
        // The star becomes visible only after its wait, so it is not seen hanging enlarged above
        // its place; sound and shake come on landing.
        star->runAction(Sequence::create(DelayTime::create(wait), engine::Show::create(),
                                         engine::Ease::exponentialOut(land),
                                         CallFuncN::create({this, &CCBPageBattleVictory::screenShock})));
    }
}

void CCBPageBattleVictory::screenShock(Node*) {
    QxAudioManager::playEffect(kStarSound);
    View::backGroundNodeAction();
}

// Every wait grows with the rating, leaving the stars time to fall first. With 5 stars the first
// row starts at 0.15 × 7 − 0.3 = 0.75 s, each later row 0.15 s after the one before, and the bar
// at 0.15 × 12 − 0.3 = 1.5 s.
void CCBPageBattleVictory::addInfo() {
    const int n = m_star;
    const auto d = [n](int k) { return kBeat * float(n + k) - kLead; };
    // The player data already hold the new level, so the levels gained are taken off to begin with
    // the level before the fight.
    setText(m_levelLabel.get(), std::to_string(PNUserData::getInstance()->getLv() - m_levelsGained));
    setText(m_cornLabel.get(), Lang::format(kGainFormat, 0));
    setText(m_reputationLabel.get(), Lang::format(kGainFormat, 0));
    dropStars();

    flyIn(m_awardExpLabel.get(), Side::Right, d(2));
    flyIn(m_awardExpSp.get(), Side::Right, d(2));
    flyIn(m_reputationLabel.get(), Side::Right, d(2), {this, &CCBPageBattleVictory::expBeginAdd});
    flyIn(m_awardCashLabel.get(), Side::Right, d(3));
    flyIn(m_awardCashSp.get(), Side::Right, d(3));
    flyIn(m_cornLabel.get(), Side::Right, d(3), {this, &CCBPageBattleVictory::cashBeginAdd});
    flyIn(m_lvIcon.get(), Side::Left, d(4));
    flyIn(m_levelLabel.get(), Side::Left, d(5));
    flyIn(m_barBg.get(), Side::Left, d(6));

    // Without a level-up the rewards are dealt half a second after the bar starts to run. With
    // one, awardSelector is called instead, and closing the panel with a tap deals them from
    // ccTouchEnded.
    const engine::Callback<> afterBar = m_levelsGained > 0
                                            ? engine::Callback<>(this, &CCBPageBattleVictory::awardSelector)
                                            : engine::Callback<>(this, &CCBPageBattleVictory::awardBeginAdd);
    runAction(Sequence::create(DelayTime::create(d(7)), CallFunc::create({this, &CCBPageBattleVictory::barBeginAdd}),
                               DelayTime::create(kAwardsAfterBar), CallFunc::create(afterBar)));
}

// Called when the label has landed. Despite its name, m_reputationLabel shows the experience
// gained, counted up from the "+0" set in addInfo.
void CCBPageBattleVictory::expBeginAdd(Node*) {
    if (engine::Label* label = m_reputationLabel.get())
        LabelNumberStepper::create(label, 0, m_expDelta, 0, kCountSteps, kGainFormat);
}

// Likewise, m_cornLabel shows the cash gained.
void CCBPageBattleVictory::cashBeginAdd(Node*) {
    if (engine::Label* label = m_cornLabel.get())
        LabelNumberStepper::create(label, 0, m_cashDelta, 0, kCountSteps, kGainFormat);
}

// --- the experience bar -------------------------------------------------------------------------------

void CCBPageBattleVictory::barBeginAdd() {
    if (engine::ProgressTimer* bar = m_bar.get()) bar->setVisible(true);
    // runbar is called every frame from here until it unschedules itself.
    schedule(&CCBPageBattleVictory::runbar);
}

void CCBPageBattleVictory::runbar(float) {
    const PNUserData* user = PNUserData::getInstance();
    // Measured against the player's present experience, which is where the bar has to come to rest
    // after any level-ups.
    const int target = VictoryBarRun::percentOf(user->getExp(), user->getNextExp());
    switch (m_barRun.tick(target)) {
        case VictoryBarRun::Tick::Stopped:
            unschedule(&CCBPageBattleVictory::runbar);
            break;
        case VictoryBarRun::Tick::LevelUp:
            showLevelUp();
            break;
        case VictoryBarRun::Tick::Running:
            break;
    }
    // Done for every outcome, the stop included, so the last percentage is drawn too.
    setBarPercent(m_barRun.percent());
}

// Called once for each level-up the bar reports, so it may run again while the previous panel is
// still flying in; the nodes it reuses have their earlier actions stopped.
void CCBPageBattleVictory::showLevelUp() {
    ++m_levelUpsShown;
    QxAudioManager::playEffect(kLevelUpSound);
    startFireworks();

    if (engine::Label* level = m_levelLabel.get()) {
        // Levels the bar has still to run are taken off: at final level 12 with one level left, it
        // reads 11.
        level->setString(std::to_string(PNUserData::getInstance()->getLv() - m_barRun.levelsLeft()));
        level->runAction(Sequence::create(engine::ScaleTo::create(kLevelPopTime, kLevelPop),
                                          engine::ScaleTo::create(kLevelPopTime, kLevelSettle)));
    }
    showLevelUpEffects();
    if (engine::Sprite* panel = m_chatLine.get()) {
        panel->stopAllActions();
        // The panel starts transparent and is faded in, but counts as visible from the Show action
        // on. isLevelPanelShown therefore answers true already during the fade.
        panel->setOpacity(0);
        panel->runAction(Sequence::create(DelayTime::create(kPanelWait), engine::Show::create(),
                                          engine::FadeTo::create(kPanelFade, 255)));
    }
    flyIn(m_powerLabel.get(), Side::Left, kPanelWait);
    flyIn(m_powerNumLabel.get(), Side::Right, kPanelWait);
    flyIn(m_leadLabel.get(), Side::Left, kLinesWait, {this, &CCBPageBattleVictory::showArrow});
    setText(m_leadOldLabel.get(), std::to_string(m_leadOld));
    flyIn(m_leadOldLabel.get(), Side::Right, kLinesWait);
    // Holds the total after the fight, not the difference, so the line reads old value, arrow, new
    // value.
    setText(m_leadDeltaLabel.get(), std::to_string(PNUserData::getInstance()->getTotalLead()));
    // The landing of this value drives the rest of the panel: it starts the heroes' line and, a
    // second later, the tip that lets the player tap. The wait runs on the label itself, so
    // closeLevelPanel cancels it with the label's other actions.
    flyIn(m_leadDeltaLabel.get(), Side::Right, kLinesWait,
          {this, [this](Node* node) {
               heroNum(node);
               node->runAction(Sequence::create(DelayTime::create(kTipAfterPanel),
                                                CallFuncN::create({this, &CCBPageBattleVictory::showTip})));
           }});
}

void CCBPageBattleVictory::showLevelUpEffects() {
    // A second level gained in one fight replaces the first one's letters and light.
    for (NodeRef& effect : m_levelUpEffects)
        if (Node* node = effect.get()) node->removeFromParent(true);
    m_levelUpEffects.clear();
    Node* anchor = getChildByTag(kEffectAnchorTag);
    // Without the anchor node the effects stand at the design centre.
    const Vec2 at = anchor ? anchor->getPosition() : View::designCenter();
    PNLabelRun* letters = PNLabelRun::create(kLevelLetters, kLevelLetterFirst, kLevelLetterCount, kLevelLetterJump);
    // The light and the burst are started by the letters' own actions, so without letters neither
    // of them appears.
    if (!letters) return;
    letters->setPosition(at);
    addChild(letters, kEffectZ);
    // Being in this list is what gets a node removed at the next level-up; anything added to the
    // show here has to be entered too.
    m_levelUpEffects.emplace_back(letters);
    // The letters carry their own timing, so that their burst goes with them when replaced.
    letters->runAction(Sequence::create(DelayTime::create(kLettersWait),
                                        CallFunc::create({this, &CCBPageBattleVictory::upLevelAction}),
                                        CallFunc::create({this, &CCBPageBattleVictory::playSurprise})));
}

// The letters are picked out by type, because the same list also holds the light and the burst.
void CCBPageBattleVictory::upLevelAction() {
    for (NodeRef& effect : m_levelUpEffects)
        if (auto* letters = dynamic_cast<PNLabelRun*>(effect.get())) letters->statRunAction();
}

void CCBPageBattleVictory::playSurprise() {
    Node* anchor = getChildByTag(kEffectAnchorTag);
    const Vec2 at = anchor ? anchor->getPosition() : View::designCenter();
    engine::Sprite* light = engine::Sprite::create(kLight);
    light->setPosition(at);
    // 20 degrees every 0.5 s makes a full turn in 9 s, repeated until the sprite is removed.
    light->runAction(engine::RepeatForever::create(engine::RotateBy::create(kLightTurnTime, kLightTurn)));
    addChild(light, kLightZ);
    m_levelUpEffects.emplace_back(light);

    engine::Sprite* burst = engine::Sprite::create(kSurprise);
    // Anchored at its foot, the burst grows upwards from a point 25 below the letters' anchor
    // instead of spreading both ways.
    burst->setAnchorPoint({0.5f, 0});
    burst->setPosition(at - Vec2(0, kSurpriseDrop));
    burst->setScale(kSurpriseStart);
    burst->setVisible(false);
    // Grows from 0.1 to 1.3 in 0.2 s and then settles to 1.0 in 0.1 s.
    burst->runAction(Sequence::create(
        engine::Show::create(), engine::Ease::exponentialOut(engine::ScaleTo::create(kSurpriseGrowTime, kSurpriseGrow)),
        engine::Ease::exponentialIn(engine::ScaleTo::create(kSurpriseSettleTime, 1.0f))));
    addChild(burst);
    m_levelUpEffects.emplace_back(burst);
}

void CCBPageBattleVictory::showArrow(Node*) { actionNodeSetVisible(m_arrow.get()); }

void CCBPageBattleVictory::showArrow2(Node*) { actionNodeSetVisible(m_arrow2.get()); }

void CCBPageBattleVictory::heroNum(Node*) {
    // The level the panel is showing at this moment, which is below the final one while the bar
    // has levels left.
    const int levelShown = PNUserData::getInstance()->getLv() - m_barRun.levelsLeft();
    const int positions = PNUserData::getInstance()->getPosition(levelShown);
    // The number is compared with the one before the fight; when it is the same, the heroes' line
    // stays hidden.
    if (m_itemOld == positions) return;
    flyIn(m_heroNumLabel.get(), Side::Left, kHeroLineWait, {this, &CCBPageBattleVictory::showArrow2});
    setText(m_heroOldnumLabel.get(), std::to_string(m_itemOld));
    flyIn(m_heroOldnumLabel.get(), Side::Right, kLinesWait);
    setText(m_heroDeltanumLabel.get(), std::to_string(positions));
    flyIn(m_heroDeltanumLabel.get(), Side::Right, kLinesWait);
}

// Only the panel's picture is asked; the lines on it may still be on their way in.
bool CCBPageBattleVictory::isLevelPanelShown() const {
    const engine::Sprite* panel = m_chatLine.get();
    return panel && panel->isVisible();
}

void CCBPageBattleVictory::closeLevelPanel() {
    for (Node* node : levelPanel()) {
        // Stopping comes before hiding: a fly-in still waiting would otherwise make its node
        // visible again after the panel has closed.
        node->stopAllActions();
        node->setVisible(false);
    }
}

// --- fireworks ----------------------------------------------------------------------------------------

void CCBPageBattleVictory::startFireworks() {
    // Made at the first level-up and kept; later ones only start the same node again.
    if (!m_fireworks) {
        Fireworks* fireworks = Fireworks::create(kFireworks);
        // Anywhere on the screen, which is wider or taller than the page on some devices.
        fireworks->setPosition(View::sceneOriginInPage());
        addChild(fireworks, kFireworksZ);
        m_fireworks = fireworks;
    }
    m_fireworks->start();
}

// --- rewards --------------------------------------------------------------------------------------------

Vec2 CCBPageBattleVictory::cardPosition(int index, int count, float lineTop) {
    constexpr float kMiddle = kPageWidth / 2;
    const int row = index / kCardsPerRow;
    const float y = lineTop - kFirstRowDrop - kRowHeight * float(row);
    float x = kMiddle;
    switch (count) {
        case 1:
            break;
        case 2:
            // With two rewards the first stands on the right.
            x = index == 0 ? kMiddle + 60 : kMiddle - 60;
            break;
        case 3:
            x = kMiddle + 120 * float(index - 1);
            break;
        case 4: {
            constexpr float kFour[] = {-120, -40, 40, 120};
            // The clamp keeps the lookup inside the four entries whatever index is passed.
            x = kMiddle + kFour[std::clamp(index, 0, 3)];
            break;
        }
        default:
            x = kMiddle + 90 * float(index % kCardsPerRow) - 180;
            break;
    }
    return {x, y};
}

// Rewards hang from the divider's present position, so moving the divider moves them; heads
// already dealt keep the point they were given.
Vec2 CCBPageBattleVictory::cardPosition(int index) const {
    const engine::Sprite* line = m_fightWinLine.get();
    const float lineTop = line ? line->getPositionY() + line->getContentSize().height * line->getScaleY() : 0;
    return cardPosition(index, static_cast<int>(m_rewards.size()), lineTop);
}

void CCBPageBattleVictory::awardBeginAdd() {
    if (m_cardsDealt) return;  // a later level-up's panel closes onto the rewards already shown
    // Set before fitBoard, which reads the flag to leave the level-up panel out of the board's
    // height.
    m_cardsDealt = true;
    fitBoard();
    if (m_rewards.empty()) {
        // With rewards, the tip is left to the closing callback of each head; with none, nobody
        // else would call it on this path.
        showTip();
    } else {
        if (Node* line = m_fightWinLine.get()) line->setVisible(true);
        for (int i = 0; i < static_cast<int>(m_rewards.size()); ++i) {
            CCBUnitHead* head = drawCard(kCardEvery * float(i), cardPosition(i));
            if (!head) continue;
            // The tag is how objectReset finds the reward again. A head that fails to load is
            // skipped without shifting the numbers of the others.
            head->setTag(kFirstCardTag + i);
            addChild(head);
        }
    }
    // The last of n heads has finished turning at 0.2 × n seconds and this comes one step later:
    // with 3 rewards at 0.8 s, when the third turned fully at 0.6 s.
    scheduleOnce(&CCBPageBattleVictory::movieCompleteSelector, float(m_rewards.size() + 1) * kCardEvery);
}

// Builds a head without its icon and gives it a turn in two quarters, with the icon put on between
// them. Returns null when the head cannot be loaded; the caller sets the tag and adds it to the
// page.
CCBUnitHead* CCBPageBattleVictory::drawCard(float delay, Vec2 point) {
    CCBUnitHead* head = CCBUnitHead::loadFromCCB();
    if (!head) return nullptr;
    head->addIconNone();
    head->setScale(kCardScale);
    head->setPosition(point);
    head->runAction(Sequence::create(DelayTime::create(delay), engine::OrbitY::create(kCardQuarter, 0, 90),
                                     CallFuncN::create({this, &CCBPageBattleVictory::objectReset}),
                                     engine::OrbitY::create(kCardQuarter, 90, 90), DelayTime::create(kCardRest),
                                     CallFuncN::create({this, &CCBPageBattleVictory::displayTip})));
    return head;
}

// Runs halfway through the turn, when the head is edge-on and the change of picture cannot be
// seen. A node that is no head, or whose tag matches no reward, gets only the sound.
void CCBPageBattleVictory::objectReset(Node* node) {
    QxAudioManager::playEffect(kCardSound);
    auto* head = dynamic_cast<CCBUnitHead*>(node);
    const int index = node ? node->getTag() - kFirstCardTag : -1;
    if (!head || index < 0 || index >= static_cast<int>(m_rewards.size())) return;
    const PNgetAwardInfo& reward = *m_rewards[static_cast<std::size_t>(index)];
    const int id = reward.confId;
    // An id without an object entry is a hero or a fragment. For a fragment the star is the
    // hundreds of its distance from the patch tag: 512 above it gives 512 / 100 = 5.
    if (const ObjectConfig* object = ObjectConfig::getByTag(id); !object) {
        // Hero fragments carry the hero's star in their id.
        if (id > ObjectConfig::getPatchTag())
            head->addIcon(id, (id - ObjectConfig::getPatchTag()) / 100);
        else
            head->addIcon(id);
    } else if (const TreasureConfig* treasure = TreasureConfig::getByTag(id)) {
        // Reached only for ids that have both an object and a treasure entry; the treasure's icon
        // and star then take precedence.
        head->addIcon(treasure->getIcon(), treasure->star);
    } else {
        head->addIcon(object->getIcon(), object->star);
        // The rim is one below the skill, so skill 3 gets rim 2 and skill 1 gets none.
        if (ObjectConfig::getTypeByTag(id) == kNirvanaType && reward.skill > 1) head->addNirvanaRim(reward.skill - 1);
    }
    // The second quarter turn shows the head from behind; mirrored once more, it reads right.
    head->setScaleX(-head->getScaleX());
}

// --- the tip and the tap --------------------------------------------------------------------------------

void CCBPageBattleVictory::showTip(Node*) {
    engine::Label* tip = m_tipLabel.get();
    if (!tip) return;
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(getPageTouchPriority());
    // Touches are switched on before the check for a running blink: a tap switches them off while
    // the tip blinks on, and the next call has to let the player tap again.
    setTouchEnabled(true);
    tip->setVisible(true);
    if (tip->getActionByTag(kBlinkTag)) return;  // each reward calls again; the blink goes on
    tip->setOpacity(255);
    engine::Action* blink = CCActionUtil::blinkAction(kBlinkTime);
    blink->setTag(kBlinkTag);
    tip->runAction(blink);
}

// Visibility alone would not do, since the tip stays visible after a tap; only with touches
// enabled is the page really waiting for one.
bool CCBPageBattleVictory::isTipShown() const {
    const engine::Label* tip = m_tipLabel.get();
    return tip && tip->isVisible() && isTouchEnabled();
}

// Claims the touch, as a one-by-one listener must to receive its end.
bool CCBPageBattleVictory::ccTouchBegan(engine::Touch*) { return true; }

void CCBPageBattleVictory::ccTouchEnded(engine::Touch*) {
    // One tap for each time the tip comes; the tip itself blinks on.
    setTouchEnabled(false);
    if (isLevelPanelShown()) {
        // With the panel open, a tap closes it and goes on to the rewards. If there are none, or
        // they were dealt before a later level-up, the page is left through viewBack.
        closeLevelPanel();
        if (!m_rewards.empty() && !m_cardsDealt)
            awardBeginAdd();
        else
            viewBack();
        return;
    }
    // Without a panel the tap leaves the page only when the player guide is complete; while it
    // runs, the tap does not go back.
    if (TutorialManager::playerGuideComplete()) View::back();
}

// Does nothing, so touches stay enabled and the player can simply tap again.
void CCBPageBattleVictory::ccTouchCancelled(engine::Touch*) {}

// --- leaving --------------------------------------------------------------------------------------------

void CCBPageBattleVictory::showBars() {
    if (CCBMenuPanel* menu = View::menuPanel()) menu->setVisible(true);
    if (CCBUnitPageTitle* title = m_title.get()) {
        // onCCBLoaded hid the button in two ways, through the title and on the button itself, so
        // both have to be undone.
        if (CCBUnitButton* back = title->getLeftBtn()) back->setVisible(true);
        title->showLeftBtn();
    }
}

// Shows the bars and makes the announcements but does not leave; the page stays until the player
// taps, so colorPopup's answer is not needed.
void CCBPageBattleVictory::movieCompleteSelector(float) {
    unschedule(&CCBPageBattleVictory::movieCompleteSelector);
    showBars();
    colorPopup();
}

void CCBPageBattleVictory::viewBack() {
    showBars();
    const bool nothingShown = colorPopup();
    // The page stays only when colorPopup answers false while the guide is still running, as on
    // the first call then, when the guide has just been told of the battle's end. If the
    // announcements were already made, colorPopup answers true and the page closes.
    if (nothingShown || TutorialManager::playerGuideComplete()) View::back();
}

bool CCBPageBattleVictory::colorPopup() {
    // The announcements come once, whichever way the page closes.
    if (m_announced) return true;
    // Set before anything is posted, so a call that comes back here from a listener does not
    // announce twice.
    m_announced = true;
    Event::post(kShowButtons);
    // During the guide its event takes the place of the feature popups, and false tells viewBack
    // not to close the page.
    if (!TutorialManager::playerGuideComplete()) {
        Event::post(kGuideBattleDone);
        return false;
    }
    return VictoryFeaturePopups::show(m_levelsGained);
}

// --- the gallery's sample -------------------------------------------------------------------------------

namespace {

constexpr int kSampleExpGain = 260;
constexpr int kSampleCashGain = 2400;
constexpr int kSampleStars = 5;
constexpr int kSampleExpPerLevel = 100;
constexpr int kSampleEquipment = 411;
constexpr int kSampleTreasure = 2305;
constexpr int kSampleFirstId = 990001;
// Counted in frames: 1200 at 60 a second is 20 s of show.
constexpr int kSampleLongestShow = 1200;
/// 255 × (1 − 0.4 / 0.7): a second before the blink is bright again.
constexpr int kTipOpacityBeforeBright = 109;
constexpr double kFrame = 1 / 60.0;

Json::Value sampleItem(int confId, int number) {
    Json::Value item;
    item["confId"] = confId;
    item["number"] = number;
    return item;
}

/// A campaign win that raises the player one level, onto a level that opens nothing, with an
/// equipment piece, three kinds of items and a treasure.
Json::Value sampleReply() {
    const PNUserData* user = PNUserData::getInstance();
    int level = user->getLv() + 1;
    while (VictoryFeaturePopups::featureAt(level) || VictoryFeaturePopups::opensTurntable(level)) ++level;
    Json::Value reply;
    // A fight without steps: it is over at once, and its rating counts.
    reply["fightInfo"]["isWin"] = true;
    reply["fightInfo"]["process"] = Json::Value(Json::arrayValue);
    reply["star"] = kSampleStars;
    reply["userInfo"]["level"] = level;
    // Two fifths of the level's need, whatever the level: at level 10 this is 400 of 1000, so the
    // bar comes to rest at 40 percent.
    reply["userInfo"]["exp"] = kSampleExpPerLevel * level * 2 / 5;
    reply["userInfo"]["maxExp"] = kSampleExpPerLevel * level;
    // Two more than now, so that the panel's old and new lead differ.
    reply["userInfo"]["lead"] = user->getTotalLead() + 2;
    Json::Value& award = reply["awardInfo"];
    award["exp"] = kSampleExpGain;
    award["cash"] = kSampleCashGain;
    award["equipmentInfo"][0]["eId"] = kSampleFirstId;
    award["equipmentInfo"][0]["confId"] = kSampleEquipment;
    award["equipmentInfo"][0]["level"] = 1;
    award["change"].append(sampleItem(1102, 2));
    award["change"].append(sampleItem(1401, 1));
    award["change"].append(sampleItem(1600, 1));
    award["treasure"][0]["eId"] = kSampleFirstId + 1;
    award["treasure"][0]["confId"] = kSampleTreasure;
    return reply;
}

/// Steps frames until `done` holds or the longest show has passed.
template <class Done>
void playUntil(Done done) {
    // Runs the frames at once, without waiting in real time. The condition is tested before each
    // frame, so one that already holds costs none; when the limit is reached it returns without
    // telling the caller.
    for (int i = 0; i < kSampleLongestShow && !done(); ++i) engine::Director::get().frame(kFrame);
}

}  // namespace

PageBase* CCBPageBattleVictory::gallerySample() {
    const Json::Value reply = sampleReply();
    // Made ahead of the record and the page. If the page cannot be shown it is taken back here;
    // otherwise the page holds it as a child.
    engine::RefPtr<SampleFightTakenBack> before = SampleFightTakenBack::before();
    engine::RefPtr<BattleModel> record = BattleModel::createWithValue(BattleTypes::kCampaign, reply);
    auto* page = dynamic_cast<CCBPageBattleVictory*>(View::toPage(kPageId, PageData(record)));
    if (!page) {
        before->takeBack();
        return nullptr;
    }
    page->addChild(before.get());
    // The picture is of the show's end: the level-up panel has been seen and closed with a tap,
    // and the rewards have turned over.
    engine::RefPtr<CCBPageBattleVictory> keep(page);
    // Stops at the first tip: the level-up panel's if there is one, otherwise the one that comes
    // with the rewards.
    playUntil([&] { return page->isTipShown(); });
    // The handler does not look at its touch, so null will do for a simulated tap.
    if (page->isLevelPanelShown()) page->ccTouchEnded(nullptr);
    // Both conditions are needed: m_announced tells that the dealing has run its course, and the
    // tip that the page is waiting for a tap again.
    playUntil([&] { return page->m_announced && page->isTipShown(); });
    // The gallery takes its picture a second later: stop where the blinking tip will then be at
    // its brightest, 0.4 s into its fading out.
    if (engine::Label* tip = page->m_tipLabel.get()) {
        int before = tip->getOpacity();
        // The opacity passes 109 in both directions of the blink, so each frame is compared with
        // the one before and only a falling value counts.
        playUntil([&] {
            const int now = tip->getOpacity();
            const bool fadingOut = now < before;
            before = now;
            return fadingOut && now <= kTipOpacityBeforeBright;
        });
    }
    return page;
}
