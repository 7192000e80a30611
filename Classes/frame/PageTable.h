#pragma once
/// The page table: for every page identifier, the layout file, the root class name the file
/// uses, and the loader of the class built. The table is one list in PageTable.cpp that grows a
/// row with each page; identifiers without a row have no page.

#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/NodeLoader.h"
#include "engine/NodeLoaderLibrary.h"
#include "frame/PNNodeLoader.h"

class PageBase;

struct PageRow {
    /// Registers what a row needs beyond its own loader; may name the file to read instead.
    using Extra = std::function<std::string(engine::NodeLoaderLibrary&)>;
    /// Opens a popup filled as one of its openers fills it, for the gallery and tests; null
    /// when it could not.
    using Sample = PageBase* (*)();

    int id = 0;
    std::string file;
    std::string rootClass;
    std::function<engine::NodeLoader*()> makeLoader;
    Extra extra;
    /// The home and hero pages tell the team strip to animate its slots.
    bool playItemAnimation = false;
    Sample sample = nullptr;
    /// Seconds after opening at which the gallery shoots a page that plays by itself (a battle).
    std::vector<float> moments;

    /// Reads the file and root class name of identifier `other` while building its own class.
    PageRow& like(int other) {
        file = fileOf(other);
        rootClass = rootClassOf(other);
        return *this;
    }
    PageRow& named(std::string layout, std::string root) {
        file = std::move(layout);
        rootClass = std::move(root);
        return *this;
    }
    PageRow& with(Extra more) {
        extra = std::move(more);
        return *this;
    }
    PageRow& sampledBy(Sample opener) {
        sample = opener;
        return *this;
    }
    PageRow& shotAt(std::vector<float> seconds) {
        moments = std::move(seconds);
        return *this;
    }
    PageRow& animatingTeam() {
        playItemAnimation = true;
        return *this;
    }

    /// "ccb/page_100" and "Page100".
    [[nodiscard]] static std::string fileOf(int id) { return fmt::format("ccb/page_{}", id); }
    [[nodiscard]] static std::string rootClassOf(int id) { return fmt::format("Page{}", id); }
};

/// The row of a class built by the loader template.
template <class T>
PageRow pageRow(int id) {
    return PageRow{id, PageRow::fileOf(id), PageRow::rootClassOf(id), [] { return PNNodeLoader<T>::loader(); }};
}

class PageTable {
public:
    /// The identifier the hero area is read under: 200 is read as 210.
    static constexpr int kHeroAlias = 200;
    static constexpr int kHeroPage = 210;

    /// The row of an identifier, or null.
    [[nodiscard]] static const PageRow* find(int id);
    /// Every identifier with a row, in table order.
    [[nodiscard]] static std::vector<int> ids();
    /// Adds or replaces a row; for fixtures of tests and tools that stand in for pages.
    static void addRow(PageRow row);

private:
    static std::vector<PageRow>& rows();
};
