#pragma once
/// The loader of a class with a `create()`: all that most classes need to be named in layouts.
/// `library->registerNodeLoader("UnitButton", engine::NodeLoaderOf<CCBUnitButton>::loader());`

#include "engine/NodeLoader.h"

namespace engine {

template <class T>
class NodeLoaderOf : public NodeLoader {
public:
    /// A new loader on every call, autoreleased; the library keeps the one it registers.
    static NodeLoaderOf* loader() { return makeWith<NodeLoaderOf>(); }
    Node* createNode(Node* /*parent*/, LayoutReader& /*reader*/) override { return T::create(); }
};

}  // namespace engine
