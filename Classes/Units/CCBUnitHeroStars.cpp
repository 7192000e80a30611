/*
 * Lights the first n stars of a row and, when the row is centred, spaces them evenly about its
 * origin. The align property has to be read before onCCBLoaded, where the first centred row fixes
 * the spacing shared by all centred rows.
 */
#include "Units/CCBUnitHeroStars.h"

#include <algorithm>

namespace {
constexpr const char* kAlignKey = "align";
constexpr const char* kAlignCentre = "center";
constexpr int kSpacingStar = 2;

/// The spacing of centred rows: taken once, from the first centred row read.
struct CentredRows {
    bool known = false;
    float spacing = 0;
};

CentredRows& centredRows() {
    static CentredRows shared;
    return shared;
}
}  // namespace

float CCBUnitHeroStars::spacing() { return centredRows().spacing; }

float CCBUnitHeroStars::firstOffset(int n) {
    // With spacing 30, three stars start at -30 and four at -45; zero counts as one star and gives
    // 0.
    const int stars = std::clamp(n, 1, kMaxStars);
    return -static_cast<float>(stars - 1) * spacing() / 2.f;
}

bool CCBUnitHeroStars::onCustomProperty(const std::string& name, const engine::LayoutValue& value) {
    if (name != kAlignKey) return false;
    setAlignCenter(value.asString() == kAlignCentre);
    return true;
}

void CCBUnitHeroStars::onCCBLoaded() {
    CentredRows& rows = centredRows();
    if (!m_alignCenter || rows.known) return;
    if (const engine::Node* second = getChildByTag(kSpacingStar)) {
        // Star 2's x equals the gap only if star 1 lies at x 0.
        rows.spacing = second->getPositionX();
        rows.known = true;
    }
}

void CCBUnitHeroStars::setValue(int n) {
    m_value = n;
    const int lit = std::clamp(n, 0, kMaxStars);
    for (int i = 1; i <= kMaxStars; ++i) {
        engine::Node* star = getChildByTag(i);
        if (!star) continue;
        star->setVisible(lit >= i);
        if (m_alignCenter && lit >= i) {
            star->setPosition(firstOffset(lit) + static_cast<float>(i - 1) * spacing(), 0.f);
        }
    }
}
