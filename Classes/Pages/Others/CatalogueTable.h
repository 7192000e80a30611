#pragma once
/// What tells the hero catalogue from the skill catalogue: their pages, their kinds of series,
/// the request of a series' entries, and where an entry's icon and name come from.

#include <span>
#include <string>

/// One tab of a catalogue's chooser.
struct CatalogueKind {
    /// The layout member holding the kind's series buttons.
    const char* node;
    int series;
    /// The series icons, by series number; null: names only.
    const char* iconFormat;
    /// The picture over the buttons; null: none.
    const char* titlePicture;
};

/// An entry's looks, read from the game's tables; found is false for an id they lack.
struct CatalogueEntry {
    bool found = false;
    std::string icon;
    std::string name;
};

struct CatalogueTable {
    int chooserPage;
    int gridPage;
    std::span<const CatalogueKind> kinds;
    const char* module;
    const char* action;
    CatalogueEntry (*entry)(int confId);
};

namespace CatalogueTables {
const CatalogueTable& skills();
const CatalogueTable& heroes();
/// The layout members that hold series buttons, in any catalogue.
inline constexpr const char* kNodes[] = {"sixNode", "sevenNode", "twonode"};
}  // namespace CatalogueTables
