#pragma once

/// The scene layers, for the culling masks of cameras and lights.
namespace Game::Layers {

inline constexpr int kDefault = 0;
inline constexpr int kDiorama = 8;

}  // namespace Game::Layers
