#pragma once
/// The battle's opening: the slot marks blink, the foes walk on (a boss with its banner and the
/// screen dimmed), the player's fighters are dealt like a hand of cards, and a "VS" ends it.

#include <map>

#include "engine/Geometry.h"

class CCBPageBattleField;
class BattleHeroView;
namespace engine {
class Node;
}

class BattleEntrance {
public:
    static constexpr float kIntroWait = 1.0f + 1.3f;
    static constexpr float kBossIntroWait = 2.3f;
    static constexpr int kVsFrames = 11;
    static constexpr float kVsFrameDelay = 0.05f;
    static constexpr const char* kVsSheet = "fight_vsAni.plist";

    /// Seconds before the foes move, by the number of the player's fighters.
    [[nodiscard]] static float foeDelay(int ownCount);

    /// The slot of own fighter `slot` entering; `order` is its appearance number (1 …).
    static void enterOwn(CCBPageBattleField& page, BattleHeroView& fighter, int order, int count, bool boss,
                         float ratio);
    static void enterFoe(CCBPageBattleField& page, BattleHeroView& fighter, int ownCount, bool boss);
    /// A called foe enters its slot as the others did: from above, onto its mark.
    static void enterCalled(BattleHeroView& fighter, float ratio);
    static void blinkMark(engine::Node* mark, bool boss);
    static void playVs(CCBPageBattleField& page, int ownCount, bool boss);
    static void bossBanner(CCBPageBattleField& page);

private:
    [[nodiscard]] static engine::Vec2 fanOffset(int order, int count);
    [[nodiscard]] static engine::Vec2 spreadPlace(int order, int count);
};
