#pragma once
/// One fighter on the battlefield: its card with an HP bar and a layer of buff pictures. The step
/// player drives it: it moves for hits and skills, shows damage and heal numbers, keeps its hit
/// points, dies and revives. Its buff looks live in BattleBuffLook.

#include <functional>

#include "Battle/BattleBuffCounts.h"
#include "Battle/BattleDeltaVO.h"
#include "Battle/BattleHeroVO.h"
#include "engine/Action.h"
#include "engine/Callback.h"
#include "engine/Node.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

class BattleStepVO;

class BattleHeroView : public engine::Node {
public:
    enum HurtType { kHurtNone = 0, kHurtWobble = 1, kHurtKnockBack = 2, kHurtSingleWobble = 3 };
    /// The hero picture inside the card; cage and disguise buffs hide it.
    static constexpr int kImageTag = 100;
    static constexpr int kBuffLayerZ = 10;
    static constexpr int kNumberZ = 100;
    static constexpr const char* kLayoutFile = "ccb/stub_battle_hero";
    static constexpr const char* kHpBg = "p31_battle/bar_hp_bg.png";
    static constexpr const char* kHpBar = "p31_battle/bar_hp.png";

    static BattleHeroView* create(BattleHeroVO* vo, float width) {
        auto* view = engine::makeWith<BattleHeroView>(vo, width);
        return view->init() ? view : nullptr;
    }
    BattleHeroView(BattleHeroVO* vo, float width);
    bool init() override;

    [[nodiscard]] BattleHeroVO* getVO() const { return m_vo.get(); }
    [[nodiscard]] bool getIsFoe() const { return m_vo->isFoe; }
    [[nodiscard]] bool getIsBoss() const { return m_isBoss; }
    void setIsBoss(bool boss) { m_isBoss = boss; }
    [[nodiscard]] int getHP() const { return m_hp; }
    [[nodiscard]] int getHPMax() const { return m_hpMax; }
    void setHP(int hp);
    void setHPMax(int hpMax);
    [[nodiscard]] int getHurtType() const { return m_hurtType; }
    void setHurtType(int type) { m_hurtType = type; }
    [[nodiscard]] engine::Vec2 getViewPosition() const { return m_home; }
    void setViewPosition(engine::Vec2 home) { m_home = home; }
    [[nodiscard]] engine::Color3B getTintColor() const { return m_tint; }
    void setTintColor(engine::Color3B c);
    [[nodiscard]] int getJobId() const { return m_jobId; }
    void setJobId(int job) { m_jobId = job; }
    [[nodiscard]] int getBuffType() const { return m_buffType; }
    void setBuffType(int type) { m_buffType = type; }

    [[nodiscard]] engine::Node* getCard() const { return m_card.get(); }
    [[nodiscard]] engine::Sprite* getHeroImage() const { return m_image.get(); }
    [[nodiscard]] engine::Node* getBuffContainer() const { return m_buffLayer.get(); }
    [[nodiscard]] engine::Sprite* getHpBg() const { return m_hpBg.get(); }
    [[nodiscard]] engine::ProgressTimer* getHpBar() const { return m_hpBar.get(); }
    [[nodiscard]] BattleBuffCounts& buffCounts() { return m_buffCounts; }
    /// The card's drawn size in the hero layer.
    [[nodiscard]] engine::Size cardSize() const;
    /// Shows or hides the HP bar and its ground (hidden while the fighter walks on).
    void showHpBar(bool shown);

    // --- hit points --------------------------------------------------------------------------
    void applyHPDelta(const BattleDeltaVO& delta, float ratio, int style);
    void applyHPMaxDelta(const BattleDeltaVO& delta);
    /// The attack change a skill brings, shown as a percent; the delta's own value is not shown.
    void applyAttackDelta(const BattleStepVO& step, float ratio);

    // --- motions -----------------------------------------------------------------------------
    void playSkillAction(float ratio);
    /// Rushes at the target; onImpact and onHit run when it strikes.
    void playHitAction(std::function<void()> onImpact, std::function<void()> onHit, float ratio,
                       BattleHeroView* target);
    void playLocked(std::function<void()> onDone, float ratio);
    void playDead(float ratio);
    void relive(int hp, float ratio);
    /// Anything floating over the field goes into the hero layer, unscaled with the card.
    void addToField(engine::Node* node, int z);
    /// Shakes a node by the usual four moves of (x, −x) pairs.
    static void shake(engine::Node* node, float step, float a, float b, float c, float d);

private:
    void buildCard();
    void buildHpBar();
    void redrawBar();
    void showDamageNumber(engine::Node* number, int style, float ratio);
    void showHealNumber(engine::Node* number, int style, float ratio);
    void showCritical(float ratio, int value, engine::Vec2 at);
    void flashRed(float ratio, int style);
    void moveByHurt(float ratio, int style);
    engine::ActionInterval* wobble(float ratio);
    engine::ActionInterval* knockBack(float ratio);
    /// +1 towards the foes' side (up for the player's fighters), −1 for foes.
    [[nodiscard]] float towardsEnemy() const { return getIsFoe() ? -1.f : 1.f; }

    engine::RefPtr<BattleHeroVO> m_vo;
    float m_width;
    int m_hp = -1;
    int m_hpMax = -1;
    int m_jobId = 0;
    int m_buffType = 0;
    bool m_isBoss = false;
    int m_hurtType = kHurtNone;
    engine::Color3B m_tint = engine::Color3B::white();
    engine::Vec2 m_home;
    BattleBuffCounts m_buffCounts;
    engine::WeakPtr<engine::Node> m_card;
    engine::WeakPtr<engine::Sprite> m_image;
    engine::WeakPtr<engine::Node> m_buffLayer;
    engine::WeakPtr<engine::Sprite> m_hpBg;
    engine::WeakPtr<engine::ProgressTimer> m_hpBar;
};
