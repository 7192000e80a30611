/*
 * Declares a popup that is driven by three kinds of calls: the layout loader binds the members and
 * reports the loaded layout, the list methods deal with the rows, and a handler takes a server
 * code with its JSON reply. The label and the card are held by weak references, while the
 * template, the scroll view and the rows are held by counted ones and so stay alive as long as the
 * popup refers to them.
 */
#pragma once
/// The sign-in calendar as a list (popup 734): a row for each day that gives something, with
/// the day, the reward's name and count, and the grand reward of day 25 as a hero card.

#include <vector>

#include "Units/CCBUnitCard.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PopupBase.h"

#include "List/PNScrollView.h"

class CCBPagePopupDailyRewardDetail : public PopupBase, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 734;
    static constexpr int kTemplateTag = 0;
    static constexpr int kShownTag = 1;
    static constexpr int kListAreaTag = 1001;
    // Shares the value 0 with kTemplateTag, so what a lookup by tag 0 finds depends on the node it
    // starts from.
    static constexpr int kRowBgTag = 0;
    static constexpr int kDayLabelTag = 2;
    static constexpr int kAwardLabelTag = 3;
    static constexpr int kHeadPlaceTag = 4;
    static constexpr int kGrandDay = 25;
    static constexpr float kRowGap = 6;
    static constexpr const char* kRowPicture = "p01_common/bg_panel_2.png";

    CCBPagePopupDailyRewardDetail();
    ~CCBPagePopupDailyRewardDetail() override;
    static CCBPagePopupDailyRewardDetail* create() { return engine::make<CCBPagePopupDailyRewardDetail>(); }
    static PageBase* gallerySample();

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    void showListSelector(engine::Ref* sender = nullptr);
    void initList();
    void Activity_LoginSign_getDetailHandler(int code, JsonView reply);

    // Hands out the popup's own vector by reference: copy the RefPtrs to keep rows beyond the
    // popup's life or a change of the list.
    [[nodiscard]] const std::vector<engine::RefPtr<engine::Node>>& getRows() const { return m_rows; }

private:
    engine::WeakPtr<engine::Label> m_awardLabel;
    engine::WeakPtr<CCBUnitCard> m_awardCard;
    engine::RefPtr<engine::Node> m_template;
    engine::Rect m_listArea;
    engine::RefPtr<PNScrollView> m_view;
    std::vector<engine::RefPtr<engine::Node>> m_rows;
};

using CCBPagePopupDailyRewardDetailLoader = PNNodeLoader<CCBPagePopupDailyRewardDetail>;
