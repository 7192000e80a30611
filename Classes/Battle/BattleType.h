#pragma once
/// The kinds of fight: they decide the battlefield's background, its skip button, what follows a
/// win or a loss and how the formation page saves.

using BattleType = int;

namespace BattleTypes {
constexpr BattleType kNone = 0;
/// Campaign stages and the towers.
constexpr BattleType kCampaign = 1;
constexpr BattleType kArena = 2;
/// Treasure snatch and revenge.
constexpr BattleType kSnatch = 3;
constexpr BattleType kFriendDuel = 4;
/// A stored fight watched again.
constexpr BattleType kStoredReplay = 5;
constexpr BattleType kSkeleton = 6;
constexpr BattleType kDevil = 7;
}  // namespace BattleTypes
