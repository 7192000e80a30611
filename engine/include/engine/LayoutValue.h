#pragma once
/// A read-only view of one value of a layout file (a property, a custom key). Reading never
/// throws: a wrong kind, a missing key or a bad index reads as absent, and the typed readers
/// give their default. Game code that wants its own JSON view wraps raw().

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class LayoutValue {
public:
    LayoutValue() = default;
    explicit LayoutValue(const Json::Value& v) : m_v(&v) {}

    [[nodiscard]] bool exists() const { return m_v && !m_v->isNull(); }
    explicit operator bool() const { return exists(); }
    [[nodiscard]] bool isNumber() const;
    [[nodiscard]] bool isString() const { return m_v && m_v->isString(); }
    [[nodiscard]] bool isBool() const { return m_v && m_v->isBool(); }
    [[nodiscard]] bool isArray() const { return m_v && m_v->isArray(); }
    [[nodiscard]] bool isObject() const { return m_v && m_v->isObject(); }

    /// Member of an object, element of an array; absent otherwise.
    [[nodiscard]] LayoutValue operator[](std::string_view key) const;
    [[nodiscard]] LayoutValue operator[](int index) const;
    /// Elements of an array or members of an object; 0 otherwise.
    [[nodiscard]] int size() const;
    [[nodiscard]] std::vector<std::string> memberNames() const;

    /// Each of these reads only its own kind (a number for asFloat, a string for asString...).
    [[nodiscard]] std::optional<double> number() const;
    /// A number with no fraction in the 32-bit range.
    [[nodiscard]] std::optional<int> toInt() const;
    [[nodiscard]] float asFloat(float def = 0) const;
    /// Numbers with no fraction in the 32-bit range; anything else gives def.
    [[nodiscard]] int asInt(int def = 0) const;
    [[nodiscard]] bool asBool(bool def = false) const;
    [[nodiscard]] std::string asString(const std::string& def = {}) const;

    /// [x, y]; absent for anything else.
    [[nodiscard]] std::optional<Vec2> toVec2() const;
    /// [width, height].
    [[nodiscard]] std::optional<Size> toSize() const;
    /// [x, y, width, height].
    [[nodiscard]] std::optional<Rect> toRect() const;
    /// "#rrggbb" or [r, g, b], each 0 to 255.
    [[nodiscard]] std::optional<Color3B> toColor3B() const;
    /// "#rrggbbaa", "#rrggbb" (opaque), [r, g, b, a] or [r, g, b].
    [[nodiscard]] std::optional<Color4B> toColor4B() const;

    /// The JSON underneath; a null value when absent.
    [[nodiscard]] const Json::Value& raw() const;

private:
    const Json::Value* m_v = nullptr;
};

}  // namespace engine
