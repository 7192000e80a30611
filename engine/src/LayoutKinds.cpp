/*
 * Builds the table of engine kinds on first use and answers two questions from it: what loader
 * makes a class name, and which property reads a key on a given node. Loaders are stored as
 * functions and called only when registerLoaders runs for a library.
 */
#include "LayoutKinds.h"

#include <algorithm>

#include "engine/NodeLoaderLibrary.h"

namespace engine {

const LayoutKinds& LayoutKinds::engine() {
    static const LayoutKinds kinds = [] {
        LayoutKinds k;
        // Kinds with properties of their own first; the common node properties last.
        addSpriteKinds(k);
        addScale9SpriteKinds(k);
        addLayerColorKinds(k);
        addLabelKinds(k);
        addLabelAtlasKinds(k);
        addEditBoxKinds(k);
        addScrollViewKinds(k);
        addProgressTimerKinds(k);
        addParticleSystemKinds(k);
        addTextMenuKinds(k);
        addNodeKinds(k);
        return k;
    }();
    return kinds;
}

namespace {
/// The loader of a kind made by a function.
class MadeLoader : public NodeLoader {
public:
    explicit MadeLoader(std::function<Node*()> make) : m_make(std::move(make)) {}
    Node* createNode(Node* /*parent*/, LayoutReader& /*reader*/) override { return m_make(); }

private:
    std::function<Node*()> m_make;
};
}  // namespace

void LayoutKinds::kind(std::string className, std::function<Node*()> make) {
    m_loaders.emplace_back(std::move(className),
                           [make = std::move(make)] { return static_cast<NodeLoader*>(makeWith<MadeLoader>(make)); });
}

void LayoutKinds::registerLoaders(NodeLoaderLibrary& library) const {
    for (const auto& [name, make] : m_loaders) library.registerNodeLoader(name, make());
}

// The type test is part of the match: "touchPriority" is registered for both EditBox and TextMenu,
// and each node gets the entry that fits it. The result points into m_properties, so a later
// property() call may invalidate it.
const LayoutKinds::Property* LayoutKinds::find(std::string_view name, Node& node) const {
    for (const auto& p : m_properties)
        if (p.name == name && p.appliesTo(node)) return &p;
    return nullptr;
}

// Ignores the node's type, so a name can be known here while find() gives null for a particular
// node.
bool LayoutKinds::knows(std::string_view name) const {
    return std::any_of(m_properties.begin(), m_properties.end(), [&](const Property& p) { return p.name == name; });
}

}  // namespace engine
