#pragma once
/// Builds a node tree from a layout file of the package ("ccb/page_100" is the file
/// ccb/page_100.json). Classes come from a loader library; named members are bound to the
/// layout's owner, selectors resolved by it, custom keys given to their nodes, and every
/// NodeLoaderListener hears when the whole tree is done. Faults in a file never crash: each
/// writes one line with the file and the node's path, and the faulty part is left out (see
/// docs/layouts.md for what is skipped and when the read gives null).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <json/value.h>

#include "engine/NodeLoaderLibrary.h"

namespace engine {

class Node;

class LayoutReader {
public:
    /// Where layout names live in the package, and the file of named styles.
    static constexpr std::string_view kFolder = "ccb/";
    static constexpr std::string_view kExtension = ".json";
    static constexpr std::string_view kDefaultStyles = "ccb/styles.json";

    /// With no library the engine's default library is used.
    explicit LayoutReader(NodeLoaderLibrary* library = nullptr);
    ~LayoutReader();
    LayoutReader(const LayoutReader&) = delete;
    LayoutReader& operator=(const LayoutReader&) = delete;

    /// The root node (autoreleased), or null when the file is missing or malformed or its root
    /// cannot be made. "page_100", "ccb/page_100" and "ccb/page_100.json" name the same file.
    Node* read(std::string_view name);
    /// One read with a library of its own.
    static Node* load(std::string_view name, NodeLoaderLibrary* library = nullptr);

    /// Package name of the styles file; read once per reader, on first use of a style.
    void setStylesFile(std::string name);
    [[nodiscard]] NodeLoaderLibrary* library() const { return m_library.get(); }
    /// "page_100" → "ccb/page_100.json".
    [[nodiscard]] static std::string fileName(std::string_view name);

    /// The named styles of the styles file, for the reader: `value` is an object (empty when
    /// the file is missing or malformed); `document` is the file as parsed, when it could be.
    struct Styles {
        const Json::Value* value;
        std::shared_ptr<const Json::Value> document;
        std::string file;
        std::uintmax_t bytes = 0;
    };
    Styles styles();

private:
    RefPtr<NodeLoaderLibrary> m_library;
    std::string m_stylesFile{kDefaultStyles};
    bool m_stylesRead = false;
    std::shared_ptr<const Json::Value> m_styles;
    std::uintmax_t m_stylesBytes = 0;
};

}  // namespace engine
