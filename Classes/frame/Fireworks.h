#pragma once
/// Fireworks over the whole screen: bursts of coloured sparks at random places, each spark shown
/// a moment and gone, with their sound, until the node goes. Its owner places it at the screen's
/// lower left corner and picks the rhythm; the victory page's level-ups and the colour popup both
/// celebrate with it.

#include "engine/Node.h"

class Fireworks final : public engine::Node {
public:
    /// How many sparks a burst has, and how often bursts and their sound come.
    struct Rhythm {
        int sparksPerBurst = 0;
        float burstEvery = 0;
        float soundEvery = 0;
    };
    /// Sparks keep this far from the screen's left and lower edges.
    static constexpr int kMargin = 100;
    /// Each spark of a burst lights this long after the one before, and shows this long.
    static constexpr float kStagger = 0.4f;
    static constexpr float kShown = 0.6f;

    static Fireworks* create(Rhythm rhythm) { return engine::make<Fireworks>(rhythm); }
    using Node::init;
    bool init(Rhythm rhythm);

    /// Bursts and sounds at the rhythm from now on, the first after one period. Called again
    /// while they run, it leaves their timers as they are.
    void start();
    /// One burst now, besides those of the rhythm.
    void createStar(float dt = 0);

private:
    void playFireWorksSound(float dt);

    Rhythm m_rhythm;
};
