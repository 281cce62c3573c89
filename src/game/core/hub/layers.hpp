#pragma once

/// The scene layers, for the culling masks of cameras and lights.
namespace Game::Layers {

inline constexpr int kDefault = 0;
inline constexpr int kDiorama = 8;
inline constexpr int kShowroom = 12;
inline constexpr int kShowroomSigns = 13;  ///< Seen on the walk, but not in the view of one podium.

}  // namespace Game::Layers
