#pragma once
/// The engine's own layout kinds: the class names a default library knows, and the properties
/// each kind reads from a file. Adding a kind is a few lines in a LayoutKind<Name>.cpp file:
///
///     void addSpriteKind(LayoutKinds& k) {
///         k.kind<Sprite>("Sprite");
///         k.property<Sprite>("file", "a picture name", [](Sprite& s, const LayoutValue& v) { ... });
///     }
///
/// and one line in LayoutKinds.cpp. Kinds come before the common node properties, so that a
/// kind may read a common name ("size", "color") its own way.

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/LayoutValue.h"
#include "engine/Node.h"
#include "engine/NodeLoaderOf.h"

namespace engine {

class NodeLoaderLibrary;

class LayoutKinds {
public:
    struct Property {
        std::string name;
        /// What a good value looks like, for the line about a bad one.
        std::string expected;
        std::function<bool(Node&)> appliesTo;
        /// False when the value is not what it should be.
        std::function<bool(Node&, const LayoutValue&)> apply;
    };

    /// Built once: every engine kind, then the common node properties.
    static const LayoutKinds& engine();

    template <class T>
    void kind(std::string className) {
        m_loaders.emplace_back(std::move(className),
                               [] { return static_cast<NodeLoader*>(NodeLoaderOf<T>::loader()); });
    }
    /// A kind whose class has no plain create(): `make` builds it with defaults, and the
    /// properties of the file fill it in.
    void kind(std::string className, std::function<Node*()> make);
    template <class T>
    static bool isA(Node& n) {
        if constexpr (std::is_same_v<T, Node>) {
            return true;
        } else {
            return dynamic_cast<T*>(&n) != nullptr;
        }
    }
    template <class T>
    void property(std::string name, std::string expected, std::function<bool(T&, const LayoutValue&)> fn) {
        m_properties.push_back({std::move(name), std::move(expected), [](Node& n) { return isA<T>(n); },
                                [fn = std::move(fn)](Node& n, const LayoutValue& v) {
                                    return fn(static_cast<T&>(*dynamic_cast<T*>(&n)), v);
                                }});
    }

    void registerLoaders(NodeLoaderLibrary& library) const;
    /// The first property of that name which applies to the node; null when none does.
    [[nodiscard]] const Property* find(std::string_view name, Node& node) const;
    /// Whether any kind reads a property of that name.
    [[nodiscard]] bool knows(std::string_view name) const;
    [[nodiscard]] const std::vector<Property>& properties() const { return m_properties; }

private:
    std::vector<std::pair<std::string, std::function<NodeLoader*()>>> m_loaders;
    std::vector<Property> m_properties;
};

// One function per kind file.
void addNodeKinds(LayoutKinds& kinds);
void addSpriteKinds(LayoutKinds& kinds);
void addScale9SpriteKinds(LayoutKinds& kinds);
void addLayerColorKinds(LayoutKinds& kinds);
void addLabelKinds(LayoutKinds& kinds);
void addLabelAtlasKinds(LayoutKinds& kinds);
void addEditBoxKinds(LayoutKinds& kinds);
void addScrollViewKinds(LayoutKinds& kinds);
void addProgressTimerKinds(LayoutKinds& kinds);
void addParticleSystemKinds(LayoutKinds& kinds);
void addTextMenuKinds(LayoutKinds& kinds);

}  // namespace engine
