#pragma once

/// The scene layers, for the culling masks of cameras and lights.
namespace Game::Layers {

inline constexpr int kDefault = 0;
inline constexpr int kDiorama = 8;
inline constexpr int kShowroom = 12;

}  // namespace Game::Layers
