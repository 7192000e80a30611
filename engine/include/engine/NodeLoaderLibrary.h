#pragma once
/// The class names a layout read may use, each with the loader that makes its nodes. A
/// default library knows the engine's own kinds (Node, Layer, Sprite, Label...); each read
/// adds the game classes it needs.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/NodeLoaderOf.h"
#include "engine/Ref.h"

namespace engine {

class NodeLoaderLibrary : public Ref {
public:
    /// A library that knows no class.
    static NodeLoaderLibrary* create() { return make<NodeLoaderLibrary>(); }
    /// A library with the engine's own kinds.
    static NodeLoaderLibrary* createDefault();
    bool init() { return true; }

    /// Registers (or replaces) the loader of a class name; a null loader is ignored.
    void registerNodeLoader(const std::string& className, NodeLoader* loader);
    template <class T>
    void registerClass(const std::string& className) {
        registerNodeLoader(className, NodeLoaderOf<T>::loader());
    }
    void unregisterNodeLoader(std::string_view className);
    [[nodiscard]] NodeLoader* getNodeLoader(std::string_view className) const;
    [[nodiscard]] std::vector<std::string> classNames() const;

private:
    std::map<std::string, RefPtr<NodeLoader>, std::less<>> m_loaders;
};

}  // namespace engine
