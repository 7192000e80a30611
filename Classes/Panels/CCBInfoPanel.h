#pragma once
/// The information bar at the top of the screen: the player's head, name, level and VIP level,
/// coins and ingots, power and vigour with their buy buttons, and the experience bar. It keeps
/// itself current from the profile store's events; the experience bar moves only at login.

#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitHead.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "engine/Node.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"
#include "frame/QxEventListener.h"

class CCBInfoPanel : public engine::Layer, public QxEventListener, public engine::LayoutOwner, public CCNode_CCBNode {
public:
    static constexpr const char* kLayout = "ccb/panel_info";
    static constexpr const char* kRootClass = "InfoPanel";
    static constexpr const char* kBackground = "p03_menu/bg_menu.png";
    static constexpr const char* kShinePicture = "p01_common/head_animation.png";
    static constexpr int kBackgroundTag = 10;
    static constexpr int kBackgroundZ = -1;
    static constexpr float kHeight = 90;
    /// The groups of the layout that spread apart on screens wider than a page.
    static constexpr int kLeftGroupTag = 1;
    static constexpr int kMiddleGroupTag = 2;
    static constexpr int kRightGroupTag = 3;
    static constexpr int kPlayerPopup = 720;
    static constexpr float kShineInterval = 6;
    static constexpr float kShineDuration = 0.15f;
    /// The player's name is squeezed to this width so that the level beside it stays in place.
    static constexpr float kNameMaxWidth = 96;

    static CCBInfoPanel* create() { return engine::make<CCBInfoPanel>(); }
    /// The bar read from its layout; null when the layout cannot be read.
    static CCBInfoPanel* loadFromCCB();
    bool init() override;
    ~CCBInfoPanel() override;

    /// How far each group moves on a screen `width` wide (nothing up to a page's width).
    struct Spread {
        float left, middle, right;
    };
    [[nodiscard]] static Spread spreadFor(float width);

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    void headSelector(engine::Node* node);
    void buyPowerSelector(engine::Node* node);
    void buyVigorSelector(engine::Node* node);
    void userHeadAnimation(float elapsed);
    void userHeadAnimationSelector(engine::Node* node);
    void hideBtnInPanel(engine::Ref* object);
    void showBtnInPanel(engine::Ref* object);

    void userLoginHandler(engine::Ref* object);
    void userNameHandler(engine::Ref* object);
    void userHeadHandler(engine::Ref* object);
    void userLvHandler(engine::Ref* object);
    void userCashHandler(engine::Ref* object);
    void userGoldHandler(engine::Ref* object);
    void userExpHandler(engine::Ref* object);
    void userVigourHandler(engine::Ref* object);
    void userMaxVigourHandler(engine::Ref* object);
    void userPowerHandler(engine::Ref* object);
    void userMaxPowerHandler(engine::Ref* object);
    void userVIPLevelHandler(engine::Ref* object);

    [[nodiscard]] CCBUnitHead* getHead() const { return m_head.get(); }
    [[nodiscard]] engine::ProgressTimer* getExpBar() const { return m_expBar.get(); }
    [[nodiscard]] engine::ProgressTimer* getPowerBar() const { return m_powerBar.get(); }
    [[nodiscard]] engine::ProgressTimer* getVigourBar() const { return m_vigourBar.get(); }
    [[nodiscard]] engine::Sprite* getShine() const { return m_shine.get(); }

private:
    void subscribe();
    void makeBars();
    void addBackground();
    void spreadGroups();
    void wireButtons();
    void addShine();
    void showVipLevel();
    void showExp();
    void showPower();
    void showVigour();
    static void setText(engine::Label* label, const std::string& text);

    engine::WeakPtr<engine::Label> m_nameLabel;
    engine::WeakPtr<engine::Label> m_cashLabel;
    engine::WeakPtr<engine::Label> m_goldLabel;
    engine::WeakPtr<engine::Label> m_levelLabel;
    engine::WeakPtr<engine::Label> m_vigourLabel;
    engine::WeakPtr<engine::Label> m_powerLabel;
    engine::WeakPtr<engine::Sprite> m_expSprite;
    engine::WeakPtr<engine::Sprite> m_vigourSprite;
    engine::WeakPtr<engine::Sprite> m_powerSprite;
    engine::WeakPtr<CCBUnitHead> m_head;
    engine::WeakPtr<CCBUnitButton> m_buyVigourBtn;
    engine::WeakPtr<CCBUnitButton> m_buyPowerBtn;
    engine::WeakPtr<engine::ProgressTimer> m_expBar;
    engine::WeakPtr<engine::ProgressTimer> m_vigourBar;
    engine::WeakPtr<engine::ProgressTimer> m_powerBar;
    engine::WeakPtr<engine::Sprite> m_shine;
};

using CCBInfoPanelLoader = PNNodeLoader<CCBInfoPanel>;
