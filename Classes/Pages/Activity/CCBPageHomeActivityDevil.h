#pragma once
/// The devil king's fight (page 999): the boss with its health bar, the top three of the damage
/// ranking, the running fight news and the fight button. It asks for the news every 15 seconds and
/// leaves as soon as a reply reports the event over.

#include "Pages/Activity/CCBPageHomeActivityDevilBase.h"
#include "engine/ScrollView.h"
#include "frame/PNNodeLoader.h"

class CCBPageHomeActivityDevil : public CCBPageHomeActivityDevilBase {
public:
    static constexpr int kPageId = 999;
    static constexpr int kCardPlaceTag = 100;
    static constexpr int kMessageAreaTag = 1001;
    static constexpr int kMessageTag = 200;
    static constexpr float kAttackEvery = 4.0f;

    CCBPageHomeActivityDevil() : CCBPageHomeActivityDevilBase(kPageId) {}
    static CCBPageHomeActivityDevil* create() { return engine::make<CCBPageHomeActivityDevil>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void reactivate() override;

    void Activity_Devil_getDetailHandler(int code, JsonView reply) override;
    void Activity_Devil_fightingHandler(int code, JsonView reply);
    void actionBtnSelector(engine::Node* sender);
    void returnBtnSelector(engine::Node* sender);
    void fightBtnSelector(engine::Node* sender);

    [[nodiscard]] engine::Label* getMessage() const;
    [[nodiscard]] CCBUnitButton* getFightBtn() const { return m_fightBtn.get(); }

private:
    void buildMessageArea();
    void showFightMessage(const std::string& text);

    engine::WeakPtr<CCBUnitButton> m_actionBtn;
    engine::WeakPtr<CCBUnitButton> m_fightBtn;
    engine::WeakPtr<engine::Label> m_battleWord;
    engine::WeakPtr<engine::Node> m_messageHolder;
    engine::Size m_messageArea;
};

using CCBPageHomeActivityDevilLoader = PNNodeLoader<CCBPageHomeActivityDevil>;
