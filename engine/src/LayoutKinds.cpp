#include "LayoutKinds.h"

#include <algorithm>

#include "engine/NodeLoaderLibrary.h"

namespace engine {

const LayoutKinds& LayoutKinds::engine() {
    static const LayoutKinds kinds = [] {
        LayoutKinds k;
        // Kinds with properties of their own first; the common node properties last.
        addNodeKinds(k);
        return k;
    }();
    return kinds;
}

void LayoutKinds::registerLoaders(NodeLoaderLibrary& library) const {
    for (const auto& [name, make] : m_loaders) library.registerNodeLoader(name, make());
}

const LayoutKinds::Property* LayoutKinds::find(std::string_view name, Node& node) const {
    for (const auto& p : m_properties)
        if (p.name == name && p.appliesTo(node)) return &p;
    return nullptr;
}

bool LayoutKinds::knows(std::string_view name) const {
    return std::any_of(m_properties.begin(), m_properties.end(), [&](const Property& p) { return p.name == name; });
}

}  // namespace engine
