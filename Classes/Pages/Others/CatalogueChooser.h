#pragma once
/// The first page of a catalogue: a tab of each kind and, per kind, its series buttons with
/// their icons and names; a series opens the catalogue's grid. One class serves both
/// catalogues, told apart by their table.

#include <string>
#include <vector>

#include "Pages/Others/CatalogueTable.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitTabBar.h"
#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PageBase.h"

class CatalogueChooser : public PageBase, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    /// A series' name label is tagged the series plus this.
    static constexpr int kNameTagOffset = 10;
    static constexpr int kRingTag = 100;
    static constexpr int kInnerRingTag = 101;
    static constexpr int kGlowTag = 102;
    static constexpr const char* kIconGround = "p60_others/icon_skilBG.png";

    explicit CatalogueChooser(const CatalogueTable& table);

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    void sortRadioSelector(engine::Node* sender);
    void btnSelector(engine::Node* sender);
    void closeBtnSelector(engine::Node* sender);
    /// Shows the kind's node and fills its buttons.
    void initIcon(int kind);
    void initBtnSelector(int count, engine::Node* node);

    [[nodiscard]] int getKind() const { return m_kind; }
    [[nodiscard]] const std::vector<std::string>& getNames() const { return m_names; }
    [[nodiscard]] engine::Node* nodeOf(const char* member) const;
    [[nodiscard]] CCBUnitTabBar* getTabBar() const { return m_tabBar.get(); }

private:
    [[nodiscard]] const CatalogueKind* kindOf(int kind) const;
    void runAction(int unused);

    const CatalogueTable& m_table;
    engine::WeakPtr<CCBUnitTabBar> m_tabBar;
    engine::WeakPtr<CCBUnitButton> m_closeBtn;
    engine::WeakPtr<engine::Node> m_nodes[std::size(CatalogueTables::kNodes)];
    int m_kind = 1;
    std::vector<std::string> m_names;
};
