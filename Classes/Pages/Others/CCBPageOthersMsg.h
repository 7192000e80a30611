#pragma once
/// The messages tab (630): the player's mailbox. System messages, friend requests that can be
/// accepted here and battle reports whose fight can be watched again; any message can be
/// deleted, and the clear button deletes them all.

#include <string>

#include "Units/CCBUnitButton.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageOthersMsg : public PageBase, public CCBPage_ScrollList, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 630;
    static constexpr const char* kFile = "ccb/page_others_msg";
    static constexpr const char* kReaderName = "PageOthersMsg";

    CCBPageOthersMsg() : PageBase(kPageId) { setRendererMode(true); }
    static CCBPageOthersMsg* create() { return engine::make<CCBPageOthersMsg>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    void requestList();
    void refreshBtnSelector(engine::Node* sender);
    void cleanBtnSelector(engine::Node* sender);
    void listItem_deleteSelector(engine::Node* sender);
    void listItem_friendSelector(engine::Node* sender);
    void listItem_fightSelector(engine::Node* sender);

    void Message_getListHandler(int code, JsonView reply);
    void Message_delHandler(int code, JsonView reply);
    void Message_cleanHandler(int code, JsonView reply);
    void Message_Friend_answerAddHandler(int code, JsonView reply);

    /// The ids of the rows, in row order, joined by ",".
    [[nodiscard]] std::string joinedIds() const;
    [[nodiscard]] CCBUnitButton* getRefreshBtn() const { return m_refreshBtn.get(); }
    [[nodiscard]] CCBUnitButton* getCleanBtn() const { return m_cleanBtn.get(); }

private:
    [[nodiscard]] std::string activeId() const;

    engine::WeakPtr<CCBUnitButton> m_refreshBtn;
    engine::WeakPtr<CCBUnitButton> m_cleanBtn;
};

using CCBPageOthersMsgLoader = PNNodeLoader<CCBPageOthersMsg>;
