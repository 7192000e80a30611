#pragma once
/// The loader family: one template serves every class that layout files name. Beside each class
/// stands its alias, e.g. `using CCBUnitButtonLoader = PNNodeLoader<CCBUnitButton>;`, and
/// `CCBUnitButtonLoader::loader()` gives a fresh autoreleased loader that builds through
/// `CCBUnitButton::create()`.

#include "engine/NodeLoaderOf.h"

template <class T>
using PNNodeLoader = engine::NodeLoaderOf<T>;
