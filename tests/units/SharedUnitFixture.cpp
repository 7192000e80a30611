/*
 * Readies the built package for tests of shared units and gives them small helpers for hero
 * records, child counts, frames and taps.
 */
#include "SharedUnitFixture.h"

#include "PackageFolder.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Touch.h"

void SharedUnitFixture::SetUp() {
    RenderFixture::SetUp();
    testing_support::usePackageFolder();
    engine::FileUtils::get().setWritableDir((packageDir() / "data").string());
}

PNHeroDescInfo* SharedUnitFixture::hero(int confId, int skill, int skill3, int star, int level) {
    PNHeroDescInfo* record = PNHeroDescInfo::create();
    record->confId = confId;
    record->skill = skill;
    record->skill3 = skill3;
    record->star = star;
    record->level = level;
    return record;
}

int SharedUnitFixture::childrenTagged(engine::Node* node, int tag) {
    int count = 0;
    for (engine::Node* child : node->getChildren()) count += child->getTag() == tag ? 1 : 0;
    return count;
}

void SharedUnitFixture::frames(int n) {
    // Each frame advances the director by a sixtieth of a second, so frames(60) plays one second.
    for (int i = 0; i < n; ++i) engine::Director::get().frame(1 / 60.0);
}

void SharedUnitFixture::tapAt(engine::Vec2 at) {
    // Both ends of the tap use touch id 0 and the same point, with no frame between them.
    engine::TouchDispatcher::get().touchBegan(0, at);
    engine::TouchDispatcher::get().touchEnded(0, at);
}
