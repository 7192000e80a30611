#pragma once
/// One row of the hero bag: a hero with the button of the bag's mode, an empty slot, or the row
/// that opens one more slot (free once its countdown has run out, for ingots before).

#include <string>

#include "List/HeroRowRenderer.h"

class HeroListItemRenderer final : public HeroRowRenderer {
public:
    static constexpr int kEmptySlot = 1;
    static constexpr int kOpenSlot = 2;
    static constexpr int kHeroRow = 3;
    static constexpr int kUpgradeMode = 1;
    static constexpr int kNirvanaMode = 2;
    static constexpr int kCultureMode = 3;
    static constexpr int kTopVipForText = 9;
    static constexpr const char* kBundle = "218";

    static HeroListItemRenderer* create(int hId) { return engine::makeWith<HeroListItemRenderer>(hId); }
    explicit HeroListItemRenderer(int hId = 0) : HeroRowRenderer(hId) {}

    /// Whether a hero of this stage may still go through nirvana (and so has the button there).
    static bool nirvanaAllowed(const PNHeroDescInfo& hero) { return hero.skill <= 2 && hero.skill3 < 1; }

    [[nodiscard]] bool getIsShowLock() const { return m_isShowLock; }
    void setIsShowLock(bool on) { m_isShowLock = on; }
    [[nodiscard]] int getItemType() const { return m_itemType; }
    void setItemType(int type) { m_itemType = type; }
    [[nodiscard]] int getTime() const { return m_time; }
    void setTime(int seconds) { m_time = seconds; }
    [[nodiscard]] int getCash() const { return m_cash; }
    void setCash(int cash) { m_cash = cash; }
    [[nodiscard]] int getCurrentVip() const { return m_currentVip; }
    void setCurrentVip(int vip) { m_currentVip = vip; }
    [[nodiscard]] int getNextVip() const { return m_nextVip; }
    void setNextVip(int vip) { m_nextVip = vip; }
    [[nodiscard]] int getCurrentTime() const { return m_currentTime; }
    void setCurrentTime(int n) { m_currentTime = n; }
    [[nodiscard]] int getNextTime() const { return m_nextTime; }
    void setNextTime(int n) { m_nextTime = n; }
    [[nodiscard]] int getItemKind() const { return m_itemKind; }
    void setItemKind(int mode) { m_itemKind = mode; }

    void renderItem() override;
    /// The open-slot row's name once the countdown has moved.
    void showTime(int seconds);

private:
    void renderEmpty();
    void renderOpenSlot();
    void renderHero();

    bool m_isShowLock = false;
    int m_itemType = kHeroRow;
    int m_time = 0;
    int m_cash = 0;
    int m_currentVip = 0;
    int m_nextVip = 0;
    int m_currentTime = 0;
    int m_nextTime = 0;
    int m_itemKind = kUpgradeMode;
};
