/*
 * Turns a layout file and whatever it includes into one plan tree in which includes, overrides and
 * styles are already merged. expandFile() and expandNode() call each other through
 * expandInclude(), with a stack of open files to stop cycles. Styles wait until that recursion is
 * over, so they see the keys left by include sites and overrides. Problems are counted as well as
 * logged, and the count decides faultless(); the files read are collected in m_sources along the
 * way.
 */
#include "LayoutExpander.h"

#include <algorithm>
#include <charconv>

#include "LayoutDocuments.h"
#include "LayoutLog.h"
#include "engine/FileUtils.h"
#include "engine/LayoutReader.h"

namespace engine {

namespace {

/// Includes nest at most this deep, cycles or not.
constexpr std::size_t kMaxIncludeDepth = 16;
/// Styles may extend other styles this deep.
constexpr int kMaxStyleDepth = 8;

constexpr std::string_view kInclude = "include";
constexpr std::string_view kOverrides = "overrides";
constexpr std::string_view kExtraChildren = "extraChildren";
constexpr std::string_view kChildren = "children";
constexpr std::string_view kStyle = "style";

// The pointer tells an absent key (null) from a key whose value is JSON null. So "style": null
// still reaches mergeStyle() and is reported there.
const Json::Value* member(const Json::Value& obj, std::string_view key) {
    if (!obj.isObject()) return nullptr;
    return obj.find(key.data(), key.data() + key.size());
}

std::string text(const Json::Value* v) { return v && v->isString() ? v->asString() : std::string(); }

/// How a node appears in paths: its member name, else its class (or include) and index.
std::string segment(const Json::Value& json, std::size_t index) {
    if (auto name = text(member(json, "member")); !name.empty()) return name;
    std::string kind = text(member(json, "class"));
    if (kind.empty()) kind = text(member(json, kInclude));
    return kind + "[" + std::to_string(index) + "]";
}

std::string rootSegment(const Json::Value& json) {
    if (auto kind = text(member(json, "class")); !kind.empty()) return kind;
    return "(root)";
}

bool isStructural(std::string_view key) {
    return key == kInclude || key == kOverrides || key == kExtraChildren || key == kChildren;
}

// The whole text has to be a number: "2" gives 2, while "2b" and an empty text give nothing and
// are treated as member names.
std::optional<int> tagOf(std::string_view s) {
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// Searches depth first, so a match deep inside an earlier child wins over a later sibling. The
// starting node itself is not compared. The result points into a children list and holds until
// that list grows.
LayoutPlan* findMember(LayoutPlan& from, std::string_view name) {
    for (auto& child : from.children) {
        if (text(member(child.props, "member")) == name) return &child;
        if (auto* found = findMember(child, name)) return found;
    }
    return nullptr;
}

// Looks at direct children only, unlike the search by member name, so a tag path must spell out
// each level.
LayoutPlan* findChildByTag(LayoutPlan& from, int tag) {
    for (auto& child : from.children) {
        const auto* t = member(child.props, "tag");
        if (t && t->isInt() && t->asInt() == tag) return &child;
    }
    return nullptr;
}

/// "title", "2/1" (child tag 2, its child tag 1), "frame/closeBtn" and so on.
LayoutPlan* findByPath(LayoutPlan& root, std::string_view path) {
    LayoutPlan* at = &root;
    while (at && !path.empty()) {
        const auto cut = path.find('/');
        const std::string_view part = path.substr(0, cut);
        auto tag = tagOf(part);
        // A wholly numeric part is taken as a tag and not tried as a member name.
        at = tag ? findChildByTag(*at, *tag) : findMember(*at, part);
        path = cut == std::string_view::npos ? std::string_view() : path.substr(cut + 1);
    }
    // An empty path leaves the loop unentered and counts as no match, so an override cannot
    // address the included root this way; keys at the include site do that.
    return at == &root ? nullptr : at;
}

void overlay(const Json::Value& from, Json::Value& into, std::string_view skip = {}) {
    for (const auto& key : from.getMemberNames())
        if (key != skip) into[key] = from[key];
}

}  // namespace

void LayoutExpander::fault(std::string_view file, std::string_view path, std::string_view what) {
    ++m_faults;
    layoutError(file, path, what);
}

std::optional<LayoutPlan> LayoutExpander::expand(const std::string& file) {
    auto plan = expandFile(file, nullptr, {}, {});
    // Must follow the complete expansion: an override may still replace a node's 'style' or a key
    // that has to win over it.
    if (plan) resolveStyles(*plan);
    return plan;
}

std::optional<LayoutPlan> LayoutExpander::expandFile(const std::string& file,
                                                     const std::shared_ptr<LayoutScope>& parent,
                                                     const std::string& sitePath, const std::string& siteFile) {
    const bool top = parent == nullptr;
    // The stack holds just the files now being expanded, so including one file twice side by side
    // is fine. If a.json includes b.json and b.json includes a.json, the second a.json is refused
    // with the chain "a.json -> b.json -> a.json".
    if (std::find(m_including.begin(), m_including.end(), file) != m_including.end()) {
        std::string chain;
        for (const auto& f : m_including) chain += f + " -> ";
        fault(siteFile, sitePath, "include cycle: " + chain + file + "; include left out");
        return std::nullopt;
    }
    // The top file counts too: with sixteen files open, the next one is refused.
    if (m_including.size() >= kMaxIncludeDepth) {
        fault(siteFile, sitePath, "includes nest too deep at " + file + "; include left out");
        return std::nullopt;
    }
    const auto document = LayoutDocuments::get().read(file);
    if (document.missing) {
        // Counted by hand because logMissing() is used here in place of fault(); without it a tree
        // lacking a file would pass as faultless.
        ++m_faults;
        if (top)
            logMissing(fmt::format("layout {}", file));
        else
            logMissing(fmt::format("layout {} (included at {}: {})", file, siteFile, sitePath));
        return std::nullopt;
    }
    if (!document.value) {
        fault(file, {}, "malformed JSON: " + document.error);
        return std::nullopt;
    }
    m_sources.push_back({file, document.value, document.bytes});
    const Json::Value& root = *document.value;
    // A fresh scope for each inclusion keeps two uses of the same file apart, so each can have its
    // own owner and members.
    auto scope = std::make_shared<LayoutScope>();
    scope->file = file;
    scope->parent = parent;
    m_including.push_back(file);
    // An included root takes the path of its include site, so paths in messages run on from the
    // outer file into the inner one.
    auto plan = expandNode(root, scope, top ? rootSegment(root) : sitePath);
    // Popped before the result is tested, so that a failed expansion does not leave the file
    // marked as open.
    m_including.pop_back();
    if (!plan) return std::nullopt;
    // If this file's root is itself an include, the plan comes from the inner file: its scope
    // stays the inner one, while siteFile is replaced here by the outer site.
    plan->scopeRoot = true;
    plan->siteFile = top ? file : siteFile;
    return plan;
}

std::optional<LayoutPlan> LayoutExpander::expandNode(const Json::Value& json, const std::shared_ptr<LayoutScope>& scope,
                                                     const std::string& path) {
    if (!json.isObject()) {
        fault(scope->file, path, "a node must be a JSON object; left out");
        return std::nullopt;
    }
    if (member(json, kInclude)) return expandInclude(json, scope, path);
    LayoutPlan plan;
    plan.scope = scope;
    plan.path = path;
    plan.siteFile = scope->file;
    for (const auto& key : json.getMemberNames()) {
        if (key == kChildren) continue;
        // These two keys have a meaning only beside 'include'; copied into the properties they
        // would reach the builder as unknown ones.
        if (key == kOverrides || key == kExtraChildren) {
            fault(scope->file, path, "'" + key + "' belongs to an include; ignored");
            continue;
        }
        plan.props[key] = json[key];
    }
    if (const auto* children = member(json, kChildren)) {
        if (children->isArray())
            expandChildren(*children, plan, scope, path);
        else
            fault(scope->file, path, "'children' must be a list; ignored");
    }
    return plan;
}

std::optional<LayoutPlan> LayoutExpander::expandInclude(const Json::Value& json,
                                                        const std::shared_ptr<LayoutScope>& scope,
                                                        const std::string& path) {
    const auto* name = member(json, kInclude);
    if (!name->isString() || name->asString().empty()) {
        fault(scope->file, path, "'include' must name a layout; left out");
        return std::nullopt;
    }
    auto plan = expandFile(LayoutReader::fileName(name->asString()), scope, path, scope->file);
    if (!plan) return std::nullopt;
    // Keys at the include site replace those of the included root, value by value. 'style' is
    // among them, so a style named here takes the place of the root's own.
    for (const auto& key : json.getMemberNames()) {
        if (key == kChildren) {
            fault(scope->file, path, "an include takes 'extraChildren', not 'children'; ignored");
        } else if (!isStructural(key)) {
            plan->props[key] = json[key];
        }
    }
    // Overrides come before the extra children, so their paths search what the included file
    // brought and cannot hit a node added below.
    if (const auto* overrides = member(json, kOverrides)) {
        if (overrides->isObject())
            applyOverrides(*overrides, *plan, scope->file, path);
        else
            fault(scope->file, path, "'overrides' must be an object; ignored");
    }
    if (const auto* extra = member(json, kExtraChildren)) {
        // The extra children keep the including file's scope although they hang in the included
        // tree, so their members and selectors do not go to the included file's owner.
        if (extra->isArray())
            expandChildren(*extra, *plan, scope, path);
        else
            fault(scope->file, path, "'extraChildren' must be a list; ignored");
    }
    return plan;
}

void LayoutExpander::expandChildren(const Json::Value& list, LayoutPlan& into,
                                    const std::shared_ptr<LayoutScope>& scope, const std::string& path) {
    // Numbering goes on from the children already there and counts dropped entries too. With two
    // children present, an unnamed Button second in the list becomes "Button[3]".
    const std::size_t first = into.children.size();
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        const Json::Value& child = list[i];
        auto plan = expandNode(child, scope, path + "/" + segment(child, first + i));
        if (plan) into.children.push_back(std::move(*plan));
    }
}

void LayoutExpander::applyOverrides(const Json::Value& overrides, LayoutPlan& root, const std::string& file,
                                    const std::string& path) {
    for (const auto& key : overrides.getMemberNames()) {
        const Json::Value& keys = overrides[key];
        LayoutPlan* target = findByPath(root, key);
        if (!target) {
            fault(file, path, "override '" + key + "' matches no member or tag; ignored");
            continue;
        }
        if (!keys.isObject()) {
            fault(file, path, "override '" + key + "' must be an object; ignored");
            continue;
        }
        for (const auto& k : keys.getMemberNames()) {
            if (isStructural(k))
                fault(file, path, fmt::format("override '{}' cannot set '{}'; ignored", key, k));
            else
                target->props[k] = keys[k];
        }
    }
}

void LayoutExpander::resolveStyles(LayoutPlan& plan) {
    if (const auto* names = member(plan.props, kStyle)) {
        Json::Value merged(Json::objectValue);
        const Json::Value copy = *names;
        mergeStyle(copy, merged, plan, 0);
        // The node's own keys go on last and win: a style with scale 2 and a colour, on a node
        // with scale 3, gives scale 3 and the style's colour. 'style' itself is left behind, so it
        // does not reach the builder.
        overlay(plan.props, merged, kStyle);
        plan.props = std::move(merged);
    }
    for (auto& child : plan.children) resolveStyles(child);
}

const Json::Value& LayoutExpander::useStyles() {
    const LayoutReader::Styles styles = m_reader.styles();
    // Listed once, at the first lookup, even if the style turns out to be unknown. A tree that
    // names no style does not list the styles file.
    if (!m_stylesUsed) {
        m_stylesUsed = true;
        if (styles.document) m_sources.push_back({styles.file, styles.document, styles.bytes});
    }
    return *styles.value;
}

bool LayoutExpander::mergeStyle(const Json::Value& names, Json::Value& into, const LayoutPlan& plan, int depth) {
    // The node's own style is depth 0, so eight steps of extension pass and the ninth is refused.
    if (depth > kMaxStyleDepth) {
        fault(plan.scope->file, plan.path, "styles extend each other too deep (a cycle?)");
        return false;
    }
    if (names.isArray()) {
        // A list stays at the same depth, and a later name overwrites keys set by an earlier one.
        for (const auto& name : names)
            if (!mergeStyle(name, into, plan, depth)) return false;
        // True means "carry on", not "found": an unknown or mistyped name also gives true, so the
        // other names still apply. False gives up the node's remaining styles, which keeps a cycle
        // through lists from branching again at each level and repeating its message.
        return true;
    }
    if (!names.isString()) {
        fault(plan.scope->file, plan.path, "'style' must be a name or a list of names");
        return true;
    }
    const Json::Value& styles = useStyles();
    const Json::Value* style = member(styles, names.asString());
    if (!style || !style->isObject()) {
        fault(plan.scope->file, plan.path, "unknown style '" + names.asString() + "'");
        return true;
    }
    // The base is merged first so that the extending style's keys overwrite it. When the base
    // gives up, this style's own keys are not added either.
    if (const auto* base = member(*style, kStyle))
        if (!mergeStyle(*base, into, plan, depth + 1)) return false;
    overlay(*style, into, kStyle);
    return true;
}

}  // namespace engine
