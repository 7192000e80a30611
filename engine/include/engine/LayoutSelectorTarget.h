#pragma once
/// A node that accepts a handler named by its layout (`"selector": "backBtnSelector"`): the
/// owner of the layout resolves the name, and the node calls the handler when it fires.

#include "engine/Callback.h"

namespace engine {

class Node;

class LayoutSelectorTarget {
public:
    virtual ~LayoutSelectorTarget() = default;
    virtual void onLayoutSelector(const Callback<Node*>& selector) = 0;
};

}  // namespace engine
