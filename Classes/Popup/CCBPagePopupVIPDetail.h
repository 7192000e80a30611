/*
 * Declares a popup that fills itself in onCCBLoaded and afterwards only reports how many rows it
 * made.
 */
#pragma once
/// The VIP rights popup (731): one row for each VIP level from 1 to 10 with what it grants.

#include "List/CCBListItem.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"
#include "frame/PopupBase.h"

class CCBPagePopupVIPDetail : public PopupBase,
                              public CCBPage_ScrollList,
                              public CCNode_CCBNode,
                              public engine::LayoutOwner {
public:
    static constexpr int kPageId = 731;
    static constexpr int kLevels = 10;
    static constexpr int kTemplateTag = 0;
    // Equal to kTemplateTag without a clash: this tag is looked up among the template's children,
    // the other among the popup's.
    static constexpr int kBackgroundTag = 0;
    static constexpr int kTitlePlaceTag = 1;
    static constexpr int kTextTag = 2;
    static constexpr const char* kGround = "p01_common/bg_panel_2.png";

    CCBPagePopupVIPDetail() : PopupBase(kPageId) {}
    static CCBPagePopupVIPDetail* create() { return engine::make<CCBPagePopupVIPDetail>(); }

    // Nothing is bound by name, because onCCBLoaded finds its nodes by tag.
    void onAssignCCBMemberVariable(engine::MemberBinder&) override {}
    void onCCBLoaded() override;

    // 0 until loading has built the rows, and still 0 if the layout lacked a piece; otherwise
    // kLevels.
    [[nodiscard]] int getRowCount() const { return m_rows; }

private:
    int m_rows = 0;
};

using CCBPagePopupVIPDetailLoader = PNNodeLoader<CCBPagePopupVIPDetail>;
