#pragma once

/// The tags of the showroom's triggers.
namespace Game::ShowroomTags {

inline constexpr const char* kPlayer = "ShowroomPlayer";
inline constexpr const char* kPodium = "Podium";        ///< Its object carries a `ShowRoomItem`.
inline constexpr const char* kSpendArea = "SpendArea";  ///< Its object carries a `MoneyUnlockableCollider`.
inline constexpr const char* kEscape = "ShowroomEscape";

}  // namespace Game::ShowroomTags
