#pragma once

#include <map>
#include <optional>
#include <string>

namespace standin {

/// One file the content server hands out: its bytes and their media type.
struct ContentFile {
    std::string body;
    std::string type;
};

/// Makes the file of a name inside a content folder; none when there is no such file.
using ContentFunction = std::optional<ContentFile> (*)(const std::string& name);

/// The folders of the content server that modules fill with files they make (the activity pictures), by
/// folder path below the content address. Each module file registers its folders in it.
class ContentRegistry {
public:
    static ContentRegistry& instance();
    void add(const std::string& folder, ContentFunction function);
    const std::map<std::string, ContentFunction>& folders() const { return m_folders; }

private:
    std::map<std::string, ContentFunction> m_folders;
};

/// Registers one folder when the program starts: `const ContentRegistrar kPictures{"asset/activity/", &picture};`
struct ContentRegistrar {
    ContentRegistrar(const char* folder, ContentFunction function) {
        ContentRegistry::instance().add(folder, function);
    }
};

}  // namespace standin
