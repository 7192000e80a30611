/*
 * Looks up a callback by selector name, giving a pointer into the table or null, and logs an owner
 * of the wrong class.
 */
#include "engine/SelectorBinder.h"

#include <typeinfo>

#include "engine/Log.h"

namespace engine {

const Callback<Node*>* SelectorBinder::find(std::string_view name) const {
    auto it = m_table.find(name);
    return it == m_table.end() ? nullptr : &it->second;
}

void SelectorBinder::reportWrongOwner(std::string_view name) const {
    logError("selector '{}' is bound to a class the layout's owner is not", name);
}

}  // namespace engine
