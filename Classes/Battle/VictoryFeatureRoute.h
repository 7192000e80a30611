#pragma once
/// Where the victory page's closing announcements lead: the colour popup's button opens the page
/// that the popup names by its tag, and the egg's button starts the pet's birth. The buttons hold
/// it, not the page, so it still answers after the page has gone back.

#include "engine/Node.h"
#include "engine/Ref.h"

class VictoryFeatureRoute : public engine::Ref {
public:
    static constexpr int kArenaButton = 400;

    static VictoryFeatureRoute* create() { return engine::makeWith<VictoryFeatureRoute>(); }

    /// The colour popup's answer: its tag names the page to open.
    void popupSelector(engine::Node* popup);
    /// The egg's answer: the reward show that holds the button goes, and the pet is born.
    void showPetAnimation(engine::Node* sender);
};
