#pragma once
/// The peach page (111), a tab of the fortune hall: two peach windows a day, each open between
/// its opening and closing time and claimable once while open for stamina. The page counts both
/// windows down itself once the server has told their states.

#include <array>
#include <string>

#include "Units/CCBUnitButton.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"
#include "frame/QxEventListener.h"

class CCBPageHomeLuckPower : public QxEventListener,
                             public PageBase,
                             public CCNode_CCBNode,
                             public engine::LayoutOwner {
public:
    static constexpr int kPageId = 111;
    static constexpr int kOpenMarkTag = 2;
    static constexpr const char* kPeachPicture = "p01_common/img_power.png";

    /// What a window is doing, by the server's "status".
    enum State { kNotYet = 1, kOpen = 2, kClaimed = 3, kClosed = 4 };
    /// One peach window: its state and its two countdowns, in seconds.
    struct Window {
        int state = 0;
        int openLeft = 0;
        int endLeft = 0;
        int openTime = 0;
        int endTime = 0;
    };

    CCBPageHomeLuckPower();
    ~CCBPageHomeLuckPower() override;
    static CCBPageHomeLuckPower* create() { return engine::make<CCBPageHomeLuckPower>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    void Operator_Peach_getDetailHandler(int code, JsonView reply);
    void Operator_Peach_getAwardHandler(int code, JsonView reply);
    void actionBtnSelector(engine::Node* sender);
    void updateTime(float dt);
    void changePeachInformation();
    void receiveMovieSelector(engine::Node* sender);
    void netReload(engine::Ref* object);

    /// Window 1 or 2.
    [[nodiscard]] const Window& window(int n) const { return m_windows[static_cast<std::size_t>(n - 1)]; }
    [[nodiscard]] engine::Label* stateLabel(int n) const { return (n == 1 ? m_stateLabel1 : m_stateLabel2).get(); }
    [[nodiscard]] CCBUnitButton* getActionBtn() const { return m_actionBtn.get(); }

private:
    void requestDetail();
    static void tickWindow(Window& w, bool& changed);
    Window& windowRef(int n) { return m_windows[static_cast<std::size_t>(n - 1)]; }

    std::array<Window, 2> m_windows{};
    std::string m_time1;
    std::string m_time2;
    int m_claimType = 1;
    bool m_ticking = false;
    engine::WeakPtr<CCBUnitButton> m_actionBtn;
    engine::WeakPtr<engine::Label> m_stateLabel1;
    engine::WeakPtr<engine::Label> m_stateLabel2;
};

using CCBPageHomeLuckPowerLoader = PNNodeLoader<CCBPageHomeLuckPower>;
