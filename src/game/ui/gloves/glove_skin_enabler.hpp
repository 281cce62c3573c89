#pragma once

#include "engine/ui/widget.hpp"
#include "game/prelude.hpp"

namespace Game {

/// On the main menu's glove button: each time that is shown, makes it follow "SKIN_RV_ON".
class GloveSkinEnabler : public Component {
public:
    Ref<WidgetGroup> gloveCanvas;
    bool gloveSkinEnabled = true;  ///< Holds until the remote variables are ready.

    void OnEnable() override;
};

}  // namespace Game
