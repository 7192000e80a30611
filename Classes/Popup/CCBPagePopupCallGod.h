#pragma once
/// Calling a god into the skeleton challenge's pool (popup 739): up to three gods to choose from,
/// the calls used and allowed; confirm calls the chosen one for ingots and closes at once, and
/// the reply refills the pool and the gods.

#include "Units/CCBUnitButton.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBNode_RadioGroup.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/CCNode_Selector.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PopupBase.h"

class CCBPagePopupCallGod : public PopupBase,
                            public CCNode_CCBNode,
                            public CCBNode_RadioGroup,
                            public CCNode_Selector,
                            public engine::LayoutOwner {
public:
    static constexpr int kPageId = 739;
    static constexpr int kItems = 3;
    /// The head inside an ally item.
    static constexpr int kHeadTag = 3;
    /// The skill stage from which a god shows its second form.
    static constexpr int kSecondFormStage = 2;

    CCBPagePopupCallGod();
    static CCBPagePopupCallGod* create() { return engine::make<CCBPagePopupCallGod>(); }
    /// Three gods of the stand-in's list, one call used of three.
    static PageBase* gallerySample();

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    /// Shows the model's gods on the items and the calls used and allowed.
    void initWithHeroInfo();
    void sureBtnSelector(engine::Node* sender);
    void Operator_Skeleton_pleaseGodHandler(int code, JsonView reply);

    [[nodiscard]] CCBUnitButton* getSureBtn() const { return m_sureBtn.get(); }
    [[nodiscard]] engine::Label* getCallNum() const { return m_callNum.get(); }
    [[nodiscard]] engine::Label* getCallMaxNum() const { return m_callMaxNum.get(); }
    /// The configuration id of the god on item `tag` (1-3); 0 when it shows none.
    [[nodiscard]] int godOn(int tag) const;

private:
    engine::WeakPtr<CCBUnitButton> m_sureBtn;
    engine::WeakPtr<engine::Label> m_callNum, m_callMaxNum;
};

using CCBPagePopupCallGodLoader = PNNodeLoader<CCBPagePopupCallGod>;
