#pragma once

#include "sdk/prelude.hpp"

namespace Tavrin::Sdk::MediationMax {

/// The application's pauses and its end, for code that is no component. A service. An ad or a form over the game
/// pauses it and takes its focus, as the background does.
class ApplicationEvents {
public:
    ApplicationEvents();

    Signal<bool> ApplicationPaused;
    Signal<bool> ApplicationFocused;
    Signal<> ApplicationQuit;
};

}  // namespace Tavrin::Sdk::MediationMax
