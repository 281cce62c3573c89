#pragma once

#include "art/road/gates.hpp"
#include "art/road/trim.hpp"

namespace Art {

/// What fits inside a gate's frame.
inline constexpr Vec2 kPaneSize{kGateWidth - 0.4f, kGateHeight - 0.2f};

/// Two posts and a bar, which take the material's paint.
void DrawGateFrame(MeshBuilder& mesh);

/// A gate of glass in `frame`. The frame's paint and the label's outline follow the pane's colour.
GateModel BuildPanedGate(SceneObject& parent, std::string name, MeshPtr frame, Color color);

}  // namespace Art
