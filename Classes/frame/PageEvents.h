#pragma once
/// The page events of the navigator and the sub-page tabs ("pageIn100", "pageOut100",
/// "pageReady310"...), posted on the engine's notification centre with the page as object.

#include <string>
#include <string_view>

#include "engine/Ref.h"

namespace PageEvents {

inline constexpr std::string_view kIn = "pageIn";
inline constexpr std::string_view kOut = "pageOut";
inline constexpr std::string_view kReady = "pageReady";
inline constexpr std::string_view kListReady = "pageListReady";

/// "pageIn" and 100 give "pageIn100".
[[nodiscard]] std::string name(std::string_view kind, int pageId);
void post(std::string_view kind, int pageId, engine::Ref* page);

}  // namespace PageEvents
