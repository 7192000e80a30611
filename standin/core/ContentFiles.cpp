/*
 * Holds the single folder table, created on first use so that registration during program start
 * finds it ready.
 */
#include "core/ContentFiles.h"

namespace standin {

ContentRegistry& ContentRegistry::instance() {
    static ContentRegistry registry;
    return registry;
}

void ContentRegistry::add(const std::string& folder, ContentFunction function) { m_folders[folder] = function; }

}  // namespace standin
