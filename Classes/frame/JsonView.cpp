#include "frame/JsonView.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
const Json::Value& nullValue() {
    static const Json::Value v;
    return v;
}

template <class T>
T clampReal(double d) {
    if (std::isnan(d)) return 0;
    if (d <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (d >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(d);
}
}  // namespace

JsonView JsonView::operator[](std::string_view key) const {
    if (!isObject()) return {};
    const Json::Value* found = m_v->find(key.data(), key.data() + key.size());
    return found ? JsonView(*found) : JsonView();
}

JsonView JsonView::operator[](int index) const {
    if (!isArray() || index < 0 || static_cast<Json::ArrayIndex>(index) >= m_v->size()) return {};
    return JsonView((*m_v)[static_cast<Json::ArrayIndex>(index)]);
}

int JsonView::size() const {
    if (!m_v || !(m_v->isArray() || m_v->isObject())) return 0;
    return static_cast<int>(m_v->size());
}

std::int64_t JsonView::asInt64(std::int64_t def) const {
    if (!m_v) return def;
    switch (m_v->type()) {
        case Json::intValue:
            return m_v->asInt64();
        case Json::uintValue:
            return m_v->asUInt64() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                       ? std::numeric_limits<std::int64_t>::max()
                       : static_cast<std::int64_t>(m_v->asUInt64());
        case Json::realValue:
            return clampReal<std::int64_t>(m_v->asDouble());
        case Json::booleanValue:
            return m_v->asBool() ? 1 : 0;
        default:
            return def;
    }
}

int JsonView::asInt(int def) const {
    if (!m_v) return def;
    if (m_v->type() == Json::realValue) return clampReal<int>(m_v->asDouble());
    if (!isNumber() && !isBool()) return def;
    const std::int64_t v = asInt64(def);
    return static_cast<int>(
        std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

double JsonView::asDouble(double def) const {
    if (!m_v) return def;
    switch (m_v->type()) {
        case Json::intValue:
        case Json::uintValue:
        case Json::realValue:
            return m_v->asDouble();
        case Json::booleanValue:
            return m_v->asBool() ? 1 : 0;
        default:
            return def;
    }
}

bool JsonView::asBool(bool def) const {
    if (!m_v) return def;
    if (m_v->isBool()) return m_v->asBool();
    if (isNumber()) return asDouble() != 0;
    return def;
}

std::string JsonView::asString(const std::string& def) const {
    if (!m_v) return def;
    switch (m_v->type()) {
        case Json::stringValue:
            return m_v->asString();
        case Json::intValue:
            return std::to_string(m_v->asInt64());
        case Json::uintValue:
            return std::to_string(m_v->asUInt64());
        case Json::realValue: {
            Json::Value copy = *m_v;
            return copy.asString();
        }
        case Json::booleanValue:
            return m_v->asBool() ? "true" : "false";
        default:
            return def;
    }
}

std::vector<std::string> JsonView::memberNames() const {
    if (!isObject()) return {};
    return m_v->getMemberNames();
}

std::vector<JsonView> JsonView::elements() const {
    std::vector<JsonView> out;
    if (!m_v || !(m_v->isArray() || m_v->isObject())) return out;
    out.reserve(m_v->size());
    for (const auto& e : *m_v) out.emplace_back(e);
    return out;
}

const Json::Value& JsonView::value() const { return m_v ? *m_v : nullValue(); }
