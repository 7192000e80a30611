#pragma once
/// A reader of XML property lists (sprite sheets, particle files): dictionaries, arrays,
/// strings, numbers and booleans. Data entries read as their text.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class PlistValue {
public:
    enum class Kind { None, Dict, Array, String, Number, Bool };

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] bool isDict() const { return m_kind == Kind::Dict; }
    /// A member of a dictionary; an absent one reads as None.
    [[nodiscard]] const PlistValue& operator[](const std::string& key) const;
    [[nodiscard]] bool has(const std::string& key) const { return m_dict.count(key) != 0; }
    [[nodiscard]] const std::map<std::string, PlistValue>& members() const { return m_dict; }
    [[nodiscard]] const std::vector<PlistValue>& items() const { return m_array; }
    /// Numbers from numbers, numeric strings and booleans; `fallback` otherwise.
    [[nodiscard]] float number(float fallback = 0) const;
    [[nodiscard]] bool boolean(bool fallback = false) const;
    [[nodiscard]] const std::string& text() const { return m_text; }
    /// "{x,y}" as a point, "{{x,y},{w,h}}" as a rectangle.
    [[nodiscard]] Vec2 point() const;
    [[nodiscard]] Rect rect() const;

    static PlistValue dict(std::map<std::string, PlistValue> m);
    static PlistValue array(std::vector<PlistValue> a);
    static PlistValue scalar(Kind kind, std::string text);

private:
    Kind m_kind = Kind::None;
    std::map<std::string, PlistValue> m_dict;
    std::vector<PlistValue> m_array;
    std::string m_text;
};

/// The root dictionary of a property-list file; None (and `error` set) when unreadable.
PlistValue readPlistFile(const std::string& file, std::string& error);

}  // namespace engine
