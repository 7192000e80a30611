#pragma once
/// The built package on a running scene, for the shared units read from their own layouts, with
/// hero records made as the hero store makes them.

#include <string>

#include "Data/PNHeroDescInfo.h"
#include "RenderFixture.h"
#include "engine/Node.h"

class SharedUnitFixture : public testing_support::RenderFixture {
protected:
    void SetUp() override;
    /// A hero record of the configuration `confId` with the given stage fields.
    static PNHeroDescInfo* hero(int confId, int skill = 1, int skill3 = 0, int star = 0, int level = 1);
    /// How many children of `node` carry `tag`.
    static int childrenTagged(engine::Node* node, int tag);
    static void frames(int n);
    static void tapAt(engine::Vec2 at);
};

/// Counts the calls a unit makes with the last sender.
class Listener : public engine::Node {
public:
    static Listener* create() { return engine::make<Listener>(); }
    bool init() override { return true; }
    void onEvent(engine::Node* sender) {
        ++calls;
        last = sender;
    }
    int calls = 0;
    engine::Node* last = nullptr;
};
