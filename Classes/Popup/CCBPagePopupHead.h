#pragma once
/// The portrait choice (popup 721): the heroes the player may show as portrait, four to a row,
/// the current one selected; confirm sends the choice and keeps it once the server agrees.

#include <memory>
#include <vector>

#include "Units/CCBUnitButton.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBNode_RadioGroup.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PopupBase.h"

#include "List/PNScrollView.h"

class CCBPagePopupHead : public PopupBase, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 721;
    static constexpr int kTemplateTag = 1;
    static constexpr int kColumnGapTag = 2;
    static constexpr int kRowGapTag = 3;
    static constexpr int kListAreaTag = 1001;
    static constexpr int kColumns = 4;

    CCBPagePopupHead() : PopupBase(kPageId) {}
    static CCBPagePopupHead* create() { return engine::make<CCBPagePopupHead>(); }
    static PageBase* gallerySample();

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    void checkUserHead(int code, JsonView reply);
    void changeCompleted(int code, JsonView reply);
    void sureBtnSelector(engine::Node* sender);

    [[nodiscard]] const std::vector<int>& getChoices() const { return m_choices; }
    [[nodiscard]] int getSelectedTag() const { return m_group ? m_group->getSelectedTag() : -1; }
    [[nodiscard]] PNScrollView* getScrollView() const { return m_view.get(); }

private:
    void buildGrid();

    engine::WeakPtr<CCBUnitButton> m_sureBtn;
    engine::Rect m_template, m_columnGap, m_rowGap, m_listArea;
    std::vector<int> m_choices;
    engine::RefPtr<PNScrollView> m_view;
    std::unique_ptr<CCBNode_RadioGroup> m_group;
    /// The portrait that was sent, kept when the server agrees.
    int m_sentHead = -1;
};

using CCBPagePopupHeadLoader = PNNodeLoader<CCBPagePopupHead>;
