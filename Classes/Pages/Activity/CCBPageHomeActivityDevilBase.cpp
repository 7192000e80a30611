/*
 * Builds a boss screen from layout nodes held through weak pointers and keeps it current from
 * server replies. A subclass calls setUpSharedView once the layout is bound; that spreads the
 * column, sends the first detail request and fills the view from the detail already stored, so
 * there is something to show before the reply. Replies pass through detailReplied to the
 * subclass's handler, which refreshes health and ranking and calls drawHpBar. The card in
 * m_devilCard is the target of attackAnimation, whose hit sets off spark and shake; onExit gives
 * back the sprite sheet that spark loaded.
 */
#include "Pages/Activity/CCBPageHomeActivityDevilBase.h"

#include <algorithm>
#include <vector>

#include "Conf/HeroConfig.h"
#include "Data/DevilModel.h"
#include "Data/DevilRankModel.h"
#include "Data/PNHeroDescInfo.h"
#include "engine/Actions.h"
#include "engine/Animation.h"
#include "engine/MemberBinder.h"
#include "engine/Time.h"
#include "frame/Display.h"
#include "frame/FileUtil.h"
#include "frame/Lang.h"
#include "frame/View.h"
#include "frame/WkUtils.h"
#include "net/Server.h"

namespace {
constexpr const char* kDevilBundle = "997";
constexpr const char* kHpBack = "p10_home/devil_hpbg.png";
constexpr const char* kHpBar = "p10_home/devil_hpbar.png";
/// The health bar keeps this far from the screen's edges, inside the gold frame.
constexpr float kHpMargin = 14.0f;
constexpr const char* kSparkSheet = "collision.plist";
constexpr const char* kSparkPoint = "p01_common/onePoint.png";
constexpr const char* kSparkFrames = "collision";
constexpr int kSparkFirst = 1;
constexpr int kSparkCount = 5;
constexpr float kSparkDelay = 0.05f;
constexpr int kDevilRim = 6;
constexpr float kFrameInset = 30.0f;
// These depths form one order: an attacker is raised to 100 when it hits, its spark lies at 101,
// the frame at 120 and the health bar at 130, so the show stays under the frame and the bar over
// it.
constexpr int kFrameZ = 120;
constexpr int kHpZ = 130;
constexpr float kBlinkTime = 0.5f;
constexpr float kAttackScale = 0.5f;
constexpr float kAttackMidScale = 0.8f;
constexpr float kAttackStep = 0.1f;
constexpr float kAttackTurn = 30.0f;
constexpr float kAttackLift = 35.0f;
constexpr int kHitZ = 100;
constexpr float kFadeTime = 0.5f;
constexpr float kShakeRise = 30.0f;
constexpr float kShakeStep = 0.1f;
constexpr float kShakeHalf = 0.05f;
constexpr float kShakeLeft = -60.0f;
constexpr float kShakeRight = 30.0f;
constexpr int kShakes = 2;
constexpr float kPageHeight = 800.0f;

struct Band {
    float bottom;
    float height;
    float added = 0;
};

/// What each band gains when `room` is poured into the narrowest ones first: they rise to one level
/// and the wider ones keep their height.
void pourInto(std::vector<Band>& bands, float room) {
    std::vector<float> heights;
    for (const Band& band : bands) heights.push_back(band.height);
    std::sort(heights.begin(), heights.end());
    float level = 0;
    float filled = 0;
    // Tries the k narrowest bands at a time: the level is what they would share if they took all
    // the room, and it holds once it does not pass the next band. Heights 10, 50 and 100 with room
    // 60 give 70 for k = 1, which is above 50, then (60 + 60) / 2 = 60 for k = 2, so the gains are
    // 50, 10 and 0.
    for (std::size_t k = 1; k <= heights.size(); ++k) {
        filled += heights[k - 1];
        level = (room + filled) / static_cast<float>(k);
        if (k == heights.size() || level <= heights[k]) break;
    }
    for (Band& band : bands) band.added = std::max(0.0f, level - band.height);
}
}  // namespace

CCBPageHomeActivityDevilBase::CCBPageHomeActivityDevilBase(int pageTag) : PageBase(pageTag) {
    m_withInfoPanel = false;
    m_withMenuPanel = false;
}

void CCBPageHomeActivityDevilBase::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    // These strings are lookup keys and must match the names in the layout letter for letter,
    // "Frist" included. Index k holds rank k + 1, which is why rankBtn, rankName and rankHurt
    // subtract one from the rank they are given.
    static const char* const names[kRanks] = {"rankFristName", "rankSecondName", "rankThirdName"};
    static const char* const buttons[kRanks] = {"rankFristBtn", "rankSecondBtn", "rankThirdBtn"};
    for (int k = 0; k < kRanks; ++k) {
        bind(names[k], m_rankName[static_cast<std::size_t>(k)]);
        bind(buttons[k], m_rankBtn[static_cast<std::size_t>(k)]);
        bind(Lang::format("injureNum%d", k + 1), m_rankHurt[static_cast<std::size_t>(k)]);
    }
    bind("devilName", m_devilName);
    bind("devilFristName", m_devilFirstName);
    bind("returnword", m_returnWord);
    bind("returnBtn", m_returnBtn);
    bind("9sprite", m_frame);
}

void CCBPageHomeActivityDevilBase::onExit() {
    // Frames are removed only if this page's own load succeeded. Clearing the flag lets the next
    // spark load the sheet again should the page be entered once more.
    if (m_holdsSheet) engine::SpriteFrameCache::get().removeSpriteFramesFromFile(FileUtil::battleSource(kSparkSheet));
    m_holdsSheet = false;
    PageBase::onExit();
}

void CCBPageHomeActivityDevilBase::outline(engine::Label* label, const std::string& text) {
    if (!label) return;
    label->setString(text);
    Display::createStroke(label);
}

// Needs the members bound, so it belongs in the subclass's onCCBLoaded. The column is spread
// before the card is made, because showDevilCard copies the place node's position and would
// otherwise take the one from before the shift. Health is only stored here; the bar appears with
// the first drawHpBar.
void CCBPageHomeActivityDevilBase::setUpSharedView(int cardPlaceTag) {
    m_cardPlaceTag = cardPlaceTag;
    spreadColumn();
    hideRanking();
    if (engine::Label* first = m_devilFirstName.get()) first->setVisible(false);
    requestDetail();
    const Json::Value data = DevilModel::getInstance()->getData();
    JsonView stored(data);
    JsonView baseInfo = stored["devilInfo"]["baseInfo"];
    setDevilCurrentHp(baseInfo["hp"].asInt());
    setDevilMaxHp(baseInfo["hpMax"].asInt());
    showDevilCard(baseInfo);
    if (engine::Scale9Sprite* frame = m_frame.get()) {
        frame->setCapInsets(engine::Rect(kFrameInset, kFrameInset, kFrameInset, kFrameInset));
        frame->setContentSize(engine::Size(View::designWidth(), View::designHeight()));
        reorderChild(frame, kFrameZ);
    }
    showRanking();
}

// Works from the layout's original coordinates, so a second run on the same nodes would shift them
// again. A design height of 960 leaves 160 of room over the page's 800; at 800 or less, or without
// gap nodes, nothing moves.
void CCBPageHomeActivityDevilBase::spreadColumn() {
    const float room = View::designHeight() - kPageHeight;
    std::vector<Band> bands;
    for (engine::Node* child : getChildren())
        if (child->getName() == kGapName) bands.push_back({child->getPositionY(), child->getContentSize().height});
    if (room <= 0 || bands.empty()) return;
    pourInto(bands, room);
    // The page stands centred on the screen: what is under every band goes down to the screen's
    // foot, and each band a thing stands over lifts it by what that band gained.
    const float below = View::pageOrigin().y;
    // Tells how far something at height y moves. With an origin of 80 and two bands gaining 100
    // and 60, a thing below both goes down 80, one between them goes up 20 and one above both goes
    // up 80. The bands keep their old positions, so the order of the children does not matter.
    auto shiftAt = [&bands, below](float y) {
        float shift = -below;
        for (const Band& band : bands)
            if (y >= band.bottom + band.height) shift += band.added;
        return shift;
    };
    for (engine::Node* child : getChildren()) {
        // The frame is sized to the whole screen later in setUpSharedView, and the gap nodes are
        // mere markers, so neither takes part in the shift.
        if (child == m_frame.get() || child->getName() == kGapName) continue;
        auto* panel = dynamic_cast<engine::Scale9Sprite*>(child);
        const engine::Rect box = child->getBoundingBox();
        const float grown = shiftAt(box.maxY()) - shiftAt(box.minY());
        if (panel && grown > 0 && panel->getScaleY() > 0) {
            // A panel with a band inside it grows round what it holds.
            const engine::Size size = panel->getContentSize();
            // The growth is measured on the page while the content size is unscaled, hence the
            // division: a panel at scale 0.5 that must gain 40 gets 80 more content height.
            const float height = size.height + grown / panel->getScaleY();
            panel->setContentSize({size.width, height});
            // Puts the lower edge where its own shift takes it, then adds the anchor's share of
            // the new scaled height, so the panel grows upwards from that edge whatever its anchor
            // is.
            panel->setPositionY(box.minY() + shiftAt(box.minY()) +
                                panel->getAnchorPoint().y * height * panel->getScaleY());
        } else {
            child->setPositionY(child->getPositionY() + shiftAt(child->getPositionY()));
        }
    }
}

// The unnamed float lets one method serve both as a timer callback and as a direct call.
void CCBPageHomeActivityDevilBase::requestDetail(float) {
    // One detail at a time: while a reply is late, the page's timer does not pile calls up behind it
    // that would all go at once when it comes.
    if (m_detailAsked) return;
    m_detailAsked = true;
    // The call holds the page until its reply, which the page drops once it is no longer shown.
    Server::request("Activity_Devil", "getDetail", {}, this, &CCBPageHomeActivityDevilBase::detailReplied);
}

// The flag is cleared before the handler runs and for failed replies too; otherwise a single error
// would keep requestDetail from asking again.
void CCBPageHomeActivityDevilBase::detailReplied(int code, JsonView reply) {
    m_detailAsked = false;
    Activity_Devil_getDetailHandler(code, reply);
}

// An error is reported even when another page is on show; a successful reply is dropped in that
// case.
bool CCBPageHomeActivityDevilBase::detailToRead(int code) {
    if (!Server::succeeded(code)) {
        View::error(code);
        return false;
    }
    return View::currentPage() == this;
}

void CCBPageHomeActivityDevilBase::hideRanking() {
    for (int k = 1; k <= kRanks; ++k) {
        if (engine::Node* button = rankBtn(k)) button->setVisible(false);
        if (engine::Label* name = rankName(k)) name->setVisible(false);
        if (engine::Label* hurt = rankHurt(k)) hurt->setVisible(false);
        if (engine::Node* mark = getChildByTag(kFirstRankMarkTag + k - 1)) mark->setVisible(false);
    }
}

// Only turns rows on, so hideRanking has to run first: when a ranking shrinks from three names to
// two, the third row would otherwise keep its old entry.
void CCBPageHomeActivityDevilBase::showRanking() {
    const DevilRanking& ranking = DevilRankModel::getInstance()->current();
    const int shown = std::min<int>(kRanks, static_cast<int>(ranking.name.size()));
    for (int k = 1; k <= shown; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        if (engine::Node* button = rankBtn(k)) button->setVisible(true);
        if (engine::Label* name = rankName(k)) {
            name->setString(ranking.name[i]);
            name->setVisible(true);
        }
        if (engine::Label* hurt = rankHurt(k)) {
            // The two lists may differ in length; a name without a damage figure shows 0.
            hurt->setString(getLangWithFormat("hurt", i < ranking.killHp.size() ? ranking.killHp[i] : 0));
            hurt->setVisible(true);
        }
        if (engine::Node* mark = getChildByTag(kFirstRankMarkTag + k - 1)) mark->setVisible(true);
    }
}

// The record and the place node are checked before the old card is removed, so a record that
// yields no hero leaves the present card standing. The new card is owned by the node tree,
// m_devilCard merely watches it.
void CCBPageHomeActivityDevilBase::showDevilCard(JsonView baseInfo) {
    if (!baseInfo.isObject()) return;
    engine::RefPtr<PNHeroDescInfo> hero = PNHeroDescInfo::create(baseInfo.value());
    engine::Node* place = getChildByTag(m_cardPlaceTag);
    if (!hero || !place) return;
    if (CCBUnitCard* old = m_devilCard.get()) old->removeFromParent(true);
    CCBUnitCard* card = CCBUnitCard::loadFromCCB();
    if (!card) return;
    card->addHero(hero.get(), false, false, false, false);
    card->addRim(kDevilRim, false);
    card->addLevel(hero->level, kDevilRim, false);
    card->setPosition(place->getPosition());
    const float height = card->getContentSize().height;
    // Fits the card to the height of its place: a card 300 high in a place of 150 gets scale 0.5.
    // A height of zero keeps the scale as it is and avoids the division.
    if (height > 0) card->setScale(place->getContentSize().height / height);
    addChild(card);
    m_devilCard = card;
    if (engine::Label* name = m_devilName.get()) {
        name->setString(Lang::format(Lang::getString(kDevilBundle, "devil"), baseInfo["name"].asString()));
        name->setVisible(true);
    }
}

// Called again for later replies: the two sprites are made once and then only placed and scaled
// anew.
void CCBPageHomeActivityDevilBase::drawHpBar() {
    const engine::Vec2 origin = View::sceneOriginInPage();
    engine::Sprite* back = m_hpBack.get();
    if (!back) {
        back = engine::Sprite::create(kHpBack);
        addChild(back, kHpZ);
        m_hpBack = back;
    }
    engine::Sprite* bar = m_hpBar.get();
    if (!bar) {
        bar = engine::Sprite::create(kHpBar);
        bar->setAnchorPoint(engine::Vec2(0, 0.5f));
        addChild(bar, kHpZ);
        m_hpBar = bar;
    }
    const engine::Size backSize = back->getContentSize();
    const float backWidth = std::max(1.0f, backSize.width);
    const float y = origin.y + View::designHeight() - kHpMargin - backSize.height * 0.5f;
    const float stretch = (View::designWidth() - 2 * kHpMargin) / backWidth;
    back->setPosition(View::designCenter().x + origin.x, y);
    back->setScaleX(stretch);
    // The fill starts inside the track's rim, as far in as it is shorter.
    const float rim = std::max(0.0f, backWidth - bar->getContentSize().width) * 0.5f * stretch;
    // With a width of 480 and a track of 226, stretch is 452 / 226 = 2. A fill of 216 gives a rim
    // of 10, so it starts 24 from the left edge and, when full, ends 24 from the right one. Its
    // anchor at the left end makes it shrink towards that side.
    bar->setPosition(origin.x + kHpMargin + rim, y);
    const int maximum = getDevilMaxHp();
    // The clamp keeps the fill inside the track when the health is negative or above the maximum;
    // a maximum of 0 gives an empty bar instead of a division by zero.
    const float share = maximum > 0 ? std::clamp(static_cast<float>(getDevilCurrentHp()) / maximum, 0.0f, 1.0f) : 0.0f;
    bar->setScaleX(stretch * share);
    // An unknown boss (no maximum yet) is not taken for one near its end.
    if (maximum > 0 && share * 100 < kBlinkPercent && !bar->getActionByTag(kBlinkTag)) {
        // The tag is what the check above looks for, so that repeated draws do not stack several
        // blinks on one bar.
        engine::Action* blink = engine::RepeatForever::create(
            engine::Sequence::create(engine::FadeIn::create(kBlinkTime), engine::FadeOut::create(kBlinkTime)));
        blink->setTag(kBlinkTag);
        bar->runAction(blink);
    }
}

// Serves as a timer callback and does nothing while the boss card, the return button or a random
// hero is lacking.
void CCBPageHomeActivityDevilBase::attackAnimation(float) {
    CCBUnitCard* devil = m_devilCard.get();
    CCBUnitButton* back = m_returnBtn.get();
    HeroConfig* config = HeroConfig::random();
    if (!devil || !back || !config) return;
    CCBUnitCard* card = CCBUnitCard::loadHeroFromCCB(config->tag, false, false);
    if (!card) return;
    card->setScale(kAttackScale);
    card->setVisible(false);
    const engine::Size size = card->getContentSize();
    // Keeps the card within the screen's width: at 480 wide with a card of 200, scaled to 100,
    // span is 380 and the centre lies between 50 and 429. The lower limit of 1 keeps the random
    // range valid for a card wider than the screen.
    const int span = std::max(1, static_cast<int>(View::designWidth() - size.width * kAttackScale));
    const float x = static_cast<float>(engine::Random::between(0, span - 1)) + size.width * kAttackScale * 0.5f;
    const float y = back->getPosition().y + size.height * kAttackScale * 0.5f + kAttackLift;
    card->setPosition(x, y);
    addChild(card, 0, kAttackCardTag);
    const engine::Vec2 target = devil->getPosition();
    const engine::Vec2 middle((x + target.x) * 0.5f, (y + target.y) * 0.5f);
    const float turn = target.x < x ? -kAttackTurn : kAttackTurn;
    // The callback belongs to an action that the card itself runs, so it watches the card weakly
    // instead of holding its own owner.
    engine::WeakPtr<CCBUnitCard> weak(card);
    auto hit = engine::CallFunc::create(engine::Callback<>(this, [this, weak, target] {
        if (CCBUnitCard* attacker = weak.get()) reorderChild(attacker, kHitZ);
        spark(target);
        shake();
    }));
    // The card was hidden above and appears with the first action. It flies half the way while
    // growing to 0.8, then on to the boss while turning and shrinking back to 0.5; the hit comes
    // after both legs, and the card then fades and removes itself.
    card->runAction(engine::Sequence::create(
        engine::Show::create(),
        engine::Ease::sineInOut(engine::Spawn::create(engine::MoveTo::create(kAttackStep, middle),
                                                      engine::ScaleTo::create(kAttackStep, kAttackMidScale))),
        engine::Ease::exponentialOut(engine::Spawn::create(engine::MoveTo::create(kAttackStep, target),
                                                           engine::RotateBy::create(kAttackStep, turn),
                                                           engine::ScaleTo::create(kAttackStep, kAttackScale))),
        hit, engine::FadeOut::create(kFadeTime), engine::RemoveSelf::create()));
}

void CCBPageHomeActivityDevilBase::spark(engine::Vec2 at) {
    // The sheet must be in the cache before createAni looks up its frames. A failed load leaves
    // the flag false, so the next spark tries again.
    if (!m_holdsSheet)
        m_holdsSheet = engine::SpriteFrameCache::get().addSpriteFramesWithFile(FileUtil::battleSource(kSparkSheet));
    engine::Animation* frames = WkUtils::createAni(kSparkFrames, kSparkFirst, kSparkCount, kSparkDelay);
    if (!frames) return;
    engine::Sprite* point = engine::Sprite::create(kSparkPoint);
    point->setPosition(at);
    addChild(point, kHitZ + 1);
    point->runAction(engine::Sequence::create(engine::Animate::create(frames), engine::RemoveSelf::create()));
}

void CCBPageHomeActivityDevilBase::shake() {
    CCBUnitCard* devil = m_devilCard.get();
    if (!devil) return;
    // The two turns of 0.05 fill the 0.1 of the rise, so both parts of one shake end together.
    auto* once = engine::Spawn::create(engine::MoveBy::create(kShakeStep, engine::Vec2(0, kShakeRise)),
                                       engine::Sequence::create(engine::RotateTo::create(kShakeHalf, kShakeLeft),
                                                                engine::RotateTo::create(kShakeHalf, kShakeRight)));
    // The moves are relative: two shakes lift the card by 30 each and the last step takes it down
    // by 60, back to where it began. A changed count or rise stays balanced because the way down
    // is computed from both.
    devil->runAction(engine::Sequence::create(
        engine::Repeat::create(once, kShakes),
        engine::Spawn::create(engine::MoveBy::create(kShakeHalf, engine::Vec2(0, -kShakeRise * kShakes)),
                              engine::RotateTo::create(kShakeHalf, 0))));
}
