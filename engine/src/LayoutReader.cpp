#include "engine/LayoutReader.h"

#include "LayoutBuilder.h"
#include "LayoutDocuments.h"
#include "LayoutExpander.h"
#include "LayoutLog.h"
#include "engine/FileUtils.h"
#include "engine/Node.h"

namespace engine {

LayoutReader::LayoutReader(NodeLoaderLibrary* library)
    : m_library(library ? library : NodeLoaderLibrary::createDefault()) {}

LayoutReader::~LayoutReader() = default;

std::string LayoutReader::fileName(std::string_view name) {
    std::string file(name);
    if (!file.starts_with(kFolder)) file.insert(0, kFolder);
    if (!file.ends_with(kExtension)) file += kExtension;
    return file;
}

Node* LayoutReader::read(std::string_view name) {
    if (name.empty()) {
        logMissing("layout (no name given)");
        return nullptr;
    }
    auto plan = LayoutExpander(*this).expand(fileName(name));
    if (!plan) return nullptr;
    return LayoutBuilder(*this).build(*plan);
}

Node* LayoutReader::load(std::string_view name, NodeLoaderLibrary* library) { return LayoutReader(library).read(name); }

void LayoutReader::setStylesFile(std::string name) {
    m_stylesFile = std::move(name);
    m_styles.reset();
}

const Json::Value& LayoutReader::styles() {
    if (m_styles) return *m_styles;
    m_styles = std::make_unique<Json::Value>(Json::objectValue);
    const auto document = LayoutDocuments::get().read(m_stylesFile);
    if (document.missing) return *m_styles;
    if (!document.value || !document.value->isObject()) {
        layoutError(m_stylesFile, {},
                    document.value ? "styles must be an object of named styles" : "malformed JSON: " + document.error);
        return *m_styles;
    }
    *m_styles = *document.value;
    return *m_styles;
}

}  // namespace engine
