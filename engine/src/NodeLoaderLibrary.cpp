#include "engine/NodeLoaderLibrary.h"

#include "LayoutKinds.h"

namespace engine {

NodeLoaderLibrary* NodeLoaderLibrary::createDefault() {
    // The engine's loaders keep nothing of a read, so one set made once serves every library:
    // each page read starts from a default library. Held for the life of the process.
    static const RefPtr<NodeLoaderLibrary>& engineKinds = *new RefPtr<NodeLoaderLibrary>([] {
        NodeLoaderLibrary* kinds = create();
        LayoutKinds::engine().registerLoaders(*kinds);
        return kinds;
    }());
    auto* library = create();
    library->m_loaders = engineKinds->m_loaders;
    return library;
}

void NodeLoaderLibrary::registerNodeLoader(const std::string& className, NodeLoader* loader) {
    if (loader) m_loaders[className] = loader;
}

void NodeLoaderLibrary::unregisterNodeLoader(std::string_view className) {
    if (auto it = m_loaders.find(className); it != m_loaders.end()) m_loaders.erase(it);
}

NodeLoader* NodeLoaderLibrary::getNodeLoader(std::string_view className) const {
    auto it = m_loaders.find(className);
    return it == m_loaders.end() ? nullptr : it->second.get();
}

std::vector<std::string> NodeLoaderLibrary::classNames() const {
    std::vector<std::string> names;
    for (const auto& [name, loader] : m_loaders) names.push_back(name);
    return names;
}

}  // namespace engine
