#pragma once
/// The fairy teaching page (114), a tab of the fortune hall while the server offers it: once the
/// waiting time is over the player takes a hero, spending a teaching prop or in the second way the
/// server offers. After the award the page asks the hall to remove its tab.

#include "Units/CCBUnitButton.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBNode_RadioGroup.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageHomeLuckTeach : public PageBase,
                             public CCNode_CCBNode,
                             public CCBNode_RadioGroup,
                             public engine::LayoutOwner {
public:
    static constexpr int kPageId = 114;
    static constexpr int kTeachProp = 1703;
    static constexpr int kOtherWayItem = 1803;
    static constexpr int kPropChoice = 1;
    static constexpr int kOtherChoice = 2;
    static constexpr int kSelectedStyle = 1;

    CCBPageHomeLuckTeach() : PageBase(kPageId), CCBNode_RadioGroup(this, {}) {}
    static CCBPageHomeLuckTeach* create() { return engine::make<CCBPageHomeLuckTeach>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    void Operator_Fairy_getDetailHandler(int code, JsonView reply);
    void Operator_Fairy_getAwardHandler(int code, JsonView reply);
    void actionBtnSelector(engine::Node* sender);
    void updateTime(float dt);
    void refalashNum();
    void buy(engine::Node* sender);
    void buyComplete(engine::Node* sender);

    [[nodiscard]] int getLeftTime() const { return m_leftTime; }
    [[nodiscard]] int getHeroConfId() const { return m_heroConfId; }
    [[nodiscard]] CCBUnitButton* getActionBtn() const { return m_actionBtn.get(); }
    [[nodiscard]] engine::Label* getTimeLabel() const { return m_timeLabel.get(); }
    [[nodiscard]] engine::Label* getCountLabel() const { return m_countLabel1.get(); }

private:
    void requestAward(const char* isProps);

    int m_leftTime = 0;
    int m_propCount = 0;
    int m_heroConfId = 0;
    bool m_ticking = false;
    engine::WeakPtr<CCBUnitButton> m_actionBtn;
    engine::WeakPtr<engine::Label> m_countLabel1;
    engine::WeakPtr<engine::Label> m_timeLabel;
    engine::WeakPtr<engine::Label> m_tipLabel;
    engine::WeakPtr<engine::Label> m_nameLabel1;
    engine::WeakPtr<engine::Label> m_nameLabel2;
};

using CCBPageHomeLuckTeachLoader = PNNodeLoader<CCBPageHomeLuckTeach>;
