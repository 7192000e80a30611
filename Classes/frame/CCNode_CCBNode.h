#pragma once
/// The once-only hook of a node read from a layout: onCCBLoaded runs after its members are bound,
/// however often the reader reports the node loaded.

#include "engine/NodeLoaderListener.h"

class CCNode_CCBNode : public engine::NodeLoaderListener {
public:
    void onNodeLoaded() final {
        if (m_loaded) return;
        m_loaded = true;
        onCCBLoaded();
    }
    virtual void onCCBLoaded() {}

private:
    bool m_loaded = false;
};
