#pragma once
/// The arithmetic of prices shown before a purchase: the player's discount, the price of one
/// unit of a pack, and whole numbers that float error cannot push past the true value
/// (30 ingots for 25 units at 1.2 each stay 30).

namespace PurchasePrice {

/// The factor actually applied: a discount counts only strictly between 0 and 1.
[[nodiscard]] float effectiveDiscount(float discount);
[[nodiscard]] bool hasDiscount(float discount);
/// The price of one unit of a pack of `count` at `packPrice`, discounted; a pack of no units
/// is priced whole, as nothing is divided by zero.
[[nodiscard]] float unitPrice(float packPrice, int count, float discount);
/// Rounded up, forgiving float error just above a whole number.
[[nodiscard]] long long roundUp(double price);
/// Cut to a whole number, forgiving float error just below one.
[[nodiscard]] long long cut(double price);

}  // namespace PurchasePrice
