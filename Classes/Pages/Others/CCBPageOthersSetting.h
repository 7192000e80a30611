#pragma once
/// The settings tab (610): sound on or off, and the account actions the platform offers
/// (feedback, forum, binding), log out and quit.

#include <string>

#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageOthersSetting : public PageBase,
                             public CCNode_CCBNode,
                             public CCBPage_ScrollList,
                             public engine::LayoutOwner {
public:
    static constexpr int kPageId = 610;
    static constexpr const char* kFile = "ccb/page_others_setting";
    static constexpr const char* kReaderName = "PageOthersSetting";
    static constexpr const char* kBoundEvent = "userBound";
    static constexpr const char* kBtnSuffix = "_btn";

    CCBPageOthersSetting() : PageBase(kPageId) { setRendererMode(true); }
    ~CCBPageOthersSetting() override;
    static CCBPageOthersSetting* create() { return engine::make<CCBPageOthersSetting>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder&) override {}
    void onCCBLoaded() override;

    /// A check row titled by the key; its state is `selected`.
    void addItemWithSelector(const std::string& key, bool selected, CCNode_Selector::Selector selector);
    /// A push row titled by the key, its caption the key's "_btn" text.
    void addItemWithBtn(const std::string& key, CCNode_Selector::Selector selector);

    /// The bind row, which goes again when the platform reports the binding done.
    void addBindRow();

    void item_soundSelector(engine::Node* sender);
    void item_feedbackSelector(engine::Node* sender);
    void item_BBSSeleltor(engine::Node* sender);
    void item_bindSelector(engine::Node* sender);
    void item_logoutSelector(engine::Node* sender);
    void item_exitSelector(engine::Node* sender);
    void userBoundHandler(engine::Ref* sender);

    /// The row whose title is the key's text; null when the page has none.
    [[nodiscard]] CCBListItem* rowOf(const std::string& key) const;

private:
    void addRows();
    /// The bind row, kept so that a binding finished elsewhere removes it.
    engine::WeakPtr<CCBListItem> m_bindRow;
};

using CCBPageOthersSettingLoader = PNNodeLoader<CCBPageOthersSetting>;
