#pragma once
/// A map of the rebirth tower: its own name, the rebirth tower's description, and the enter
/// button only at its level and while the server opens it.

#include <string>

#include "Pages/Home/TowerItemRenderer.h"

class RebirthTowelItemRenderer : public TowerItemRenderer {
public:
    static RebirthTowelItemRenderer* create() { return engine::makeWith<RebirthTowelItemRenderer>(); }

    [[nodiscard]] const std::string& getTitle() const { return m_title; }
    void setTitle(std::string title) { m_title = std::move(title); }
    [[nodiscard]] bool getIsCanEnter() const { return m_isCanEnter; }
    void setIsCanEnter(bool on) { m_isCanEnter = on; }

protected:
    [[nodiscard]] Texts texts() const override;

private:
    std::string m_title;
    bool m_isCanEnter = false;
};
