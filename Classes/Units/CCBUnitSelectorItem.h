/*
 * Declares a radio choice that is made in one call: the short createWithSize overloads fill in
 * defaults and lead to the longest, which creates the item and runs initWithSize on it. The head
 * built there belongs to the node tree and is watched through a weak pointer, and both the lock
 * and the selected look depend on it.
 */
#pragma once
/// One choice of a horizontal selector: a head with its rim, name and, when locked, a lock over
/// a dark cover. A locked choice never shows itself selected.

#include <string>

#include "Data/PNHeroDescInfo.h"
#include "Units/CCBUnitHead.h"
#include "Units/CCBUnitRadioButton.h"

class CCBUnitSelectorItem : public CCBUnitRadioButton {
public:
    static constexpr const char* kLockPicture = "p30_pve/icon_battle_lock.png";
    static constexpr const char* kCoverPicture = "p60_others/icon_balck.png";
    static constexpr int kLockZ = 9;
    static constexpr int kCoverZ = 10;
    // This tag goes on the head, not on the item, whose own tag identifies the choice in its
    // group.
    static constexpr int kLockedHeadTag = 1;
    static constexpr int kHeadTag = 0;

    static CCBUnitSelectorItem* create() { return engine::make<CCBUnitSelectorItem>(); }
    bool init() override;

    static CCBUnitSelectorItem* createWithSize(engine::Size size, int tag, int rim, const std::string& icon,
                                               bool locked, const std::string& text, PNHeroDescInfo* hero, bool alt,
                                               int iconSize);
    // Makes an unlocked choice with no hero data, with alt on and the head's standard icon size.
    static CCBUnitSelectorItem* createWithSize(engine::Size size, int tag, int rim, const std::string& icon,
                                               const std::string& text) {
        return createWithSize(size, tag, rim, icon, false, text, nullptr, true, CCBUnitHead::kIconSize);
    }
    static CCBUnitSelectorItem* createWithSize(engine::Size size, int tag, int rim, const std::string& icon) {
        return createWithSize(size, tag, rim, icon, "");
    }
    // Returns false if the head cannot be loaded.
    bool initWithSize(engine::Size size, int tag, int rim, const std::string& icon, bool locked,
                      const std::string& text, PNHeroDescInfo* hero, bool alt, int iconSize);

    // Null before initWithSize has added the head, and again once the head is destroyed.
    [[nodiscard]] virtual CCBUnitHead* getIcon() const { return m_head.get(); }
    [[nodiscard]] bool isLocked() const;
    void renderSelectedState() override;

private:
    engine::WeakPtr<CCBUnitHead> m_head;
};
