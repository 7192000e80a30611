#pragma once
/// The luck cat's result (popup 746): what the use cost, what came back and the difference, which
/// goes into the purse. Confirming the fifth use also leaves the page and says the event is used up.

#include <json/value.h>

#include "Units/CCBUnitButton.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"
#include "frame/PopupBase.h"

class CCBPagePopupLuckCat : public PopupBase, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 746;
    /// The use after which the event is spent.
    static constexpr int kLastUse = 5;

    CCBPagePopupLuckCat() : PopupBase(kPageId) {}
    static CCBPagePopupLuckCat* create() { return engine::make<CCBPagePopupLuckCat>(); }
    /// The result of a third use: 100 paid, 160 back.
    static PageBase* gallerySample();

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    /// Reads a use reply (a Json::Value): the labels and the purse, each only from keys present.
    void prepare(const PageData& data) override;
    void insureBtnSelector(engine::Node* sender);

    [[nodiscard]] int getNumber() const { return m_number; }
    [[nodiscard]] CCBUnitButton* getInsure() const { return m_insure.get(); }
    [[nodiscard]] engine::Label* label(const char* member) const;

private:
    engine::WeakPtr<engine::Label> m_orignalGold, m_currentGold, m_getGold;
    engine::WeakPtr<CCBUnitButton> m_insure;
    int m_number = 0;
};

using CCBPagePopupLuckCatLoader = PNNodeLoader<CCBPagePopupLuckCat>;
