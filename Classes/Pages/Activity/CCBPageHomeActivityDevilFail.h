#pragma once
/// The devil king's cooldown (page 997): the boss view while the player's cooldown after a fight
/// runs, with the player's kills, damage and time left, and two paid revivals (relive, and nirvana
/// that also raises the attack) that start a new fight at once. When the cooldown is over it turns
/// to the fight page by itself.

#include "Pages/Activity/CCBPageHomeActivityDevilBase.h"
#include "frame/PNNodeLoader.h"
#include "frame/PopupBase.h"

class CCBPageHomeActivityDevilFail : public CCBPageHomeActivityDevilBase {
public:
    static constexpr int kPageId = 997;
    static constexpr int kFightPage = 999;
    static constexpr int kRevivalPopup = 740;
    static constexpr int kCardPlaceTag = 1002;
    static constexpr int kRelive = 1;
    static constexpr int kNirvana = 2;
    static constexpr float kTick = 1.0f;
    static constexpr float kAttackEvery = 3.0f;
    static constexpr float kPriceGap = 5.0f;
    static constexpr const char* kRevivalIcon = "p02_info/icon_vigour_big.png";

    CCBPageHomeActivityDevilFail();
    static CCBPageHomeActivityDevilFail* create() { return engine::make<CCBPageHomeActivityDevilFail>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    [[nodiscard]] virtual int getReliveType() const { return m_reliveType; }
    virtual void setReliveType(int kind) { m_reliveType = kind; }

    void Activity_Devil_getDetailHandler(int code, JsonView reply) override;
    void Activity_Devil_revivalHandler(int code, JsonView reply);
    void Activity_Devil_fightingHandler(int code, JsonView reply);
    void tick(float dt);
    void reliveBtnSelector(engine::Node* sender);
    void nirvanaBtnSelector(engine::Node* sender);
    void revivalConfirm(engine::Node* sender);
    void returnBtnSelector(engine::Node* sender);

    [[nodiscard]] int getCooldown() const { return m_cooldown; }
    [[nodiscard]] bool getHasDetail() const { return m_hasDetail; }
    [[nodiscard]] engine::Label* getBattleData() const { return m_battleData.get(); }
    [[nodiscard]] CCBUnitButton* getNirvanaBtn() const { return m_nirvanaBtn.get(); }
    [[nodiscard]] engine::Sprite* getNirvanaGold() const { return m_nirvanaGold.get(); }
    [[nodiscard]] engine::Label* getNirvanaPrice() const { return m_nirvanaPrice.get(); }

private:
    /// One revival kind's count, price and gold icon as the reply gives them.
    void showRevival(engine::Label* times, engine::Sprite* gold, engine::Label* price, int used, int maximum, int cost);
    void showBattleData();
    void openRevival(int kind);
    void leaveToFight();

    engine::WeakPtr<CCBUnitButton> m_reliveBtn;
    engine::WeakPtr<CCBUnitButton> m_nirvanaBtn;
    engine::WeakPtr<engine::Label> m_nirvanaNum;
    engine::WeakPtr<engine::Label> m_reliveNum;
    engine::WeakPtr<engine::Label> m_battleData;
    engine::WeakPtr<engine::Label> m_nirvanaTime;
    engine::WeakPtr<engine::Label> m_reliveTime;
    engine::WeakPtr<engine::Label> m_nirvanaPrice;
    engine::WeakPtr<engine::Label> m_relivePrice;
    engine::WeakPtr<engine::Label> m_attackPercent;
    engine::WeakPtr<engine::Label> m_nirvanaWord;
    engine::WeakPtr<engine::Label> m_reliveWord;
    engine::WeakPtr<engine::Sprite> m_nirvanaGold;
    engine::WeakPtr<engine::Sprite> m_reliveGold;
    engine::WeakPtr<PopupBase> m_revivalPopup;
    int m_cooldown = 0;
    int m_kills = 0;
    int m_damage = 0;
    int m_reliveType = kRelive;
    int m_reliveMoney = 0;
    int m_nirvanaMoney = 0;
    int m_reliveNumber = 0;
    int m_nirvanaNumber = 0;
    bool m_popupOpened = false;
    bool m_hasDetail = false;
};

using CCBPageHomeActivityDevilFailLoader = PNNodeLoader<CCBPageHomeActivityDevilFail>;
