/*
 * Checks the price arithmetic on its own, without a scene: a table of totals rounded both ways,
 * then the limits of what counts as a discount.
 */
#include <gtest/gtest.h>

#include "Popup/PurchasePrice.h"

// What the count box shows: count × unit price, rounded up (712) or cut (740), never pushed past
// the true whole number by float error.
TEST(PurchasePrice, ShownPrices) {
    struct Case {
        const char* what;
        float packPrice;
        int packCount;
        float discount;
        int count;
        long long roundedUp;
        long long cut;
    };
    const Case cases[] = {
        {"30 ingots for 25 units", 30, 25, 1.0f, 25, 30, 30},
        {"discounted 0.8: 24 for 25", 30, 25, 0.8f, 25, 24, 24},
        {"2.5 each, three of them", 2.5f, 1, 1.0f, 3, 8, 7},
        {"7.9 a time", 7.9f, 1, 1.0f, 1, 8, 7},
        {"a discount of 0 is none", 30, 25, 0.0f, 25, 30, 30},
        {"a discount above 1 is none", 30, 25, 1.5f, 25, 30, 30},
        {"a negative discount is none", 30, 25, -0.5f, 25, 30, 30},
        {"a pack of no units is priced whole", 30, 0, 1.0f, 1, 30, 30},
        {"1.1 each, ten of them", 1.1f, 1, 1.0f, 10, 11, 11},
        {"large totals", 0.3f, 1, 1.0f, 100000, 30000, 30000},
    };
    // The unit price stays a fraction and only the total is rounded: 2.5 × 3 = 7.5 shows 8 or 7.
    // In float, 0.3 × 100000 comes out slightly above 30000, so a plain ceiling would show 30001.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float unit = PurchasePrice::unitPrice(c.packPrice, c.packCount, c.discount);
        const float total = unit * static_cast<float>(c.count);
        EXPECT_EQ(PurchasePrice::roundUp(total), c.roundedUp);
        EXPECT_EQ(PurchasePrice::cut(total), c.cut);
    }
}

// Both ends are excluded: 0 and 1, like values outside the range, mean the full price, a factor of
// 1.
TEST(PurchasePrice, DiscountCountsOnlyBetweenZeroAndOne) {
    EXPECT_TRUE(PurchasePrice::hasDiscount(0.5f));
    for (float none : {0.0f, 1.0f, 1.2f, -1.0f}) {
        EXPECT_FALSE(PurchasePrice::hasDiscount(none)) << none;
        EXPECT_FLOAT_EQ(PurchasePrice::effectiveDiscount(none), 1.0f);
    }
}
