#pragma once
/// The wealth bowl (112), the fortune hall's first tab: a free common shake limited by coin marks
/// that come back one at a time on a timer, and a VIP shake that costs ingots and is limited per
/// day by the VIP level. A shake that brings coins rocks the bowl and floats the amount up.

#include "Units/CCBUnitButton.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBNode_RadioGroup.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"
#include "frame/SceneCover.h"

class CCBPageHomeLuckWealth : public PageBase,
                              public CCNode_CCBNode,
                              public CCBNode_RadioGroup,
                              public engine::LayoutOwner {
public:
    static constexpr int kPageId = 112;
    static constexpr int kRestingBowlTag = 1;
    static constexpr int kShakingBowlTag = 2;
    static constexpr int kCommonChoice = 3;
    static constexpr int kVipChoice = 4;
    static constexpr int kFirstMarkTag = 10;
    static constexpr int kTopVipLevel = 10;
    static constexpr int kTopUpPage = 540;

    /// What the server said of both shakes.
    struct Info {
        int vipPrice = 0;
        int vipUsed = 0;
        int vipLimit = 0;
        int nextLimit = 0;
        int leftTime = 0;
        int hiddenMarks = 0;
        int markCapacity = 0;
        int interval = 0;
    };

    CCBPageHomeLuckWealth();
    ~CCBPageHomeLuckWealth() override;
    static CCBPageHomeLuckWealth* create() { return engine::make<CCBPageHomeLuckWealth>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    void Operator_Bowl_getDetailHandler(int code, JsonView reply);
    void Operator_Bowl_getAwardHandler(int code, JsonView reply);
    void initInfo(JsonView reply);
    void changeWealthInformation();
    void actionBtnSelector(engine::Node* sender);
    void scheduleTickLeftTimeSelector(float dt);
    void refreshLeftTime(int seconds);
    void showLeftTime();
    void createAndRunAddMoneyAction(double amount);
    void yaodongEnd(engine::Node* node);
    void netReload(engine::Ref* object);

    [[nodiscard]] const Info& info() const { return m_info; }
    [[nodiscard]] CCBUnitButton* getActionBtn() const { return m_actionBtn.get(); }
    [[nodiscard]] engine::Label* label(const std::string& member) const;
    [[nodiscard]] bool ticking() const { return m_ticking; }
    [[nodiscard]] SceneCover* getCover() const { return m_cover.get(); }

private:
    void requestDetail();
    void stopTick();

    Info m_info;
    bool m_ticking = false;
    engine::WeakPtr<CCBUnitButton> m_actionBtn;
    engine::WeakPtr<engine::Label> m_commonAlert;
    engine::WeakPtr<engine::Label> m_vipAlert;
    engine::WeakPtr<engine::Label> m_leftTimes;
    engine::WeakPtr<engine::Label> m_price;
    engine::WeakPtr<engine::Label> m_countDown;
    engine::WeakPtr<SceneCover> m_cover;
    engine::WeakPtr<engine::Node> m_coinNumber;
};

using CCBPageHomeLuckWealthLoader = PNNodeLoader<CCBPageHomeLuckWealth>;
