#include "JsonText.h"

#include <json/reader.h>
#include <json/writer.h>

#include <exception>
#include <memory>

namespace engine::json {

namespace {
/// Deeper nesting than this is refused before the parser's own recursion could run away.
constexpr int kMaxDepth = 64;
}  // namespace

bool parse(std::string_view text, Json::Value& out, std::string& error) {
    Json::CharReaderBuilder builder;
    builder["allowComments"] = true;
    builder["failIfExtra"] = true;
    builder["rejectDupKeys"] = true;
    builder["stackLimit"] = kMaxDepth;
    builder["collectComments"] = false;
    try {
        const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        out = Json::Value();
        error.clear();
        if (reader->parse(text.data(), text.data() + text.size(), &out, &error)) return true;
    } catch (const std::exception& e) {
        error = e.what();
    }
    out = Json::Value();
    // The reader's messages span lines; one log line is enough.
    for (char& c : error)
        if (c == '\n') c = ' ';
    while (!error.empty() && error.back() == ' ') error.pop_back();
    if (error.empty()) error = "not valid JSON";
    return false;
}

std::string write(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "  ";
    builder["emitUTF8"] = true;
    try {
        return Json::writeString(builder, value);
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace engine::json
