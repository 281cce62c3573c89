/*
 * Shows or hides a widget group through its alpha and touch flags, and leaves the active state of
 * its object alone.
 */
#include "game/ui/gloves/glove_skin_enabler.hpp"

#include "game/core/remote_variables/dvr.hpp"
#include "sdk/services/remote_variables/ostrand_config.hpp"

namespace Game {

void GloveSkinEnabler::OnEnable() {
    if (Ostrand::Config::Initialized()) gloveSkinEnabled = DVR::SKIN_RV_ON();
    gloveCanvas->alpha = gloveSkinEnabled ? 1 : 0;
    gloveCanvas->interactable = gloveCanvas->blocksTouches = gloveSkinEnabled;
}

}  // namespace Game
