#pragma once
/// The treasure lattices of a hero as the pages that show them draw them: how many the hero's
/// star shows and at which of the page's invisible markers they stand, the lock of a lattice not
/// yet opened, and the treasure a lattice holds.

#include "engine/Node.h"

class PNHeroDescInfo;
class PNTreasureGroupInfo;
class TreasureConfig;

class TreasureLattices {
public:
    static constexpr int kLattices = 4;
    /// A lattice's lock mark is its child of tag lattice number + this.
    static constexpr int kLockTagOffset = 20;
    static constexpr const char* kLockPicture = "p30_pve/icon_battle_lock.png";

    /// The star of the hero's configuration; 0 when the hero or its configuration is unknown.
    [[nodiscard]] static int heroStar(const PNHeroDescInfo* hero);
    /// Moves lattices 1 to 4 (the page's children of those tags) to the markers of the hero's
    /// star and shows only as many as that star has; another star leaves them as they stand.
    static void place(engine::Node* page, int star);
    /// How many lattices a hero of this star shows; 0 for an unknown star.
    [[nodiscard]] static int shownCount(int star);
    /// The lattice's lock mark, added once.
    static void addLock(engine::Node* lattice, int number);
    static void removeLock(engine::Node* lattice, int number);
    /// Whether lattice `number` (1-based) is open: the hero's array has an entry for it.
    [[nodiscard]] static bool isOpen(const PNHeroDescInfo* hero, int number);
    /// The treasure id in lattice `number`, 0 when it is empty, locked or beyond the array.
    [[nodiscard]] static int treasureIn(const PNHeroDescInfo* hero, int number);
    /// The configuration of the treasure in the lattice, null when there is none to show.
    [[nodiscard]] static TreasureConfig* configIn(const PNHeroDescInfo* hero, int number);
};
