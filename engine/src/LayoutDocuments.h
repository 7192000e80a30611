#pragma once
/// The layout and style files of the package as parsed JSON, each parsed once: pages and the
/// units in their lists read the same files again and again, and parsing them is most of a
/// read. A file is parsed anew when its size or time of change differs from the copy kept (a
/// downloaded update, a test that writes its own layouts).

#include <json/value.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace engine {

class LayoutDocuments {
public:
    /// What reading a file gave: its value, or why there is none.
    struct Read {
        std::shared_ptr<const Json::Value> value;
        /// The file could not be read at all.
        bool missing = false;
        /// Why the text is not JSON (empty when it is).
        std::string error;
        /// The file's size.
        std::uintmax_t bytes = 0;
    };

    static LayoutDocuments& get();
    /// The parsed file of that package name; a file that is missing or malformed is not kept.
    Read read(const std::string& file);
    void clear() { m_documents.clear(); }

private:
    struct Stamp {
        std::uintmax_t size = 0;
        long long changed = 0;
        bool operator==(const Stamp&) const = default;
    };
    struct Kept {
        Stamp stamp;
        std::shared_ptr<const Json::Value> value;
    };
    /// False when the file cannot be looked at.
    static bool stampOf(const std::string& path, Stamp& out);

    std::map<std::string, Kept, std::less<>> m_documents;
};

}  // namespace engine
