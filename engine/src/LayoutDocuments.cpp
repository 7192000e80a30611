#include "LayoutDocuments.h"

#include <sys/stat.h>

#include "JsonText.h"
#include "engine/FileUtils.h"

namespace engine {

LayoutDocuments& LayoutDocuments::get() {
    static LayoutDocuments documents;
    return documents;
}

bool LayoutDocuments::stampOf(const std::string& path, Stamp& out) {
    // One look at the file gives both: every read of a layout looks at each of its files.
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    out.size = static_cast<std::uintmax_t>(info.st_size);
    out.changed = static_cast<long long>(info.st_mtim.tv_sec) * 1'000'000'000LL + info.st_mtim.tv_nsec;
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
