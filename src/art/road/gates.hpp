#pragma once

#include "art/prelude.hpp"
#include "engine/render/mesh_view.hpp"
#include "engine/render/world_sprite.hpp"
#include "engine/ui/label.hpp"

namespace Art {

/// Every gate is this wide and stands centred on its origin; two at x = -`kGateOffset` and +`kGateOffset` span the
/// road.
inline constexpr float kGateWidth = 3.7f;
inline constexpr float kGateHeight = 3.5f;
inline constexpr float kGateOffset = kGateWidth / 2;

inline constexpr Color kGoodGateColor = Color::Hex(0x1fe060);
inline constexpr Color kBadGateColor = Color::Hex(0xff3848);
inline constexpr Color kWildGateColor = Color::Hex(0xffb81c);

/// A framed pane with a text on it.
struct GateModel {
    Ref<SceneObject> root;
    Ref<WorldSprite> panel;
    Ref<WorldLabel> label;
};

struct PaintGateModel {
    Ref<SceneObject> root;
    /// A curtain of paint. The cans and the frame follow its material's colour; raising the texture's y offset makes
    /// it run down.
    Ref<MeshView> curtain;
    Ref<SceneObject> sprayAnchor;  ///< Under the top bar, its z axis pointing down.
};

/// One side of a pair, or a gate that stands or slides alone. The frame and the label's outline follow `panel->color`.
GateModel BuildMoneyGate(SceneObject& parent);
PaintGateModel BuildPaintGate(SceneObject& parent);
/// Under the sign of a car. Give `panel` the coating's sprite; the label is blank.
GateModel BuildCarCoatingGate(SceneObject& parent);
/// Under the sign of a steering wheel. Give `panel` the coating's sprite and `label` its name.
GateModel BuildWheelCoatingGate(SceneObject& parent);
/// A cabinet with turning reels over a pane that bears the video badge. The label is free for what it pays.
GateModel BuildSlotMachineGate(SceneObject& parent);

}  // namespace Art
