#pragma once
/// A node that reads free keys from its `custom` block in a layout file, after its own
/// children have been read (unless its loader takes them first).

#include <string>

#include "engine/LayoutValue.h"

namespace engine {

class LayoutCustomTarget {
public:
    virtual ~LayoutCustomTarget() = default;
    /// False when the key means nothing to this node; the reader logs it as a likely typo.
    virtual bool onCustomProperty(const std::string& name, const LayoutValue& value) = 0;
};

}  // namespace engine
