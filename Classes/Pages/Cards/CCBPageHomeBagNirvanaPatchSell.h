#pragma once
/// The patch sale (page 183): every nirvana fragment the player holds is one row (a fragment
/// held three times gives three rows); the player ticks rows and sells them at once for drug
/// points and coins. Ticks are counted by fragment tag and forgotten whenever the rows are
/// drawn again, so that nothing the player cannot see is sold.

#include <map>

#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitPageTitle.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageHomeBagNirvanaPatchSell : public PageBase,
                                       public CCNode_CCBNode,
                                       public CCBPage_Title,
                                       public CCBPage_ScrollList,
                                       public engine::LayoutOwner {
public:
    static constexpr int kPageId = 183;
    static constexpr int kItemPopup = 732;

    CCBPageHomeBagNirvanaPatchSell();
    static CCBPageHomeBagNirvanaPatchSell* create() { return engine::make<CCBPageHomeBagNirvanaPatchSell>(); }

    /// The ticked rows by fragment tag; an entry may have fallen back to 0.
    [[nodiscard]] const std::map<int, int>& getPicks() const { return m_picks; }
    /// The sale's "confIds": "tag:count," for every tag ticked at least once, lowest tag first.
    [[nodiscard]] std::string saleList() const;

    void reactivate() override;
    void rowSelector(engine::Node* sender);
    void iconSelector(engine::Node* sender);
    void confirmBtnSelector(engine::Node* sender);
    void Operator_Drug_sellHandler(int code, JsonView reply);

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

private:
    void buildList();

    std::map<int, int> m_picks;
    bool m_sending = false;
    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::WeakPtr<CCBUnitButton> m_confirmBtn;
};

using CCBPageHomeBagNirvanaPatchSellLoader = PNNodeLoader<CCBPageHomeBagNirvanaPatchSell>;
