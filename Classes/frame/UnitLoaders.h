#pragma once
/// The common unit loaders that every page read registers: a reader name and the class it builds.
/// The list lives in UnitLoaders.cpp and grows a line with each unit.

#include <functional>
#include <string>
#include <vector>

#include "engine/NodeLoader.h"
#include "frame/PNNodeLoader.h"

struct UnitLoaderRow {
    std::string name;
    std::function<engine::NodeLoader*()> makeLoader;
};

template <class T>
UnitLoaderRow unitRow(std::string name) {
    return {std::move(name), [] { return PNNodeLoader<T>::loader(); }};
}

namespace UnitLoaders {
[[nodiscard]] const std::vector<UnitLoaderRow>& rows();
}
