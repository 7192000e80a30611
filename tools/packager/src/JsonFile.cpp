/*
 * Converts between JSON text and values with one fixed set of options. read() loads a file and
 * passes its text to parse(), and both report failure as a BuildError that begins with the
 * caller's label. write() gives indented text with a final newline, compact() a single line.
 */
#include "JsonFile.h"

#include <json/reader.h>
#include <json/writer.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "BuildError.h"

namespace packager {
namespace {

constexpr int kDeepestNesting = 64;

// Joins the lines with spaces instead of cutting after the first, so the whole parser message
// survives on one line.
std::string firstLine(std::string text) {
    for (auto& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

Json::Value JsonFile::read(const std::filesystem::path& path, const std::string& label) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw BuildError(label + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str(), label);
}

Json::Value JsonFile::parse(const std::string& text, const std::string& label) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    // Deeper nesting makes the reader throw instead of returning false, which is why parse() also
    // catches Json::Exception.
    builder["stackLimit"] = kDeepestNesting;
    // Without this a repeated key would quietly replace the earlier one.
    builder["rejectDupKeys"] = true;
    builder["failIfExtra"] = true;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    std::string errors;
    try {
        if (!reader->parse(text.data(), text.data() + text.size(), &value, &errors)) {
            throw BuildError(label + ": not valid JSON: " + firstLine(errors));
        }
    } catch (const Json::Exception& e) {
        throw BuildError(label + ": not valid JSON: " + firstLine(e.what()));
    }
    return value;
}

std::string JsonFile::write(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "  ";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value) + "\n";
}

std::string JsonFile::compact(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    // An empty indentation makes the writer leave out line breaks.
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

}  // namespace packager
