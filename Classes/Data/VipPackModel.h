#pragma once
/// VIP packs and privileges: the pack viewed, the shop switch, collect-all-taxes, the hero bag
/// limit, and the contents of the viewed pack as five parallel lists.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/JsonView.h"

class VipPackModel : public engine::Ref {
public:
    static constexpr int kHero = 1;
    static constexpr int kTreasure = 2;
    static constexpr int kStuff = 3;
    static VipPackModel* getInstance();

    void parseVipPack(JsonView list);

    [[nodiscard]] int getVipStage() const { return m_vipStage; }
    void setVipStage(int v) { m_vipStage = v; }
    [[nodiscard]] int getVipOpen() const { return m_vipOpen; }
    void setVipOpen(int v) { m_vipOpen = v; }
    [[nodiscard]] int getOneKeyTaxes() const { return m_oneKeyTaxes; }
    void setOneKeyTaxes(int v) { m_oneKeyTaxes = v; }
    [[nodiscard]] bool getIsShowLock() const { return m_isShowLock; }
    void setIsShowLock(bool v) { m_isShowLock = v; }
    [[nodiscard]] const std::string& getVipTip() const { return m_vipTip; }
    void setVipTip(std::string v) { m_vipTip = std::move(v); }
    [[nodiscard]] int getMaxBagCardNum() const { return m_maxBagCardNum; }
    /// The most hero cards a box holds, whatever the server says: the hero list draws a slot for each.
    static constexpr int kMostBagCards = 999;
    void setMaxBagCardNum(int v) { m_maxBagCardNum = std::clamp(v, 0, kMostBagCards); }

    std::vector<int> confId, number, price, start, kind;

private:
    int m_vipStage = 0, m_vipOpen = 0, m_oneKeyTaxes = 0, m_maxBagCardNum = 0;
    bool m_isShowLock = false;
    std::string m_vipTip;
};
