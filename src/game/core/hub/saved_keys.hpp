#pragma once

#include <string>

#include "game/core/hub/saved_values.hpp"

/// The keys that one feature writes and another reads. Every other key is named beside its only user.
namespace Game::Saved {

inline constexpr const char* kChestKeyCount = "ChestKeyCount";  ///< Collected on the road and not yet used.
inline constexpr const char* kGiftsWon = "GiftSpoilerIndex";    ///< Spoilers from the chest room.
inline constexpr const char* kSelectedGlove = "SelectedGlove";
inline constexpr const char* kFemaleSelected = "FemaleSelected";

/// Holds 1 once that model has been revealed at a finish.
inline std::string RevealedKey(int model) { return "Enabled_" + std::to_string(model); }

/// The gender of the runner's hands and of the showroom's walker.
inline bool IsFemaleSelected() { return Int(kFemaleSelected, 1) != 0; }

}  // namespace Game::Saved
