#pragma once
/// The loader registry in front of the layout reader: builds a page from its identifier through
/// the page table, and reads the layouts of units, panels, rows and overlays. Every read uses a
/// fresh loader library; nothing is cached between reads.

#include <string>

#include "engine/NodeLoader.h"
#include "engine/NodeLoaderLibrary.h"

namespace engine {
class Node;
}
class PageBase;

class PNCCBLoader {
public:
    /// The page of an identifier, tagged with it (200 is built as 210); null, with one log line,
    /// when the identifier has no row, the layout cannot be read or its root is not a page.
    static PageBase* loadPage(int id);
    /// A unit's layout: `loader` is registered under `className` when both are given, the common
    /// unit loaders when `withUnits`. No tag is set.
    static engine::Node* loadUnit(const std::string& file, const std::string& className, engine::NodeLoader* loader,
                                  bool withUnits);
    /// A static layout with the engine's own kinds only.
    static engine::Node* load(const std::string& file);
    /// Like loadUnit, always with the common unit loaders.
    static engine::Node* load(const std::string& file, const std::string& className, engine::NodeLoader* loader);
    /// The common unit loaders ("UnitButton", "UnitHead"...).
    static void registerUnits(engine::NodeLoaderLibrary& library);
};
