/*
 * Runs the card-by-card show of a draw's rewards. start() puts the first card into a movie on the
 * top layer; when the movie calls receiveMovieSelector(), the cover's taps are routed to the show.
 * Each tap advances m_index, and showNext() swaps the card, or the show ends through the last-tap
 * callback or close(). The movie and current card are held weakly, while the movie's callbacks
 * hold the show, so removing the movie can release this object.
 */
#include "Pages/Market/RecruitCardShow.h"

#include "Conf/ObjectConfig.h"
#include "Panels/CCBMenuPanel.h"
#include "Tutorial/TutorialManager.h"
#include "Units/CCBUnitButton.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "frame/Event.h"
#include "frame/Lang.h"
#include "frame/QxAudioManager.h"
#include "frame/QxTopLayer.h"
#include "frame/SceneCover.h"
#include "frame/View.h"

namespace {

constexpr const char* kRecruitEvent = "tutorialRecruitComplete";
constexpr const char* kClickSound = "sound/music_click.wav";
constexpr const char* kShinePicture = "p01_common/cardanimation.png";
constexpr float kFlySeconds = 0.5f;
constexpr float kFlyScale = 0.2f;
constexpr float kFlyStart = 0.8f;
constexpr float kShineSeconds = 0.25f;
constexpr float kShineDefaultDelay = 0.2f;
constexpr int kShineZ = 20;

}  // namespace

bool RecruitCardShow::start(std::vector<int> rewards, int level) {
    m_rewards = std::move(rewards);
    m_level = level;
    m_index = 0;
    // The first card is the plain reward at the reward level; the rims come with the cards after it.
    CCBUnitCard* card = m_rewards.empty() ? nullptr : CCBUnitCard::loadHeroFromCCB(m_rewards[0], false, true);
    // An empty list and a first card that fails to load both end here, before any movie exists, so
    // the caller has nothing to close.
    if (!card) return false;
    card->addLevel(m_level);
    m_currentCard = card;
    ReceiveMovie* movie = ReceiveMovie::createWithBtnSelector(
        card, receiveLabelText(), Lang::btnConfirm(),
        engine::Callback<engine::Node*>(this, &RecruitCardShow::receiveMovie_btnSelector).hold(),
        engine::Callback<engine::Node*>(this, &RecruitCardShow::receiveMovieSelector).hold(), false);
    if (!movie) return false;
    m_movie = movie;
    QxTopLayer::getInstance()->addChild(movie);
    return true;
}

std::string RecruitCardShow::receiveLabelText() const {
    // An index past the end falls back to id 0, and an id without a record gives an empty name.
    const int id = m_index < static_cast<int>(m_rewards.size()) ? m_rewards[m_index] : 0;
    // A hero's name is in the hero table (or its language bundle, when it has one).
    const ObjectConfig* record = ObjectConfig::getByTag(id);
    return Lang::getString("common", "receive") + " " + Lang::format("%s x 1", record ? record->getName() : "");
}

// Builds a new card on each call, so the card on show and its flying copy are separate nodes.
// Returns null for an index outside the list or a card that cannot be loaded.
CCBUnitCard* RecruitCardShow::rewardCard(int index) const {
    if (index < 0 || index >= static_cast<int>(m_rewards.size())) return nullptr;
    const int id = m_rewards[index];
    CCBUnitCard* card = CCBUnitCard::loadHeroFromCCB(id, false, true);
    if (!card) return nullptr;
    // This rim does not replace the level: an id above the patch tag that is not handled as a soul
    // below gets both.
    if (id > ObjectConfig::getPatchTag()) card->addRim(kPatchRim, false);
    if (m_soulRims && id == kPurpleSoul) {
        card->addRim(CCBUnitCard::kPurpleSoulRim, false);
    } else if (m_soulRims && id == kGoldSoul) {
        card->addRim(CCBUnitCard::kGoldSoulRim, false);
    } else {
        card->addLevel(m_level);
    }
    return card;
}

// The two prompts exclude each other: the alert label shows while cards remain, the return label
// on the last card if it is enabled.
void RecruitCardShow::showPrompts(bool last) {
    ReceiveMovie* movie = m_movie.get();
    if (!movie) return;
    if (engine::Label* alert = movie->getAlertLabel()) alert->setVisible(!last);
    if (engine::Label* back = movie->getreturnLabel()) back->setVisible(last && m_returnPrompt);
}

void RecruitCardShow::takeTaps() {
    if (ReceiveMovie* movie = m_movie.get())
        if (SceneCover* cover = movie->getSceneCover())
            cover->setSelector(
                engine::Callback<engine::Node*>(this, &RecruitCardShow::receiveMovie_sceneCoverSelector).hold());
}

void RecruitCardShow::receiveMovieSelector(engine::Node*) {
    ReceiveMovie* movie = m_movie.get();
    if (!movie) return;
    if (CCBUnitButton* button = movie->getBtn()) button->setVisible(false);
    // With a single reward the first card is already the last, so the return prompt appears at
    // once.
    showPrompts(m_rewards.size() <= 1);
    takeTaps();
    playCardAnimation(0, 0);
}

void RecruitCardShow::receiveMovie_sceneCoverSelector(engine::Node*) {
    engine::RefPtr<RecruitCardShow> keep(this);  // closing drops the movie's hold on the show
    QxAudioManager::playEffect(kClickSound);
    while (engine::Node* shine = QxTopLayer::getInstance()->getChildByTag(kShineTag)) shine->removeFromParent(true);
    // The index moves before anything else is decided. With three rewards, taps one and two give 1
    // and 2 and show the next card; the third gives 3 and ends the show.
    ++m_index;
    if (!m_oneTapEnds && m_index < static_cast<int>(m_rewards.size())) return showNext();
    // With a callback set, neither the flight nor close() runs here, so the movie stays up until
    // the callback has it closed.
    if (m_lastTap) {
        m_lastTap();
        return;
    }
    // m_index is already one ahead, so going back 1 names the card still on screen.
    careAction(true, 1);
    close();
}

void RecruitCardShow::showNext() {
    CCBUnitCard* old = m_currentCard.get();
    CCBUnitCard* next = rewardCard(m_index);
    if (!next || !old || !old->getParent()) return;
    // The new card takes over the old one's place, scale and draw order, so these must be read
    // before the old card is removed.
    next->setPosition(old->getPosition());
    next->setScale(old->getScale());
    next->setTag(m_index);
    old->getParent()->addChild(next, old->getLocalZOrder());
    // This must precede the removal: the flight starts from the old card's position, which is
    // found through its parent.
    careAction(false, 1);
    old->removeFromParent(true);
    m_currentCard = next;
    if (ReceiveMovie* movie = m_movie.get())
        if (engine::Label* caption = movie->getLabel()) caption->setString(receiveLabelText());
    showPrompts(m_index + 1 >= static_cast<int>(m_rewards.size()));
    playCardAnimation(0, 0);
}

void RecruitCardShow::receiveMovie_btnSelector(engine::Node*) {
    // close() removes the movie and with it the callbacks holding the show, so this reference
    // keeps the object valid until the handler returns.
    engine::RefPtr<RecruitCardShow> keep(this);
    // No tap has advanced the index here, so 0 means the card shown.
    careAction(true, 0);
    close();
}

void RecruitCardShow::close() {
    if (ReceiveMovie* movie = m_movie.get()) movie->removeFromParent(true);
    m_movie = nullptr;
    // The event goes out only while the player guide is still running.
    if (!TutorialManager::playerGuideComplete()) Event::post(kRecruitEvent);
}

void RecruitCardShow::careAction(bool onScene, int back) {
    CCBUnitCard* current = m_currentCard.get();
    CCBUnitCard* copy = rewardCard(m_index - back);
    if (!current || !copy || !current->getParent()) return;
    // The copy gets a different parent from the card's, so the position goes through world space
    // to start at the same point on screen.
    const engine::Vec2 at = current->getParent()->convertToWorldSpace(current->getPosition());
    copy->setScale(kFlyStart);
    engine::Node* parent = onScene ? static_cast<engine::Node*>(View::scene()) : QxTopLayer::getInstance();
    if (!parent) return;
    copy->setPosition(parent->convertToNodeSpace(at));
    parent->addChild(copy, onScene ? kFlyZ : 0);
    // Without a menu panel or heroes button the target stays the start point, and the copy shrinks
    // in place.
    engine::Vec2 target = copy->getPosition();
    if (CCBMenuPanel* menu = View::menuPanel()) {
        if (CCBUnitButton* heroes = menu->getPageBtn(kHeroesPage); heroes && heroes->getParent())
            target = parent->convertToNodeSpace(heroes->getParent()->convertToWorldSpace(heroes->getPosition()));
    }
    // Move and shrink run together for half a second, from scale 0.8 to 0.2; then the copy removes
    // itself, so nobody has to track it.
    copy->runAction(engine::Sequence::create({engine::Spawn::create({engine::MoveTo::create(kFlySeconds, target),
                                                                     engine::ScaleTo::create(kFlySeconds, kFlyScale)}),
                                              engine::RemoveSelf::create()}));
}

void RecruitCardShow::playCardAnimation(int back, float delay) {
    const int index = m_index - back;
    if (index < 0 || index >= static_cast<int>(m_rewards.size())) return;
    const ObjectConfig* config = ObjectConfig::getByTag(m_rewards[index]);
    CCBUnitCard* card = m_currentCard.get();
    // The limit itself is excluded: three stars give no light, four do.
    if (!config || config->star <= kShineStar || !card) return;
    engine::Sprite* shine = engine::Sprite::create(kShinePicture);
    const engine::Size size = card->getContentSize();
    // Scales the picture to the card's height; the check avoids dividing by zero for an empty
    // picture.
    if (shine->getContentSize().height > 0) shine->setScale(size.height / shine->getContentSize().height);
    shine->setPosition({size.width / 2, size.height / 2});
    shine->setVisible(false);
    card->addChild(shine, kShineZ, kShineTag);
    // The light stays hidden during the delay, where 0 stands for the default 0.2 seconds. It then
    // moves left by three quarters of the width less 10, so 140 on a card 200 wide, and removes
    // itself.
    engine::Action* action = engine::Sequence::create(
        {engine::DelayTime::create(delay == 0 ? kShineDefaultDelay : delay), engine::Show::create(),
         engine::MoveBy::create(kShineSeconds, {-0.75f * size.width + 10, 0}), engine::RemoveSelf::create()});
    action->setTag(kShineTag);
    shine->runAction(action);
}
