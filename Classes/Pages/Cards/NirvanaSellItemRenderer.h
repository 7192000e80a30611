#pragma once
/// One nirvana fragment offered for sale as a list row: its icon in the rim of its grade, name,
/// stars, the drug points it brings and a check button. The row's tag is the fragment's tag.

#include "frame/ScrollListItemRenderer.h"

class NirvanaSellItemRenderer final : public ScrollListItemRenderer {
public:
    static constexpr int kFragmentBase = 8000;
    static constexpr int kGradeStep = 100;
    static constexpr const char* kPriceBundle = "CCBUnitHeroValue";
    static constexpr const char* kPriceKey = "sellCash_1";

    static NirvanaSellItemRenderer* create(int tag) { return engine::makeWith<NirvanaSellItemRenderer>(tag); }
    explicit NirvanaSellItemRenderer(int tag) { setTag(tag); }

    /// The grade of a fragment tag: its rim and its number of stars.
    [[nodiscard]] static int gradeOf(int tag) { return (tag - kFragmentBase) / kGradeStep; }
    [[nodiscard]] int getPrice() const { return m_price; }
    void setPrice(int price) { m_price = price; }

    void renderItem() override;

private:
    int m_price = 0;
};

/// The renderer of a fragment row, or null for another row.
NirvanaSellItemRenderer* nirvanaSellRendererOf(engine::Node* row);
