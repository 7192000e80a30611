/*
 * Loads an XML property list through pugixml and copies it into a tree of values that does not
 * refer back to the XML document. readPlistFile picks the root element, parse walks down from it,
 * and the static factories build the nodes. Scalars keep their text and are converted only when a
 * caller asks for a number, flag, point or rectangle. A malformed value therefore surfaces as a
 * fallback or default geometry at the caller, not as a load error.
 */
#include "Plist.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstdlib>

namespace engine {

namespace {
// Bounds the recursion in parse. The root has depth 0, so an element at depth 64 is still read and
// one at 65 becomes None.
constexpr int kMaxDepth = 64;

/// The numbers of a brace list such as "{{1,2},{3,4}}", in order.
std::vector<float> numbersIn(const std::string& s) {
    std::vector<float> out;
    const char* p = s.c_str();
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '.' || *p == '+') {
            char* end = nullptr;
            const float v = std::strtof(p, &end);
            // A lone sign or dot converts to nothing and leaves end at p. Stepping over it by hand
            // keeps the loop from standing still.
            if (end == p) {
                ++p;
                continue;
            }
            out.push_back(v);
            p = end;
        } else {
            ++p;
        }
    }
    return out;
}

PlistValue parse(const pugi::xml_node& n, int depth) {
    const std::string tag = n.name();
    if (depth > kMaxDepth) return {};
    if (tag == "dict") {
        std::map<std::string, PlistValue> m;
        std::string key;
        for (auto c : n.children()) {
            if (c.type() != pugi::node_element) continue;
            if (std::string(c.name()) == "key") {
                // The key stays in force until the next key element. If a key occurs twice, the
                // later value replaces the earlier one.
                key = c.text().get();
            } else {
                m[key] = parse(c, depth + 1);
            }
        }
        return PlistValue::dict(std::move(m));
    }
    if (tag == "array") {
        std::vector<PlistValue> a;
        // An element of unknown type still adds a None item, so the items after it keep their
        // index.
        for (auto c : n.children())
            if (c.type() == pugi::node_element) a.push_back(parse(c, depth + 1));
        return PlistValue::array(std::move(a));
    }
    if (tag == "real" || tag == "integer") return PlistValue::scalar(PlistValue::Kind::Number, n.text().get());
    if (tag == "true" || tag == "false") return PlistValue::scalar(PlistValue::Kind::Bool, tag);
    if (tag == "string" || tag == "data" || tag == "date")
        return PlistValue::scalar(PlistValue::Kind::String, n.text().get());
    return {};
}
}  // namespace

const PlistValue& PlistValue::operator[](const std::string& key) const {
    // A static object lets the returned reference outlive the call. Lookups can be chained through
    // absent keys, since None has an empty dictionary too.
    static const PlistValue none;
    auto it = m_dict.find(key);
    return it == m_dict.end() ? none : it->second;
}

float PlistValue::number(float fallback) const {
    if (m_kind == Kind::Bool) return m_text == "true" ? 1.f : 0.f;
    if (m_kind != Kind::Number && m_kind != Kind::String) return fallback;
    char* end = nullptr;
    const float v = std::strtof(m_text.c_str(), &end);
    // Only a leading number is needed: "12px" gives 12, while "px" gives the fallback.
    return end == m_text.c_str() ? fallback : v;
}

bool PlistValue::boolean(bool fallback) const {
    if (m_kind == Kind::Bool) return m_text == "true";
    // A number counts as true unless it is zero. Strings get the fallback, even the text "true".
    if (m_kind == Kind::Number) return number() != 0;
    return fallback;
}

Vec2 PlistValue::point() const {
    const auto v = numbersIn(m_text);
    return v.size() >= 2 ? Vec2(v[0], v[1]) : Vec2();
}

Rect PlistValue::rect() const {
    // The kind is not checked. Dictionaries and arrays have empty text, which gives no numbers and
    // so a default Rect.
    const auto v = numbersIn(m_text);
    return v.size() >= 4 ? Rect(v[0], v[1], v[2], v[3]) : Rect();
}

PlistValue PlistValue::dict(std::map<std::string, PlistValue> m) {
    PlistValue v;
    v.m_kind = Kind::Dict;
    v.m_dict = std::move(m);
    return v;
}

PlistValue PlistValue::array(std::vector<PlistValue> a) {
    PlistValue v;
    v.m_kind = Kind::Array;
    v.m_array = std::move(a);
    return v;
}

PlistValue PlistValue::scalar(Kind kind, std::string text) {
    PlistValue v;
    v.m_kind = kind;
    v.m_text = std::move(text);
    return v;
}

PlistValue readPlistFile(const std::string& file, std::string& error) {
    pugi::xml_document doc;
    const auto result = doc.load_file(file.c_str());
    if (!result) {
        error = result.status == pugi::status_file_not_found ? "no such file" : result.description();
        return {};
    }
    const auto root = doc.child("plist").first_child();
    PlistValue v = root ? parse(root, 0) : PlistValue();
    // error is written only on failure, so a caller that tests it must pass it in empty. A root of
    // another kind is still returned along with the error.
    if (!v.isDict()) error = "not a property list with a dictionary";
    return v;
}

}  // namespace engine
