#pragma once
/// Reads a unit's own layout file with just that unit's class registered under its reader name,
/// and gives the root when it is of the unit's class.

#include <string>

#include "engine/LayoutReader.h"
#include "engine/Log.h"
#include "engine/NodeLoaderLibrary.h"
#include "frame/PNNodeLoader.h"

namespace UnitLayout {

template <class T>
T* read(const std::string& file, const std::string& readerName) {
    engine::RefPtr<engine::NodeLoaderLibrary> library = engine::NodeLoaderLibrary::createDefault();
    library->registerNodeLoader(readerName, PNNodeLoader<T>::loader());
    engine::Node* root = engine::LayoutReader::load(file, library.get());
    auto* unit = dynamic_cast<T*>(root);
    if (root && !unit) engine::logMissing(fmt::format("{}: the root is no {}", file, readerName));
    return unit;
}

}  // namespace UnitLayout
