#pragma once
/// The box shown when the player's ingots are short of a price: before the first top-up it is the
/// message box's buy form leading to the top-up page; afterwards the plain "not enough ingots"
/// texts with a button to the same page. Every page that charges ingots opens this one box.

class CCBPagePopupTip;

class NoIngotBox {
public:
    static constexpr int kTopUpPage = 540;

    /// Opens the box; null when the message box cannot be opened.
    static CCBPagePopupTip* open();
    /// True, with the box opened, when the player holds fewer ingots than `price`.
    static bool shortOf(double price);
};
