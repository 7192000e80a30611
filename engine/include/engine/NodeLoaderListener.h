#pragma once
/// Hears that the layout it was read from is complete: every node made, every member bound,
/// every selector given. Nodes of the tree hear it children first, the root last. Derive from
/// it once per class (two bases that both derive from it would hide it from the reader).

namespace engine {

class NodeLoaderListener {
public:
    virtual ~NodeLoaderListener() = default;
    virtual void onNodeLoaded() = 0;
};

}  // namespace engine
