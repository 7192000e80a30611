#include "Popup/PurchasePrice.h"

#include <algorithm>
#include <cmath>

namespace {

/// How far from a whole number a price may stray through float error and still be that number.
double tolerance(double price) {
    constexpr double kAbsolute = 1e-3;
    constexpr double kRelative = 1e-6;
    return std::max(kAbsolute, std::abs(price) * kRelative);
}

}  // namespace

float PurchasePrice::effectiveDiscount(float discount) { return hasDiscount(discount) ? discount : 1.0f; }

bool PurchasePrice::hasDiscount(float discount) { return discount > 0.0f && discount < 1.0f; }

float PurchasePrice::unitPrice(float packPrice, int count, float discount) {
    const float each = count > 0 ? packPrice / static_cast<float>(count) : packPrice;
    return each * effectiveDiscount(discount);
}

long long PurchasePrice::roundUp(double price) { return static_cast<long long>(std::ceil(price - tolerance(price))); }

long long PurchasePrice::cut(double price) { return static_cast<long long>(std::floor(price + tolerance(price))); }
