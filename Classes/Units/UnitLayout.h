#pragma once
/// Reads a unit's own layout file with just that unit's class registered under its reader name,
/// and gives the root when it is of the unit's class.

#include <string>

#include "engine/Log.h"
#include "frame/PNCCBLoader.h"
#include "frame/PNNodeLoader.h"

namespace UnitLayout {

template <class T>
T* read(const std::string& file, const std::string& readerName) {
    engine::Node* root = PNCCBLoader::loadUnit(file, readerName, PNNodeLoader<T>::loader(), false);
    auto* unit = dynamic_cast<T*>(root);
    if (root && !unit) engine::logMissing(fmt::format("{}: the root is no {}", file, readerName));
    return unit;
}

}  // namespace UnitLayout
