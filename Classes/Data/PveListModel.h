/*
 * Keeps five plain integers on one process-wide instance, written through setters and read back
 * unchanged. No setter checks its value or adjusts another field, so whoever fills the model has
 * to keep the price, the counts and the limits consistent with each other.
 */
#pragma once
/// The campaign's bought attempts: price, bought today, allowed now and at the next VIP level.

#include "engine/Ref.h"

class PveListModel : public engine::Ref {
public:
    static PveListModel* getInstance();
    [[nodiscard]] int getVipCash() const { return m_vipCash; }
    void setVipCash(int v) { m_vipCash = v; }
    [[nodiscard]] int getVipTime() const { return m_vipTime; }
    void setVipTime(int v) { m_vipTime = v; }
    [[nodiscard]] int getVipMaxTime() const { return m_vipMaxTime; }
    void setVipMaxTime(int v) { m_vipMaxTime = v; }
    [[nodiscard]] int getVipNextMaxTime() const { return m_vipNextMaxTime; }
    void setVipNextMaxTime(int v) { m_vipNextMaxTime = v; }
    [[nodiscard]] int getVipCanBuyTime() const { return m_vipCanBuyTime; }
    void setVipCanBuyTime(int v) { m_vipCanBuyTime = v; }

private:
    // Each figure reads 0 until its setter has run.
    int m_vipCash = 0, m_vipTime = 0, m_vipMaxTime = 0, m_vipNextMaxTime = 0, m_vipCanBuyTime = 0;
};
