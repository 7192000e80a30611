#pragma once
/// The tab a container page opens on next, and the campaign map's open-current flag: values that
/// belong to the containers' classes but live here, so that the navigator and the message box
/// can write them before any container exists. Each container reads its value when it builds
/// its tabs and sets it back once used.

namespace StartTabs {

inline constexpr int kHomeLuck = 110;
inline constexpr int kSocial = 160;
inline constexpr int kRefining = 242;
inline constexpr int kPvp = 400;
inline constexpr int kMarket = 500;
inline constexpr int kDevilAward = 996;

/// The value a container starts with, and returns to after use.
[[nodiscard]] int initialOf(int container);
/// Stores `pageId` as written for `container`; returns it. Unknown containers keep nothing.
int set(int container, int pageId);
[[nodiscard]] int get(int container);
void reset(int container);

void setAutoToCurrent();
[[nodiscard]] int getAutoToCurrent();
void clearAutoToCurrent();

}  // namespace StartTabs
