#pragma once
/// Makes the node of one class name for the layout reader. The game registers one loader per
/// class that its layout files name; the engine registers its own kinds. The reader sets the
/// file's properties on the node the loader returns.

#include <string>

#include "engine/LayoutValue.h"
#include "engine/Ref.h"

namespace engine {

class LayoutReader;
class Node;

class NodeLoader : public Ref {
public:
    /// The new node (autoreleased), or null when it cannot be made.
    virtual Node* createNode(Node* parent, LayoutReader& reader) = 0;
    /// One key of the node's `custom` block, after its children are read. By default it goes to
    /// the node when that is a LayoutCustomTarget. False means nobody knows the key (logged).
    virtual bool onCustomProperty(Node& node, const std::string& name, const LayoutValue& value);
};

}  // namespace engine
