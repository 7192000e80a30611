#pragma once
/// Second pass of a layout read: makes the nodes of an expanded tree through the library's
/// loaders, sets their properties, then binds members, resolves selectors and tells every
/// listener, children first, that the tree is complete.

#include <map>
#include <string>
#include <vector>

#include "LayoutPlan.h"
#include "engine/Ref.h"

namespace engine {

class LayoutOwner;
class LayoutReader;
class Node;

class LayoutBuilder {
public:
    explicit LayoutBuilder(LayoutReader& reader) : m_reader(reader) {}
    /// The root (autoreleased), or null when the root itself cannot be made.
    Node* build(const LayoutPlan& root);

private:
    /// A member name or a selector name, with where it was written.
    struct Named {
        const LayoutScope* owner;
        std::string name;
        Node* node;
        const LayoutPlan* plan;
    };

    /// What this build made for a file's scope: the node of the file's root, and it as an owner.
    struct Built {
        Node* rootNode = nullptr;
        LayoutOwner* owner = nullptr;
    };

    Node* buildNode(const LayoutPlan& plan, Node* parent);
    Node* makeNode(const LayoutPlan& plan, Node* parent);
    void applyProperties(Node& node, const LayoutPlan& plan);
    void applyCustom(Node& node, const LayoutPlan& plan);
    void record(Node& node, const LayoutPlan& plan);
    [[nodiscard]] const Built* built(const LayoutScope* scope) const;
    /// The owner that a node's member and selector belong to: the nearest file whose root is an
    /// owner. A file's root node is seen from the file that includes it.
    [[nodiscard]] const LayoutScope* ownerScopeOf(const LayoutPlan& plan) const;
    void bindMembers();
    void resolveSelectors();
    void notifyLoaded();

    LayoutReader& m_reader;
    std::map<const LayoutScope*, Built> m_built;
    std::vector<const LayoutScope*> m_owners;
    std::vector<Named> m_members;
    std::vector<Named> m_selectors;
    std::vector<RefPtr<Node>> m_listeners;
};

}  // namespace engine
