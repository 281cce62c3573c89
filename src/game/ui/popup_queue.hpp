#pragma once

#include <vector>

#include "engine/ui/widget.hpp"
#include "game/prelude.hpp"

namespace Game {

/// Lets panels that open independently of each other take turns. Their owners show and hide them as if they were alone;
/// of those that are open, one is seen and the others wait, transparent and taking no touches.
class PopupQueue : public Component {
public:
    /// The panels' outermost widgets, whose groups the queue takes over. The one being seen stays until it closes; then
    /// comes the first of these that is open.
    std::vector<Ref<Widget>> panels;

    void OnLateFrame() override;

private:
    Ref<Widget> seen_;
};

}  // namespace Game
