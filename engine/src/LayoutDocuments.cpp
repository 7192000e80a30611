#include "LayoutDocuments.h"

#include <filesystem>

#include "JsonText.h"
#include "engine/FileUtils.h"

namespace engine {

LayoutDocuments& LayoutDocuments::get() {
    static LayoutDocuments documents;
    return documents;
}

bool LayoutDocuments::stampOf(const std::string& path, Stamp& out) {
    if (path.empty()) return false;
    std::error_code ec;
    out.size = std::filesystem::file_size(path, ec);
    if (ec) return false;
    const auto changed = std::filesystem::last_write_time(path, ec);
    if (ec) return false;
    out.changed = static_cast<long long>(changed.time_since_epoch().count());
    return true;
}

LayoutDocuments::Read LayoutDocuments::read(const std::string& file) {
    const std::string path = FileUtils::get().fullPath(file);
    Stamp stamp;
    const bool stamped = stampOf(path, stamp);
    if (stamped) {
        if (auto it = m_documents.find(path); it != m_documents.end() && it->second.stamp == stamp)
            return {it->second.value, false, {}, stamp.size};
    }
    m_documents.erase(path);
    Read result;
    const auto text = FileUtils::get().readText(file);
    if (!text) {
        result.missing = true;
        return result;
    }
    auto value = std::make_shared<Json::Value>();
    if (!json::parse(*text, *value, result.error)) return result;
    result.value = value;
    result.bytes = text->size();
    // Kept under the stamp read before the text: a file changed in between differs from it on
    // its next read and is parsed again.
    if (stamped) m_documents[path] = {stamp, result.value};
    return result;
}

}  // namespace engine
