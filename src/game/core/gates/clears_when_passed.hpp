#pragma once

#include "engine/render/world_sprite.hpp"
#include "engine/ui/label.hpp"
#include "game/prelude.hpp"

namespace Game {

/// Clears the gate on its object away once the wheel is through it, before its pane or a post would fill the camera's
/// view.
class ClearsWhenPassed : public Component {
public:
    Ref<WorldSprite> panel;
    Ref<Label> label;

    void OnFrame() override;
};

}  // namespace Game
