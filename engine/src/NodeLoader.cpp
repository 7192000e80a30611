/*
 * Offers a custom layout property to the node if it is a LayoutCustomTarget; otherwise returns
 * false.
 */
#include "engine/NodeLoader.h"

#include "engine/LayoutCustomTarget.h"
#include "engine/Node.h"

namespace engine {

bool NodeLoader::onCustomProperty(Node& node, const std::string& name, const LayoutValue& value) {
    auto* target = dynamic_cast<LayoutCustomTarget*>(&node);
    return target && target->onCustomProperty(name, value);
}

}  // namespace engine
