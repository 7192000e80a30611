/*
 * Maps a hero's star to a row of marker tags and moves the page's lattice nodes onto those
 * markers. place() and shownCount() read the same table, so the layout and the count agree. What a
 * lattice holds comes from the hero's treasureGroup array instead: configIn() builds on
 * treasureIn(), which builds on isOpen(), so the bounds check stands in one place. Nothing is
 * stored here between calls.
 */
#include "Pages/Cards/TreasureLattices.h"

#include <array>

#include "Conf/HeroConfig.h"
#include "Conf/TreasureConfig.h"
#include "Data/PNHeroDescInfo.h"
#include "Data/PNTreasureGroupData.h"
#include "engine/Sprite.h"

namespace {

/// The markers of lattices 1 to 4 for a hero star; 0 hides the lattice.
struct Placement {
    std::array<int, TreasureLattices::kLattices> markers;
};

constexpr Placement kTwo{{10, 11, 0, 0}};
constexpr Placement kThree{{12, 13, 14, 0}};
constexpr Placement kFour{{15, 16, 17, 18}};

// Stars 2 and 3 share three lattices, 4 and 5 share four; a star outside 1 to 5 gives null, which
// callers must check.
const Placement* placementOf(int star) {
    switch (star) {
        case 1:
            return &kTwo;
        case 2:
        case 3:
            return &kThree;
        case 4:
        case 5:
            return &kFour;
        default:
            return nullptr;
    }
}

}  // namespace

int TreasureLattices::heroStar(const PNHeroDescInfo* hero) {
    const HeroConfig* config = hero ? HeroConfig::getByTag(hero->confId) : nullptr;
    return config ? config->star : 0;
}

void TreasureLattices::place(engine::Node* page, int star) {
    const Placement* placement = placementOf(star);
    if (!page || !placement) return;
    for (int n = 1; n <= kLattices; ++n) {
        engine::Node* lattice = page->getChildByTag(n);
        if (!lattice) continue;
        // For star 2, lattice 3 takes markers[2], tag 14, while lattice 4 finds 0 and is hidden.
        const int markerTag = placement->markers[n - 1];
        engine::Node* marker = markerTag ? page->getChildByTag(markerTag) : nullptr;
        // A marker the page lacks also hides its lattice, rather than leaving it at an old
        // position.
        lattice->setVisible(marker != nullptr);
        if (marker) lattice->setPosition(marker->getPosition());
    }
}

int TreasureLattices::shownCount(int star) {
    const Placement* placement = placementOf(star);
    if (!placement) return 0;
    int shown = 0;
    for (int marker : placement->markers) shown += marker ? 1 : 0;
    return shown;
}

void TreasureLattices::addLock(engine::Node* lattice, int number) {
    // Lattice 2 carries its lock under tag 22; finding that tag means the lock is already there,
    // so repeated calls add no second one.
    if (!lattice || lattice->getChildByTag(number + kLockTagOffset)) return;
    lattice->addChild(engine::Sprite::create(kLockPicture), 0, number + kLockTagOffset);
}

void TreasureLattices::removeLock(engine::Node* lattice, int number) {
    if (lattice) lattice->removeChildByTag(number + kLockTagOffset);
}

bool TreasureLattices::isOpen(const PNHeroDescInfo* hero, int number) {
    // The test for at least 1 must precede the cast, since a negative number would turn into a
    // huge unsigned one. An array of two entries opens lattices 1 and 2.
    return hero && number >= 1 && static_cast<std::size_t>(number) <= hero->treasureGroup.size();
}

int TreasureLattices::treasureIn(const PNHeroDescInfo* hero, int number) {
    return isOpen(hero, number) ? hero->treasureGroup[static_cast<std::size_t>(number - 1)] : 0;
}

TreasureConfig* TreasureLattices::configIn(const PNHeroDescInfo* hero, int number) {
    const int eId = treasureIn(hero, number);
    return eId ? PNTreasureGroupData::getInstance()->getTreasureConfigById(eId) : nullptr;
}
