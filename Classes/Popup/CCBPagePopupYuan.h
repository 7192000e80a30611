#pragma once
/// The fates of a hero (popup 715): each bond with other heroes, with its name and bonus, lit
/// when every hero it names stands in the player's team. The list scrolls when it is long.

#include "Data/PNHeroDescInfo.h"
#include "Units/CCBUnitHeroInfo.h"
#include "Units/CCBUnitScrollLabel.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/CCNode_Selector.h"
#include "frame/PNNodeLoader.h"
#include "frame/PopupBase.h"

class PNScrollView;

class CCBPagePopupYuan : public PopupBase, public CCNode_CCBNode, public CCNode_Selector, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 715;
    static constexpr int kListAreaTag = 1001;
    static constexpr int kFirstPlaceholder = 11;
    static constexpr int kLastPlaceholder = 15;
    static constexpr const char* kTitle = "指点迷津";
    static constexpr const char* kOnIcon = "p01_common/icon_yuan_on.png";
    static constexpr const char* kOffIcon = "p01_common/icon_yuan_off.png";
    static constexpr const char* kFont = "Arial";
    static constexpr float kFontSize = 20;
    static constexpr int kLineUnits = 17;
    static constexpr float kRowStep = 90;
    static constexpr float kFirstRowY = -5;
    static constexpr float kIconX = 15;
    static constexpr float kTextX = 30;
    static constexpr float kActiveTextDrop = 6;
    static constexpr float kBottomMargin = 40;

    CCBPagePopupYuan() : PopupBase(kPageId) {}
    static CCBPagePopupYuan* create() { return engine::make<CCBPagePopupYuan>(); }
    /// The fates of the veteran's leader, some of them lit.
    static PageBase* gallerySample();

    void showHeroMsg(PNHeroDescInfo* hero);
    [[nodiscard]] int getItemId() const { return m_itemId; }
    [[nodiscard]] PNScrollView* getScrollView() const { return m_view.get(); }
    /// The fate rows' labels, in fate order (an unknown fate has none).
    [[nodiscard]] const std::vector<engine::WeakPtr<engine::Label>>& getFateLabels() const { return m_labels; }
    /// Whether every hero a fate names stands in the team.
    [[nodiscard]] static bool isActive(const std::vector<int>& heroConfIds);

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

private:
    int m_itemId = 0;
    engine::WeakPtr<engine::Label> m_descLabel;
    engine::WeakPtr<CCBUnitScrollLabel> m_scrollLabel;
    engine::WeakPtr<CCBUnitHeroInfo> m_heroInfo;
    engine::WeakPtr<PNScrollView> m_view;
    std::vector<engine::WeakPtr<engine::Label>> m_labels;
};

using CCBPagePopupYuanLoader = PNNodeLoader<CCBPagePopupYuan>;
