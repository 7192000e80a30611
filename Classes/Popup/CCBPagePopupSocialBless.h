#pragma once
/// The blessing box (748), shown when a friend's blessing was collected: it tells how many more
/// can be collected today and offers to send that friend a blessing back. The button keyed
/// "cancel" sends the blessing; the one keyed "confirm" only closes.

#include <json/value.h>

#include "Units/CCBUnitButton.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/CCNode_Selector.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PopupBase.h"

class CCBPagePopupSocialBless : public PopupBase,
                                public CCNode_CCBNode,
                                public CCNode_Selector,
                                public engine::LayoutOwner {
public:
    static constexpr int kPageId = 748;

    CCBPagePopupSocialBless() : PopupBase(kPageId) {}
    static CCBPagePopupSocialBless* create() { return engine::make<CCBPagePopupSocialBless>(); }
    /// Opens the box as the bless page does after a collection.
    static PageBase* gallerySample();

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    /// `count` blessings can still be collected today; `params` holds the friend's "userId".
    void initTextLabel(int count, const Json::Value& params);
    void confirmBtnSelector(engine::Node* sender);
    void discardBtnSelector(engine::Node* sender);
    void server_blessHandler(int code, JsonView reply);

    [[nodiscard]] engine::Label* getTextLabel() const { return m_textLabel.get(); }
    [[nodiscard]] const Json::Value& getParams() const { return m_params; }

private:
    engine::WeakPtr<CCBUnitButton> m_cultureBtn;
    engine::WeakPtr<CCBUnitButton> m_discardBtn;
    engine::WeakPtr<engine::Label> m_textLabel;
    Json::Value m_params{Json::objectValue};
};

using CCBPagePopupSocialBlessLoader = PNNodeLoader<CCBPagePopupSocialBless>;
