#pragma once

#include "art/geometry/mesh_builder.hpp"

/// The pieces of the drag strip. Each is drawn about the origin, on the centre line.
namespace Art::Trackside {

inline constexpr float kHalfWidth = 4.4f;
inline constexpr float kStretchLength = 60;
inline constexpr float kStandLength = 26;
/// Height of the middle of a gantry's beam.
inline constexpr float kBeamHeight = 7.6f;

/// Asphalt, markings and walls, `kStretchLength` long.
void Track(MeshBuilder& mesh);
/// Floodlights and palms on both sides of a stretch.
void Avenue(MeshBuilder& mesh);
/// A roofed stand on each side.
void Stands(MeshBuilder& mesh, bool withCrowd);
/// A glowing hoop over the track.
void Hoop(MeshBuilder& mesh, Color color);
void StartGantry(MeshBuilder& mesh);
/// The line on the ground, and the rubber that launches have left beyond it.
void StartLine(MeshBuilder& mesh);

}  // namespace Art::Trackside
