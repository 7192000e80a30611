#pragma once
/// Runs another action on the node and turns the node to face the way it moves.

#include "engine/Action.h"
#include "engine/Geometry.h"

class CCRotateWithAction : public engine::ActionInterval {
public:
    static CCRotateWithAction* create(engine::ActionInterval* inner) {
        return inner ? engine::makeWith<CCRotateWithAction>(inner) : nullptr;
    }
    explicit CCRotateWithAction(engine::ActionInterval* inner);
    void startWithTarget(engine::Node* target) override;
    void stop() override;
    void update(float t) override;
    [[nodiscard]] CCRotateWithAction* clone() const override;

private:
    engine::RefPtr<engine::ActionInterval> m_inner;
};
