#pragma once
/// The built package on a running scene with the popup layer on it, for journeys through the
/// common popups: open by identifier, let the opening animation end, tap buttons where they are.

#include "RenderFixture.h"
#include "Units/CCBUnitButton.h"
#include "engine/Node.h"

class PopupFixture : public testing_support::RenderFixture {
protected:
    void SetUp() override;
    /// Frames until the popup's opening animation has ended.
    static void settle();
    /// A tap at the centre of the button's ground, as the player would make it.
    static void tapOn(const engine::Node* button);
    static bool backKey();
};

/// An opener that records the node its handler received.
class Opener : public engine::Node {
public:
    static Opener* create() { return engine::make<Opener>(); }
    bool init() override { return true; }
    void onButton(engine::Node* sender) {
        ++calls;
        last = sender;
    }
    int calls = 0;
    engine::Node* last = nullptr;
};
