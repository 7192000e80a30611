#include "LayoutBuilder.h"

#include <algorithm>

#include "LayoutKinds.h"
#include "LayoutLog.h"
#include "engine/LayoutOwner.h"
#include "engine/LayoutReader.h"
#include "engine/LayoutSelectorTarget.h"
#include "engine/MemberBinder.h"
#include "engine/NodeLoaderListener.h"
#include "engine/ScrollView.h"
#include "engine/SelectorBinder.h"

namespace engine {

namespace {

constexpr std::string_view kClass = "class";
constexpr std::string_view kMember = "member";
constexpr std::string_view kSelector = "selector";
constexpr std::string_view kCustom = "custom";
constexpr std::string_view kZ = "z";

/// Keys the builder reads itself rather than through the property table.
bool handledByBuilder(std::string_view key) {
    return key == kClass || key == kMember || key == kSelector || key == kCustom || key == kZ;
}

/// Where the children of a node go: a scroll view's into its container, so that they scroll.
Node* childHolder(Node& node) {
    if (auto* scroll = dynamic_cast<ScrollView*>(&node)) return scroll->getContainer();
    return &node;
}

std::string className(const LayoutPlan& plan) { return LayoutValue(plan.props)[kClass].asString(); }

/// The owner that a node's member and selector belong to: the nearest file whose root is an
/// owner. A file's root node is seen from the file that includes it.
LayoutScope* ownerScopeOf(const LayoutPlan& plan) {
    LayoutScope* scope = plan.scopeRoot ? plan.scope->parent.get() : plan.scope.get();
    while (scope && !scope->owner) scope = scope->parent.get();
    return scope;
}

}  // namespace

Node* LayoutBuilder::build(LayoutPlan& root) {
    RefPtr<Node> node = buildNode(root, nullptr);
    if (!node) return nullptr;
    bindMembers();
    resolveSelectors();
    notifyLoaded();
    return node.get();
}

Node* LayoutBuilder::makeNode(const LayoutPlan& plan, Node* parent) {
    const std::string kind = className(plan);
    if (kind.empty()) {
        layoutError(plan.scope->file, plan.path, "node has no 'class'; left out");
        return nullptr;
    }
    NodeLoader* loader = m_reader.library()->getNodeLoader(kind);
    if (!loader) {
        layoutError(plan.scope->file, plan.path, "unknown class '" + kind + "'; left out");
        return nullptr;
    }
    Node* node = loader->createNode(parent, m_reader);
    if (!node) layoutError(plan.scope->file, plan.path, "class '" + kind + "' could not be made; left out");
    return node;
}

Node* LayoutBuilder::buildNode(LayoutPlan& plan, Node* parent) {
    Node* node = makeNode(plan, parent);
    if (!node) return nullptr;
    if (plan.scopeRoot) {
        // A file whose root is itself an include (a popup standing in its frame) is owned by
        // that root as one file: the outermost file takes it, and the files inside defer to it.
        LayoutScope* scope = plan.scope.get();
        while (!parent && scope->parent && !scope->parent->rootNode) scope = scope->parent.get();
        scope->rootNode = node;
        scope->owner = dynamic_cast<LayoutOwner*>(node);
        if (scope->owner) m_owners.push_back(scope);
    }
    applyProperties(*node, plan);
    Node* holder = childHolder(*node);
    for (auto& childPlan : plan.children) {
        Node* child = buildNode(childPlan, holder);
        if (child) holder->addChild(child, LayoutValue(childPlan.props)[kZ].asInt(0));
    }
    applyCustom(*node, plan);
    record(*node, plan);
    if (dynamic_cast<NodeLoaderListener*>(node)) m_listeners.emplace_back(node);
    return node;
}

void LayoutBuilder::applyProperties(Node& node, const LayoutPlan& plan) {
    const auto& kinds = LayoutKinds::engine();
    const LayoutValue props(plan.props);
    std::vector<std::string> used;
    // In the table's order, so that a picture is set before the size and anchor that adjust it.
    for (const auto& property : kinds.properties()) {
        if (!plan.props.isMember(property.name) || !property.appliesTo(node)) continue;
        if (std::find(used.begin(), used.end(), property.name) != used.end()) continue;
        used.push_back(property.name);
        if (!property.apply(node, props[property.name]))
            layoutError(plan.scope->file, plan.path,
                        "property '" + property.name + "' wants " + property.expected + "; ignored");
    }
    for (const auto& key : props.memberNames()) {
        if (handledByBuilder(key) || std::find(used.begin(), used.end(), key) != used.end()) continue;
        if (kinds.knows(key))
            layoutError(plan.scope->file, plan.path,
                        "property '" + key + "' does not apply to class '" + className(plan) + "'; ignored");
        else
            layoutError(plan.scope->file, plan.path, "unknown property '" + key + "'; ignored");
    }
    const LayoutValue z = props[kZ];
    if (plan.props.isMember(std::string(kZ)) && !z.toInt())
        layoutError(plan.scope->file, plan.path, "property 'z' wants a whole number; ignored");
}

void LayoutBuilder::applyCustom(Node& node, const LayoutPlan& plan) {
    const LayoutValue custom = LayoutValue(plan.props)[kCustom];
    if (!plan.props.isMember(std::string(kCustom))) return;
    if (!custom.isObject()) {
        layoutError(plan.scope->file, plan.path, "'custom' must be an object; ignored");
        return;
    }
    NodeLoader* loader = m_reader.library()->getNodeLoader(className(plan));
    for (const auto& name : custom.memberNames()) {
        if (!loader->onCustomProperty(node, name, custom[name]))
            layoutError(plan.scope->file, plan.path,
                        "custom property '" + name + "' is not read by class '" + className(plan) + "'");
    }
}

void LayoutBuilder::record(Node& node, LayoutPlan& plan) {
    const LayoutValue props(plan.props);
    LayoutScope* owner = ownerScopeOf(plan);
    if (const auto member = props[kMember]; member.exists()) {
        if (!member.isString() || member.asString().empty()) {
            layoutError(plan.scope->file, plan.path, "'member' must be a name; ignored");
        } else {
            if (!plan.props.isMember("name")) node.setName(member.asString());
            // The first file's root has nobody above it to bind it; its member name is only a name.
            if (owner) m_members.push_back({owner, member.asString(), &node, &plan});
        }
    }
    if (const auto selector = props[kSelector]; selector.exists()) {
        if (!selector.isString() || selector.asString().empty()) {
            layoutError(plan.scope->file, plan.path, "'selector' must be a name; ignored");
        } else if (!dynamic_cast<LayoutSelectorTarget*>(&node)) {
            layoutError(plan.siteFile, plan.path, "class '" + className(plan) + "' takes no selector; ignored");
        } else if (!owner) {
            layoutError(plan.siteFile, plan.path,
                        "selector '" + selector.asString() + "' has no owner class to resolve it; ignored");
        } else {
            m_selectors.push_back({owner, selector.asString(), &node, &plan});
        }
    }
}

void LayoutBuilder::bindMembers() {
    for (LayoutScope* owner : m_owners) {
        std::map<std::string, Node*, std::less<>> members;
        for (const auto& m : m_members) {
            if (m.owner != owner) continue;
            if (!members.emplace(m.name, m.node).second)
                layoutError(m.plan->siteFile, m.plan->path, "member '" + m.name + "' is named twice; first kept");
        }
        MemberBinder binder(owner->file, members);
        owner->owner->onAssignCCBMemberVariable(binder);
    }
}

void LayoutBuilder::resolveSelectors() {
    for (LayoutScope* owner : m_owners) {
        const bool wanted =
            std::any_of(m_selectors.begin(), m_selectors.end(), [&](const Named& s) { return s.owner == owner; });
        if (!wanted) continue;
        SelectorBinder binder(owner->rootNode);
        owner->owner->onResolveCCBSelectors(binder);
        for (const auto& s : m_selectors) {
            if (s.owner != owner) continue;
            if (const auto* handler = binder.find(s.name))
                dynamic_cast<LayoutSelectorTarget*>(s.node)->onLayoutSelector(*handler);
            else
                layoutError(s.plan->siteFile, s.plan->path,
                            "selector '" + s.name + "' is not offered by the owner of " + owner->file);
        }
    }
}

void LayoutBuilder::notifyLoaded() {
    // Held, so that a listener that removes a node of the tree cannot free one still to be told.
    for (auto& node : m_listeners)
        if (auto* listener = dynamic_cast<NodeLoaderListener*>(node.get())) listener->onNodeLoaded();
}

}  // namespace engine
