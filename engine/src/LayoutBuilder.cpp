/*
 * Turns an expanded plan tree into live nodes and connects them to the classes that own them.
 * buildNode() walks the tree recursively, registering file roots on the way down and noting
 * members, selectors and listeners on the way up. Once the whole tree stands, build() works
 * through those notes: members go to their owners first, then selectors are resolved, and
 * listeners are told last. The notes point into the plan tree, so the plans must stay in place and
 * unchanged during a build. A faulty node or key is logged and left out while the rest goes on.
 */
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

}  // namespace

// Null means that nothing was registered under this scope; that includes a file whose root was
// registered under an outer file's scope instead.
const LayoutBuilder::Built* LayoutBuilder::built(const LayoutScope* scope) const {
    auto it = m_built.find(scope);
    return it == m_built.end() ? nullptr : &it->second;
}

const LayoutScope* LayoutBuilder::ownerScopeOf(const LayoutPlan& plan) const {
    // A file's root starts the search at the including file, other nodes at their own. Files whose
    // root is no owner are passed over, so a member inside a plain included frame reaches the page
    // around it. Null means that no owner was found.
    const LayoutScope* scope = plan.scopeRoot ? plan.scope->parent.get() : plan.scope.get();
    while (scope) {
        if (const Built* b = built(scope); b && b->owner) break;
        scope = scope->parent.get();
    }
    return scope;
}

Node* LayoutBuilder::build(const LayoutPlan& root) {
    // This reference keeps the root alive while the owner and listener callbacks below run.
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

Node* LayoutBuilder::buildNode(const LayoutPlan& plan, Node* parent) {
    Node* node = makeNode(plan, parent);
    // Returning here drops the whole subtree: the children of a node that cannot be made are
    // neither built nor checked.
    if (!node) return nullptr;
    if (plan.scopeRoot) {
        // A file whose root is itself an include (a popup standing in its frame) is owned by
        // that root as one file: the outermost file takes it, and the files inside defer to it.
        const LayoutScope* scope = plan.scope.get();
        // Only the root of the whole build has no parent, so only it climbs. If page.json's root
        // includes frame.json, whose root includes base.json, the plan carries base's scope and
        // the loop moves up to page's. An include further down the tree stays under its own scope.
        while (!parent && scope->parent) {
            const Built* above = built(scope->parent.get());
            if (above && above->rootNode) break;
            scope = scope->parent.get();
        }
        // The entry must exist before the children are built, because their record() calls look
        // for the owner through it. It also puts outer files before inner ones in m_owners.
        Built& made = m_built[scope];
        made.rootNode = node;
        made.owner = dynamic_cast<LayoutOwner*>(node);
        if (made.owner) m_owners.push_back(scope);
    }
    applyProperties(*node, plan);
    Node* holder = childHolder(*node);
    for (const auto& childPlan : plan.children) {
        Node* child = buildNode(childPlan, holder);
        // The child arrives with its own subtree complete. Its z is read here, by the parent's
        // step, and not among the child's properties.
        if (child) holder->addChild(child, LayoutValue(childPlan.props)[kZ].asInt(0));
    }
    applyCustom(*node, plan);
    record(*node, plan);
    // Coming after the loop over the children, this puts a node behind its descendants in the
    // list, which gives notifyLoaded() its order.
    if (dynamic_cast<NodeLoaderListener*>(node)) m_listeners.emplace_back(node);
    return node;
}

void LayoutBuilder::applyProperties(Node& node, const LayoutPlan& plan) {
    const auto& properties = LayoutKinds::engine().properties();
    // Each key of the node takes the first property of its name that applies to the node; they
    // are applied in the table's order, so that a picture is set before the size and anchor that
    // adjust it. Keys no property takes are told after the rest, each on a line of its own.
    struct Chosen {
        std::size_t index;
        const Json::Value* value;
    };
    std::vector<Chosen> chosen;
    std::vector<std::string_view> misfits;
    for (auto it = plan.props.begin(); it != plan.props.end(); ++it) {
        const char* end = nullptr;
        const char* begin = it.memberName(&end);
        const std::string_view key(begin, std::size_t(end - begin));
        if (handledByBuilder(key)) continue;
        std::size_t index = 0;
        // Several table entries may share a name for different kinds of node, so the search goes
        // on past a matching name that does not apply to this one.
        while (index < properties.size() && (properties[index].name != key || !properties[index].appliesTo(node)))
            ++index;
        if (index < properties.size())
            chosen.push_back({index, &*it});
        else
            misfits.push_back(key);
    }
    // Two keys cannot hold the same index, since an entry matches one name and an object's keys
    // are unique. The sort therefore meets no ties and its result is fixed.
    std::sort(chosen.begin(), chosen.end(), [](const Chosen& a, const Chosen& b) { return a.index < b.index; });
    for (const Chosen& c : chosen) {
        const auto& property = properties[c.index];
        if (!property.apply(node, LayoutValue(*c.value)))
            layoutError(plan.scope->file, plan.path,
                        "property '" + property.name + "' wants " + property.expected + "; ignored");
    }
    const auto& kinds = LayoutKinds::engine();
    for (const std::string_view key : misfits) {
        // Tells a real property on the wrong class from a name that the table does not have, such
        // as a misspelt one.
        if (kinds.knows(key))
            layoutError(plan.scope->file, plan.path,
                        fmt::format("property '{}' does not apply to class '{}'; ignored", key, className(plan)));
        else
            layoutError(plan.scope->file, plan.path, fmt::format("unknown property '{}'; ignored", key));
    }
    // The loop above passes over 'z' as a builder key, so its type has to be checked separately.
    const Json::Value* z = plan.props.find(kZ.data(), kZ.data() + kZ.size());
    if (z && !LayoutValue(*z).toInt())
        layoutError(plan.scope->file, plan.path, "property 'z' wants a whole number; ignored");
}

void LayoutBuilder::applyCustom(Node& node, const LayoutPlan& plan) {
    const LayoutValue custom = LayoutValue(plan.props)[kCustom];
    if (!plan.props.isMember(std::string(kCustom))) return;
    if (!custom.isObject()) {
        layoutError(plan.scope->file, plan.path, "'custom' must be an object; ignored");
        return;
    }
    // No null check is needed: this runs after makeNode() found a loader for the same class name.
    NodeLoader* loader = m_reader.library()->getNodeLoader(className(plan));
    for (const auto& name : custom.memberNames()) {
        if (!loader->onCustomProperty(node, name, custom[name]))
            layoutError(plan.scope->file, plan.path,
                        "custom property '" + name + "' is not read by class '" + className(plan) + "'");
    }
}

void LayoutBuilder::record(Node& node, const LayoutPlan& plan) {
    const LayoutValue props(plan.props);
    const LayoutScope* owner = ownerScopeOf(plan);
    if (const auto member = props[kMember]; member.exists()) {
        if (!member.isString() || member.asString().empty()) {
            layoutError(plan.scope->file, plan.path, "'member' must be a name; ignored");
        } else {
            // Without a 'name' key the member name serves as the node's name as well; an explicit
            // 'name' has already been applied and is kept.
            if (!plan.props.isMember("name")) node.setName(member.asString());
            // The first file's root has nobody above it to bind it; its member name is only a name.
            if (owner) m_members.push_back({owner, member.asString(), &node, &plan});
        }
    }
    if (const auto selector = props[kSelector]; selector.exists()) {
        if (!selector.isString() || selector.asString().empty()) {
            layoutError(plan.scope->file, plan.path, "'selector' must be a name; ignored");
        } else if (!dynamic_cast<LayoutSelectorTarget*>(&node)) {
            // For the root of an include, siteFile is the file holding the include, whose keys may
            // have set this selector.
            layoutError(plan.siteFile, plan.path, "class '" + className(plan) + "' takes no selector; ignored");
        } else if (!owner) {
            layoutError(plan.siteFile, plan.path,
                        "selector '" + selector.asString() + "' has no owner class to resolve it; ignored");
        } else {
            // Nodes get this far only if they passed the cast above; resolveSelectors() uses the
            // same cast without testing it.
            m_selectors.push_back({owner, selector.asString(), &node, &plan});
        }
    }
}

void LayoutBuilder::bindMembers() {
    for (const LayoutScope* owner : m_owners) {
        std::map<std::string, Node*, std::less<>> members;
        for (const auto& m : m_members) {
            if (m.owner != owner) continue;
            // Children are recorded before their parent, so "first" follows that order: if a node
            // named "box" contains another "box", the inner one is bound.
            if (!members.emplace(m.name, m.node).second)
                layoutError(m.plan->siteFile, m.plan->path, "member '" + m.name + "' is named twice; first kept");
        }
        MemberBinder binder(owner->file, members);
        // Called for an owner even when its map is empty, so the callback can also learn that
        // members are absent.
        built(owner)->owner->onAssignCCBMemberVariable(binder);
    }
}

void LayoutBuilder::resolveSelectors() {
    for (const LayoutScope* owner : m_owners) {
        const bool wanted =
            std::any_of(m_selectors.begin(), m_selectors.end(), [&](const Named& s) { return s.owner == owner; });
        // An owner without any recorded selector is not asked for handlers at all.
        if (!wanted) continue;
        const Built* made = built(owner);
        SelectorBinder binder(made->rootNode);
        made->owner->onResolveCCBSelectors(binder);
        // The owner has filled the binder by now, so one offered handler can serve several nodes
        // that name the same selector.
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
