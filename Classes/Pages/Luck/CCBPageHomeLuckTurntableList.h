/*
 * Declares a page put together from mixins for layout binding, title and scrolling list, to which
 * it adds the tab handling and the requests.
 */
#pragma once
/// The level wheel's winners (117): today's and those of all time under two tabs, one row per
/// winner with the place in the list.

#include "Units/CCBUnitPageTitle.h"
#include "Units/CCBUnitRadioGroup.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageHomeLuckTurntableList : public PageBase,
                                     public CCNode_CCBNode,
                                     public CCBPage_Title,
                                     public CCBPage_ScrollList,
                                     public engine::LayoutOwner {
public:
    static constexpr int kPageId = 117;
    // The tab numbers are also the item numbers given to the radio group, and requestList compares
    // sender tags with them, so the three uses have to change together.
    static constexpr int kTodayTab = 1;
    static constexpr int kAllTimeTab = 2;
    static constexpr int kHiddenTab = 3;

    CCBPageHomeLuckTurntableList();
    static CCBPageHomeLuckTurntableList* create() { return engine::make<CCBPageHomeLuckTurntableList>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    void sortRadioSelector(engine::Node* sender);
    /// The reply of both lists.
    void Activity_LuckyWheel_getDayAwardList(int code, JsonView reply);
    // Replaces all rows with those of the reply rather than appending, so switching tabs does not
    // mix the lists.
    void addList(JsonView reply);

    [[nodiscard]] CCBUnitRadioGroup* getSortRadio() const { return m_sortRadio.get(); }

private:
    void requestList(int tab);

    // Weak, so these pointers do not keep the layout's nodes alive; get() is checked before the
    // tabs are used.
    engine::WeakPtr<CCBUnitRadioGroup> m_sortRadio;
    engine::WeakPtr<CCBUnitPageTitle> m_title;
};

using CCBPageHomeLuckTurntableListLoader = PNNodeLoader<CCBPageHomeLuckTurntableList>;
