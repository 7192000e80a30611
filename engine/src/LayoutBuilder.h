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

class LayoutReader;
class Node;

class LayoutBuilder {
public:
    explicit LayoutBuilder(LayoutReader& reader) : m_reader(reader) {}
    /// The root (autoreleased), or null when the root itself cannot be made.
    Node* build(LayoutPlan& root);

private:
    /// A member name or a selector name, with where it was written.
    struct Named {
        LayoutScope* owner;
        std::string name;
        Node* node;
        const LayoutPlan* plan;
    };

    Node* buildNode(LayoutPlan& plan, Node* parent);
    Node* makeNode(const LayoutPlan& plan, Node* parent);
    void applyProperties(Node& node, const LayoutPlan& plan);
    void applyCustom(Node& node, const LayoutPlan& plan);
    void record(Node& node, LayoutPlan& plan);
    void bindMembers();
    void resolveSelectors();
    void notifyLoaded();

    LayoutReader& m_reader;
    std::vector<LayoutScope*> m_owners;
    std::vector<Named> m_members;
    std::vector<Named> m_selectors;
    std::vector<RefPtr<Node>> m_listeners;
};

}  // namespace engine
