/*
 * Turns a page identifier or a layout file into a node tree. Each read gets its own library, which
 * is filled with loaders before the reader starts, because the reader builds the classes a layout
 * names through that library. loadPage takes its loaders and file from the page's row, while both
 * load overloads go through loadUnit and differ in what they register.
 */
#include "frame/PNCCBLoader.h"

#include "engine/LayoutReader.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "frame/PageBase.h"
#include "frame/PageTable.h"
#include "frame/UnitLoaders.h"

namespace {

/// The team strip listens to this to animate its slots.
constexpr const char* kPlayItemAnimation = "playItemAnimation";

engine::Node* readWith(engine::NodeLoaderLibrary* library, const std::string& file) {
    engine::LayoutReader reader(library);
    return reader.read(file);
}

}  // namespace

PageBase* PNCCBLoader::loadPage(int id) {
    // The identifier is replaced before the lookup, so the row, the log lines and the tag all use
    // the new one.
    if (id == PageTable::kHeroAlias) id = PageTable::kHeroPage;
    const PageRow* found = PageTable::find(id);
    if (!found) {
        engine::logMissing(fmt::format("[PNCCBLoader] no page {}", id));
        return nullptr;
    }
    const PageRow row = *found;  // what the listeners below do cannot move it
    engine::RefPtr<engine::NodeLoaderLibrary> library = engine::NodeLoaderLibrary::createDefault();
    std::string file = row.file;
    // Told before the read, so that the team strip starts its slots while the page is built.
    if (row.playItemAnimation) engine::NotificationCenter::get().post(kPlayItemAnimation);
    if (!row.rootClass.empty() && row.makeLoader) library->registerNodeLoader(row.rootClass, row.makeLoader());
    if (row.extra) {
        std::string named = row.extra(*library);
        // A row without a file, such as 797, takes the name its extra step returns; a row with a
        // file ignores that name.
        if (file.empty()) file = std::move(named);
    }
    registerUnits(*library);
    engine::Node* root = readWith(library.get(), file);
    // The cast gives null for a failed read as well as for a root of another class, so one check
    // covers both.
    auto* page = dynamic_cast<PageBase*>(root);
    if (!page) {
        engine::logMissing(fmt::format("[PNCCBLoader] page {} not built from '{}'", id, file));
        return nullptr;
    }
    page->setTag(id);
    return page;
}

engine::Node* PNCCBLoader::loadUnit(const std::string& file, const std::string& className, engine::NodeLoader* loader,
                                    bool withUnits) {
    // Holds the loader until the read is over, also when an empty class name means that no library
    // takes it.
    engine::RefPtr<engine::NodeLoader> keep = loader;
    engine::RefPtr<engine::NodeLoaderLibrary> library = engine::NodeLoaderLibrary::createDefault();
    if (!className.empty() && loader) library->registerNodeLoader(className, loader);
    if (withUnits) registerUnits(*library);
    return readWith(library.get(), file);
}

engine::Node* PNCCBLoader::load(const std::string& file) { return loadUnit(file, {}, nullptr, false); }

engine::Node* PNCCBLoader::load(const std::string& file, const std::string& className, engine::NodeLoader* loader) {
    return loadUnit(file, className, loader, true);
}

void PNCCBLoader::registerUnits(engine::NodeLoaderLibrary& library) {
    for (const UnitLoaderRow& row : UnitLoaders::rows()) library.registerNodeLoader(row.name, row.makeLoader());
}
