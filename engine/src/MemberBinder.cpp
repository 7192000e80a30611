/*
 * Looks up layout nodes by name and turns a failed lookup into a logged warning naming the layout
 * file and the source line that asked. The report methods only log; they neither throw nor stop
 * the program.
 */
#include "engine/MemberBinder.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/Log.h"

namespace engine {

namespace {

std::string readableType(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, so free must release it; on failure the raw type
    // name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string where(const SourceSite& at) {
    return fmt::format("{}:{} in {}", at.file_name(), at.line(), at.function_name());
}

}  // namespace

Node* MemberBinder::find(std::string_view name) const {
    auto it = m_members.find(name);
    return it == m_members.end() ? nullptr : it->second;
}

void MemberBinder::reportMissing(std::string_view name, const SourceSite& at) const {
    logMissing(fmt::format("layout member '{}' is not in {} (assertion at {})", name, m_file, where(at)));
}

void MemberBinder::reportWrongType(std::string_view name, const Node& node, const std::type_info& wanted,
                                   const SourceSite& at) const {
    // typeid on the reference gives the node's dynamic type, not Node.
    logMissing(fmt::format("layout member '{}' of {} is a {}, not a {} (assertion at {})", name, m_file,
                           readableType(typeid(node)), readableType(wanted), where(at)));
}

}  // namespace engine
