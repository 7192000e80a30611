#include "frame/JsonUtil.h"

#include <json/json.h>

#include <exception>
#include <memory>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {
const Json::Value& nullValue() {
    static const Json::Value v;
    return v;
}

bool isSigned32(const Json::Value& v) {
    // JsonCpp reports isInt() for 5.0 too; only a value stored as an integer counts.
    if (v.type() == Json::intValue) return v.isInt();
    if (v.type() == Json::uintValue) return v.asUInt64() <= static_cast<Json::UInt64>(Json::Value::maxInt);
    return false;
}

constexpr int kColorModulo = 256;
}  // namespace

std::optional<Json::Value> JsonUtil::parse(std::string_view text) {
    Json::CharReaderBuilder builder;
    builder["allowComments"] = true;
    builder["stackLimit"] = kMaxDepth;
    builder["collectComments"] = false;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value out;
    std::string errors;
    try {
        if (!reader->parse(text.data(), text.data() + text.size(), &out, &errors)) return std::nullopt;
    } catch (const std::exception& e) {
        engine::logWarning("JSON refused: {}", e.what());
        return std::nullopt;
    }
    return out;
}

std::optional<Json::Value> JsonUtil::readFile(std::string_view name) {
    auto text = engine::FileUtils::get().readText(name);
    if (!text) return std::nullopt;
    return parse(*text);
}

std::string JsonUtil::write(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

const Json::Value& JsonUtil::member(const Json::Value& value, const std::string& key) {
    if (!value.isObject()) return nullValue();
    const Json::Value* found = value.find(key.data(), key.data() + key.size());
    return found ? *found : nullValue();
}

const Json::Value& JsonUtil::element(const Json::Value& value, int index) {
    if (!value.isArray() || index < 0 || static_cast<Json::ArrayIndex>(index) >= value.size()) return nullValue();
    return value[static_cast<Json::ArrayIndex>(index)];
}

bool JsonUtil::getBool(const Json::Value& v) {
    switch (v.type()) {
        case Json::booleanValue:
            return v.asBool();
        case Json::intValue:
        case Json::uintValue:
            return isSigned32(v) && v.asInt() == 1;
        case Json::stringValue:
            return v.asString() == "true";
        default:
            return false;
    }
}

int JsonUtil::getInt(const Json::Value& v) { return isSigned32(v) ? v.asInt() : 0; }

double JsonUtil::getDouble(const Json::Value& v) { return v.type() == Json::realValue ? v.asDouble() : 0.0; }

std::string JsonUtil::getString(const Json::Value& v) { return v.type() == Json::stringValue ? v.asString() : ""; }

bool JsonUtil::getBool(const Json::Value& v, const std::string& key) { return getBool(member(v, key)); }
bool JsonUtil::getBool(const Json::Value& v, int index) { return getBool(element(v, index)); }
int JsonUtil::getInt(const Json::Value& v, const std::string& key) { return getInt(member(v, key)); }
int JsonUtil::getInt(const Json::Value& v, int index) { return getInt(element(v, index)); }
double JsonUtil::getDouble(const Json::Value& v, const std::string& key) { return getDouble(member(v, key)); }
double JsonUtil::getDouble(const Json::Value& v, int index) { return getDouble(element(v, index)); }
std::string JsonUtil::getString(const Json::Value& v, const std::string& key) { return getString(member(v, key)); }
std::string JsonUtil::getString(const Json::Value& v, int index) { return getString(element(v, index)); }

engine::Color3B JsonUtil::getColor(const Json::Value& value) {
    auto byte = [](int c) {
        int m = c % kColorModulo;
        return static_cast<std::uint8_t>(m < 0 ? m + kColorModulo : m);
    };
    if (value.isArray()) return {byte(getInt(value, 0)), byte(getInt(value, 1)), byte(getInt(value, 2))};
    return {byte(getInt(value, "r")), byte(getInt(value, "g")), byte(getInt(value, "b"))};
}
