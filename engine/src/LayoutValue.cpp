/*
 * Gives typed, forgiving reads of a Json::Value. A missing key, a wrong type or an index out of
 * range yields an empty value, an empty optional or the caller's default, so callers test the end
 * result and not each step. The numeric readers go through number(), and toInt() adds the
 * whole-number and range tests. Both colour readers share colorChannels(), which accepts hex
 * strings and arrays alike.
 */
#include "engine/LayoutValue.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {

const Json::Value& nullValue() {
    static const Json::Value v;
    return v;
}

constexpr int kColorMax = 255;

// A fraction or a number outside 0 to 255 is refused, not clamped: 256 and 12.5 both give nullopt.
std::optional<std::uint8_t> channel(const LayoutValue& v) {
    auto n = v.toInt();
    if (!n || *n < 0 || *n > kColorMax) return std::nullopt;
    return static_cast<std::uint8_t>(*n);
}

/// "#rrggbb" or "#rrggbbaa" into up to four channels; empty on anything else.
std::vector<std::uint8_t> hexChannels(const std::string& s) {
    if (s.size() != 7 && s.size() != 9) return {};
    if (s[0] != '#') return {};
    std::vector<std::uint8_t> out;
    // Steps over the '#' and reads two digits at a time: "#ff8000" gives 255, 128, 0.
    for (std::size_t i = 1; i < s.size(); i += 2) {
        unsigned value = 0;
        auto [end, ec] = std::from_chars(s.data() + i, s.data() + i + 2, value, 16);
        // from_chars stops without an error at the first bad digit, so "1g" parses as 1; comparing
        // end catches that.
        if (ec != std::errc() || end != s.data() + i + 2) return {};
        out.push_back(static_cast<std::uint8_t>(value));
    }
    return out;
}

/// The channels of a colour written either way; empty when malformed.
std::vector<std::uint8_t> colorChannels(const LayoutValue& v) {
    if (v.isString()) return hexChannels(v.asString());
    if (!v.isArray() || v.size() < 3 || v.size() > 4) return {};
    std::vector<std::uint8_t> out;
    for (int i = 0; i < v.size(); ++i) {
        auto c = channel(v[i]);
        // One bad element rejects the whole colour, so callers need only look at the count.
        if (!c) return {};
        out.push_back(*c);
    }
    return out;
}

}  // namespace

bool LayoutValue::isNumber() const { return m_v && m_v->isNumeric() && !m_v->isBool(); }

LayoutValue LayoutValue::operator[](std::string_view key) const {
    if (!isObject()) return {};
    const Json::Value* found = m_v->find(key.data(), key.data() + key.size());
    return found ? LayoutValue(*found) : LayoutValue();
}

LayoutValue LayoutValue::operator[](int index) const {
    if (!isArray() || index < 0 || index >= size()) return {};
    return LayoutValue((*m_v)[static_cast<Json::ArrayIndex>(index)]);
}

int LayoutValue::size() const {
    if (!isArray() && !isObject()) return 0;
    return static_cast<int>(m_v->size());
}

std::vector<std::string> LayoutValue::memberNames() const {
    if (!isObject()) return {};
    return m_v->getMemberNames();
}

std::optional<double> LayoutValue::number() const {
    if (!isNumber()) return std::nullopt;
    return m_v->asDouble();
}

std::optional<int> LayoutValue::toInt() const {
    auto n = number();
    // NaN is refused here too, as it never equals itself; 3.0 passes and 3.5 does not.
    if (!n || std::trunc(*n) != *n) return std::nullopt;
    // The cast below is undefined for a double beyond int, so 3e9 must be refused here.
    if (*n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*n);
}

float LayoutValue::asFloat(float def) const {
    auto n = number();
    return n ? static_cast<float>(*n) : def;
}

int LayoutValue::asInt(int def) const { return toInt().value_or(def); }

bool LayoutValue::asBool(bool def) const { return isBool() ? m_v->asBool() : def; }

// Json's own asString would turn a number into text; the type test makes 5 yield def instead.
std::string LayoutValue::asString(const std::string& def) const { return isString() ? m_v->asString() : def; }

std::optional<Vec2> LayoutValue::toVec2() const {
    if (!isArray() || size() != 2) return std::nullopt;
    auto x = (*this)[0].number(), y = (*this)[1].number();
    if (!x || !y) return std::nullopt;
    return Vec2(static_cast<float>(*x), static_cast<float>(*y));
}

// Zero sides are accepted, negative ones are not: [0, 5] passes and [-1, 5] gives nullopt.
std::optional<Size> LayoutValue::toSize() const {
    auto v = toVec2();
    if (!v || v->x < 0 || v->y < 0) return std::nullopt;
    return Size(v->x, v->y);
}

std::optional<Rect> LayoutValue::toRect() const {
    if (!isArray() || size() != 4) return std::nullopt;
    float f[4];
    for (int i = 0; i < 4; ++i) {
        auto n = (*this)[i].number();
        if (!n) return std::nullopt;
        f[i] = static_cast<float>(*n);
    }
    return Rect(f[0], f[1], f[2], f[3]);
}

// Four channels are refused here, so an alpha is not silently dropped.
std::optional<Color3B> LayoutValue::toColor3B() const {
    auto c = colorChannels(*this);
    if (c.size() != 3) return std::nullopt;
    return Color3B{c[0], c[1], c[2]};
}

std::optional<Color4B> LayoutValue::toColor4B() const {
    auto c = colorChannels(*this);
    if (c.size() == 3) return Color4B(c[0], c[1], c[2]);
    if (c.size() == 4) return Color4B(c[0], c[1], c[2], c[3]);
    return std::nullopt;
}

const Json::Value& LayoutValue::raw() const { return m_v ? *m_v : nullValue(); }

}  // namespace engine
