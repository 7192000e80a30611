/*
 * Wraps jsoncpp so that malformed text, missing files and failed writes come back as an empty
 * optional or false. readFile hands its text to parse, writeFileAtomic takes ready-made text, and
 * mergePatch and toInt work on values already parsed. Calls share no state.
 */
#include "core/JsonText.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

namespace standin {

namespace {
constexpr int kMaxDepth = 64;
}

std::optional<::Json::Value> JsonText::parse(const std::string& text) {
    ::Json::CharReaderBuilder builder;
    builder["allowComments"] = true;
    builder["stackLimit"] = kMaxDepth;
    std::unique_ptr<::Json::CharReader> reader(builder.newCharReader());
    ::Json::Value value;
    std::string errors;
    // jsoncpp throws when nesting passes stackLimit, instead of returning false, so both ways of
    // failing have to end in none.
    try {
        if (!reader->parse(text.data(), text.data() + text.size(), &value, &errors)) return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return value;
}

std::optional<::Json::Value> JsonText::readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str());
}

std::string JsonText::compact(const ::Json::Value& value) {
    ::Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return ::Json::writeString(builder, value);
}

std::string JsonText::pretty(const ::Json::Value& value) {
    ::Json::StreamWriterBuilder builder;
    builder["indentation"] = "  ";
    builder["emitUTF8"] = true;
    return ::Json::writeString(builder, value) + "\n";
}

bool JsonText::writeFileAtomic(const std::string& path, const std::string& text) {
    // The process id keeps two processes from sharing a temporary file, and staying in the same
    // folder lets the rename replace the path in one step.
    const std::string temp = path + ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << text;
        out.flush();
        if (!out) {
            std::remove(temp.c_str());
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

// Patching {"a":1,"b":{"c":2}} with {"a":null,"b":{"d":3}} gives {"b":{"c":2,"d":3}}. A member the
// target lacks starts as null and is filled by the recursive call.
void JsonText::mergePatch(::Json::Value& target, const ::Json::Value& patch) {
    if (!patch.isObject()) {
        target = patch;
        return;
    }
    if (!target.isObject()) target = ::Json::Value(::Json::objectValue);
    for (const auto& name : patch.getMemberNames()) {
        const ::Json::Value& member = patch[name];
        if (member.isNull()) {
            target.removeMember(name);
        } else {
            mergePatch(target[name], member);
        }
    }
}

int JsonText::toInt(const ::Json::Value& value, int fallback) {
    if (value.isInt()) return value.asInt();
    // 3.9 is cut to 3, while 3000000000 is out of range and ends at the fallback.
    if (value.isDouble() && value.asDouble() >= -2147483648.0 && value.asDouble() <= 2147483647.0) {
        return static_cast<int>(value.asDouble());
    }
    if (value.isString()) {
        const std::string text = value.asString();
        // strtol reads empty text as 0 with nothing left over, so it is turned away first; "12"
        // gives 12 and "12x" the fallback.
        if (text.empty()) return fallback;
        char* end = nullptr;
        const long number = std::strtol(text.c_str(), &end, 10);
        if (*end != '\0' || number < -2147483647L || number > 2147483647L) return fallback;
        return static_cast<int>(number);
    }
    if (value.isBool()) return value.asBool() ? 1 : 0;
    return fallback;
}

}  // namespace standin
