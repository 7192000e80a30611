/*
 * Turns a layout name into nodes in two stages: an expander resolves the file into a plan, then a
 * builder makes nodes from it. Plans are looked up in the shared LayoutPlans first, so a repeated
 * read can skip the expansion but still runs the builder. The styles document is read on first
 * demand and kept by the reader until another styles file is set.
 */
#include "engine/LayoutReader.h"

#include "LayoutBuilder.h"
#include "LayoutDocuments.h"
#include "LayoutExpander.h"
#include "LayoutLog.h"
#include "LayoutPlans.h"
#include "engine/FileUtils.h"
#include "engine/Node.h"

namespace engine {

LayoutReader::LayoutReader(NodeLoaderLibrary* library)
    : m_library(library ? library : NodeLoaderLibrary::createDefault()) {}

LayoutReader::~LayoutReader() = default;

// Folder and extension are added only where absent, so the short and the full spelling of a name
// give the same file and share one kept plan.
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
    const std::string file = fileName(name);
    // The styles file is part of what a tree is made of: a reader with other styles keeps its own.
    const std::string key = file + '\n' + m_stylesFile;
    std::shared_ptr<const LayoutPlan> plan = LayoutPlans::get().find(key);
    if (!plan) {
        LayoutExpander expander(*this);
        auto expanded = expander.expand(file);
        if (!expanded) return nullptr;
        // Shared ownership keeps the tree alive through the build below, even if LayoutPlans drops
        // its entry meanwhile.
        plan = std::make_shared<const LayoutPlan>(std::move(*expanded));
        // A tree with a fault is made again each time, so that each read tells of it.
        if (expander.faultless()) LayoutPlans::get().keep(key, plan, expander.sources());
    }
    return LayoutBuilder(*this).build(*plan);
}

Node* LayoutReader::load(std::string_view name, NodeLoaderLibrary* library) { return LayoutReader(library).read(name); }

void LayoutReader::setStylesFile(std::string name) {
    m_stylesFile = std::move(name);
    m_stylesRead = false;
    // styles() assigns m_styles only on success, so without this reset a faulty new file would
    // leave the old styles in use.
    m_styles.reset();
}

LayoutReader::Styles LayoutReader::styles() {
    // Static, so the pointer handed out when there are no styles is never null and outlives the
    // reader.
    static const Json::Value none(Json::objectValue);
    if (!m_stylesRead) {
        // Set before the outcome is known, so a faulty file is reported once and not at every
        // call.
        m_stylesRead = true;
        const auto document = LayoutDocuments::get().read(m_stylesFile);
        if (!document.missing && (!document.value || !document.value->isObject()))
            layoutError(
                m_stylesFile, {},
                document.value ? "styles must be an object of named styles" : "malformed JSON: " + document.error);
        else if (document.value)
            m_styles = document.value;
        m_stylesBytes = document.bytes;
    }
    return {m_styles ? m_styles.get() : &none, m_styles, m_stylesFile, m_stylesBytes};
}

}  // namespace engine
