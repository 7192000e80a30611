#pragma once
/// A row of the tower hub or of the rebirth tower's maps: picture, name, description, and either
/// the button that enters or, below the row's level or while it is closed, the state that says
/// why not, with the row locked.

#include <string>

#include "List/CCBListItem.h"
#include "frame/ScrollListItemRenderer.h"

class TowerItemRenderer : public ScrollListItemRenderer {
public:
    static constexpr const char* kPicture = "p10_home/home_btn_190.png";
    /// How far the state drops below its place when it shows the level needed.
    static constexpr float kLevelStateDrop = 32.f;
    /// How far an empty state rises on a closed map.
    static constexpr float kClosedStateRise = 25.f;

    static TowerItemRenderer* create() { return engine::makeWith<TowerItemRenderer>(); }

    CCBListItem* createItem() override;
    void renderItem() override;
    void btnSelector(engine::Node* sender);

    [[nodiscard]] int getTowerId() const { return m_towerId; }
    void setTowerId(int id) { m_towerId = id; }
    [[nodiscard]] int getLimitLevel() const { return m_limitLevel; }
    void setLimitLevel(int level) { m_limitLevel = level; }

protected:
    /// The row's name, description, the state shown below its level, the button's caption, and
    /// whether it may be entered at its level.
    struct Texts {
        std::string name, desc, levelState, enter;
        bool canEnter = true;
    };
    [[nodiscard]] virtual Texts texts() const;

private:
    int m_towerId = 0;
    int m_limitLevel = 0;
};
