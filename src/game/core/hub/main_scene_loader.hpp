#pragma once

#include "engine/ui/slider.hpp"
#include "game/prelude.hpp"

namespace Game {

/// Loads the scene after the loading scene. If the SDK or the remote variables are not ready by then, it gives them
/// two more seconds, once.
class MainSceneLoader : public Component {
public:
    Ref<Slider> loadingBar;

    void OnStart() override { StartRoutine(Load()); }

private:
    Routine Load();
};

}  // namespace Game
