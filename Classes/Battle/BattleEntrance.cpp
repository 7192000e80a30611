/*
 * Builds the battle's opening as separate action sequences whose delays assume a common start; no
 * callback links them, so fixed times alone keep them in order. foeDelay() supplies the share that
 * depends on the number of own fighters, and both enterFoe() and playVs() add it, so a longer deal
 * pushes the foes and the closing animation back alike. A boss battle shifts each part by
 * constants of its own. playVs() holds the last step, which calls endIntro() on the page. Changing
 * one duration means checking the sums of the others.
 */
#include "Battle/BattleEntrance.h"

#include <fmt/format.h>

#include "Battle/BattleHeroView.h"
#include "Battle/CCBPageBattleField.h"
#include "engine/Actions.h"
#include "engine/Animation.h"
#include "frame/FileUtil.h"
#include "frame/QxAudioManager.h"
#include "frame/View.h"

using namespace engine;

namespace {
constexpr float kBlinkStep = 0.2f;
constexpr float kBossMarkDelay = 2.f;
constexpr float kFoeMove = 0.35f;
// The slot mark blinks for 0.5 + 4 × 0.2 = 1.3 seconds, so the deal starts just as the mark hides.
constexpr float kDealDelay = 1.3f;
// The same sum after the later blink of a boss battle: 2.0 + 1.3 = 3.3.
constexpr float kBossDealDelay = 3.3f;
constexpr float kDropScale = 1.3f;
constexpr const char* kDropSound = "sound/carddrop.mp3";
constexpr const char* kBossSound = "sound/bosssound.mp3";
constexpr const char* kBanner = "p31_battle/bosson.png";
constexpr int kVsZ = 10;
constexpr float kBarHeight = 44.f;
constexpr int kBannerZ = 30;  // over the round counter's bar

// Fan offsets by number of own fighters, for appearance numbers 1, 2, …
const std::map<int, std::vector<Vec2>>& fans() {
    // Built on first use and kept. One fighter has no row because enterOwn() sends a single card
    // to the centre without a fan.
    static const std::map<int, std::vector<Vec2>> table{
        {2, {{-35, -20}, {35, -20}}},
        {3, {{-60, -40}, {0, -30}, {60, -40}}},
        {4, {{-90, -50}, {-30, -30}, {30, -30}, {90, -50}}},
        {5, {{-120, -70}, {-60, -45}, {0, -35}, {60, -45}, {120, -70}}},
        {6, {{-150, -70}, {-90, -40}, {-30, -20}, {30, -20}, {90, -40}, {150, -70}}}};
    return table;
}

ActionInterval* call(std::function<void()> fn) { return CallFunc::create(Callback<>::function(std::move(fn))); }
}  // namespace

float BattleEntrance::foeDelay(int ownCount) {
    if (ownCount == 1) return 1.6f;
    if (ownCount >= 2 && ownCount <= 4) return 3.0f;
    if (ownCount >= 5 && ownCount <= 6) return 3.5f;
    return 0.f;
}

// Orders count from 1 and the row from 0: order 4 of 5 reads index 3, {60, -45}. An order or count
// the table lacks yields a default Vec2 instead of a read past the row.
Vec2 BattleEntrance::fanOffset(int order, int count) {
    auto it = fans().find(count);
    if (it == fans().end() || order < 1 || order > static_cast<int>(it->second.size())) return {};
    return it->second[order - 1];
}

// count must be above 0, since perRow is a divisor; enterOwn() comes here from two cards up. With
// five cards perRow is 3, so card 4 takes row 1, column 0: c.x - 130 and c.y + 60 - 170 = c.y -
// 110.
Vec2 BattleEntrance::spreadPlace(int order, int count) {
    // One row for up to three cards, two rows from four; the cards stand apart before they drop.
    const Vec2 c = View::designCenter();
    const int perRow = count <= 3 ? count : (count + 1) / 2;
    const int row = (order - 1) / perRow;
    const int col = (order - 1) % perRow;
    const float gap = 130.f;
    const float x = c.x + (static_cast<float>(col) - (static_cast<float>(perRow) - 1) / 2.f) * gap;
    return {x, c.y + 60.f - static_cast<float>(row) * 170.f};
}

void BattleEntrance::blinkMark(Node* mark, bool boss) {
    if (!mark) return;
    // Hidden before the sequence runs, or the mark would stand in view during the two-second boss
    // delay.
    mark->setVisible(false);
    mark->runAction(Sequence::create(DelayTime::create(boss ? kBossMarkDelay : 0.f), Show::create(),
                                     DelayTime::create(0.5f), FadeOut::create(kBlinkStep), FadeIn::create(kBlinkStep),
                                     FadeOut::create(kBlinkStep), FadeIn::create(kBlinkStep), Hide::create()));
}

// boss says that the battle has a boss, getIsBoss() that this fighter is the one. The two walking
// entrances start from wherever the card stands now, so it must be placed beforehand.
void BattleEntrance::enterFoe(CCBPageBattleField& page, BattleHeroView& fighter, int ownCount, bool boss) {
    const Vec2 home = fighter.getViewPosition();
    const Vec2 stage{View::designCenter().x, View::designHeight() * 5.f / 6.f};
    WeakPtr<BattleHeroView> f(&fighter);
    auto showBar = call([f] {
        if (f) f->showHpBar(true);
    });
    const float wait = foeDelay(ownCount);
    if (!boss) {
        fighter.runAction(Sequence::create(DelayTime::create(wait + 1.3f), MoveTo::create(kFoeMove, stage),
                                           DelayTime::create(0.2f), MoveTo::create(kFoeMove, home), showBar));
        return;
    }
    if (fighter.getIsBoss()) {
        page.showDimmer(true);
        bossBanner(page);
        fighter.runAction(Sequence::create(DelayTime::create(0.2f),
                                           call([] { QxAudioManager::playEffect(kBossSound); }),
                                           DelayTime::create(wait + 3.0f), MoveTo::create(0.2f, stage),
                                           DelayTime::create(0.2f), MoveTo::create(0.2f, home), showBar));
        return;
    }
    // Other foes of a boss battle pop up in their slots once the boss has landed: it arrives at
    // 0.2 + wait + 3.0 + 3 × 0.2 = wait + 3.8, and these appear at wait + 3.9.
    fighter.setPosition(home);
    fighter.setScale(0.1f);
    fighter.setVisible(false);
    fighter.runAction(Sequence::create(DelayTime::create(wait + 3.9f), Show::create(), ScaleTo::create(0.2f, 1.3f),
                                       ScaleTo::create(0.2f, 1.f), showBar));
}

// Also ends the dimming that enterFoe() switched on, after 0.5 seconds of slide and 1 of rest. The
// banner comes from above the top edge and stops with its own upper edge kBarHeight below it.
void BattleEntrance::bossBanner(CCBPageBattleField& page) {
    const Vec2 c = View::designCenter();
    auto* banner = Sprite::create(kBanner);
    banner->setPosition(c.x, View::designHeight() * 1.5f);
    page.addChild(banner, kBannerZ);
    WeakPtr<CCBPageBattleField> p(&page);
    banner->runAction(Sequence::create(
        Ease::in(
            MoveTo::create(0.5f, {c.x, View::designHeight() - banner->getContentSize().height / 2.f - kBarHeight})),
        call([] { BattleHeroView::shake(View::getbackgroundNode(), 0.05f, 30, 45, 25, 10); }), DelayTime::create(1.f),
        call([p] {
            if (p) p->showDimmer(false);
        }),
        RemoveSelf::create()));
}

// A lone card rises, grows at the centre and drops into its slot. Several cards rise to one shared
// point, fan out, spread into rows and then drop.
void BattleEntrance::enterOwn(CCBPageBattleField& page, BattleHeroView& fighter, int order, int count, bool boss,
                              float ratio) {
    (void)page;
    const Vec2 c = View::designCenter();
    const Vec2 rise{c.x, View::designHeight() * 3.f / 5.f};
    const Vec2 home = fighter.getViewPosition();
    WeakPtr<BattleHeroView> f(&fighter);
    auto drop = Sequence::create(
        Spawn::create(MoveTo::create(0.05f, home), ScaleTo::create(0.05f, 1.f)), call([f, ratio] {
            QxAudioManager::playEffect(kDropSound);
            // RotateTo takes absolute angles, so the background swings to -5, then to 10, and
            // comes to rest level.
            if (Node* bg = View::getbackgroundNode())
                bg->runAction(Sequence::create(RotateTo::create(ratio * 0.04f, -5.f), RotateTo::create(0.04f, 10.f),
                                               RotateTo::create(0.03f, 0.f)));
            if (f) {
                f->setRotation(0);
                f->getParent()->reorderChild(f.get(), 1);
                f->showHpBar(true);
            }
        }));
    const float start = boss ? kBossDealDelay : kDealDelay;
    if (count < 2) {
        fighter.runAction(
            Sequence::create(DelayTime::create(start), Ease::out(MoveTo::create(0.5f, rise)), DelayTime::create(0.2f),
                             Spawn::create(MoveTo::create(0.5f, c), ScaleTo::create(0.5f, kDropScale)), drop));
        return;
    }
    const Vec2 fan = fanOffset(order, count);
    // Outer cards lean most: an offset of 150 tilts the card by 22.5 degrees.
    const float tilt = fan.x * 0.15f;
    // The last card drops first.
    const float dropWait = static_cast<float>(count - order) * 0.15f;
    // MoveBy can take the fan offset as it is because the cards have all reached the same rise
    // point. Each later card leaves the fan 0.05 × ratio seconds after the one before but waits
    // 0.15 less for its drop, so the reversed order holds while ratio stays below 3.
    fighter.runAction(
        Sequence::create(DelayTime::create(start), Ease::out(MoveTo::create(0.5f, rise)), DelayTime::create(0.5f),
                         Spawn::create(MoveBy::create(0.2f, fan), RotateTo::create(0.2f, tilt)),
                         DelayTime::create(static_cast<float>(order - 1) * 0.05f * ratio + 0.2f),
                         Ease::out(Spawn::create(MoveTo::create(0.5f, spreadPlace(order, count)),
                                                 RotateTo::create(0.5f, 0.f), ScaleTo::create(0.5f, kDropScale))),
                         DelayTime::create(dropWait), drop));
}

void BattleEntrance::enterCalled(BattleHeroView& fighter, float ratio) {
    const Vec2 home = fighter.getViewPosition();
    // Two card widths above the top edge keep the card out of view at the start; its bar stays
    // hidden until it lands.
    fighter.setPosition(View::designCenter().x, View::designHeight() + 2.f * fighter.cardSize().width);
    WeakPtr<BattleHeroView> f(&fighter);
    fighter.showHpBar(false);
    fighter.runAction(Sequence::create(MoveTo::create(ratio * 0.35f, home), call([f] {
                                           if (f) f->showHpBar(true);
                                       })));
}

void BattleEntrance::playVs(CCBPageBattleField& page, int ownCount, bool boss) {
    // The sheet has to be cached first, because the frames below are fetched by name.
    page.cacheFrame(FileUtil::battleSource(kVsSheet));
    auto* vs = Sprite::create();
    vs->setPosition(View::designCenter());
    page.addChild(vs, kVsZ);
    auto* anim = Animation::create();
    for (int i = 1; i <= kVsFrames; ++i) anim->addSpriteFrameWithName(fmt::format("fight_vs{:04d}.png", i));
    anim->setDelayPerUnit(kVsFrameDelay);
    WeakPtr<CCBPageBattleField> p(&page);
    // Ordinary foes are home at foeDelay + 2.2 and this starts at foeDelay + 2.3. In a boss battle
    // the last foes settle at foeDelay + 4.3 and this starts at foeDelay + 4.6. The 11 frames take
    // 0.55 seconds, and the intro ends half a second later.
    vs->runAction(Sequence::create(DelayTime::create(foeDelay(ownCount) + kIntroWait + (boss ? kBossIntroWait : 0.f)),
                                   Animate::create(anim), DelayTime::create(0.5f), call([p] {
                                       if (p) p->endIntro();
                                   }),
                                   RemoveSelf::create()));
}
