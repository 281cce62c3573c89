/*
 * Forwards the engine's pause and quit callbacks, received by a single scene object that outlives
 * scene changes, to the signals of the ApplicationEvents service, whose constructor creates that
 * object.
 */
#include "sdk/ads/lifecycle/application_events.hpp"

#include "sdk/ads/lifecycle/one_scene_object.hpp"

namespace Tavrin::Sdk::MediationMax {
namespace {

class ApplicationEventBroadcaster : public OneSceneObject<ApplicationEventBroadcaster> {
public:
    void OnPause(bool paused) override {
        Service<ApplicationEvents>().ApplicationPaused.Emit(paused);
        Service<ApplicationEvents>().ApplicationFocused.Emit(!paused);
    }

    void OnQuit() override {
        // Set before the signal, so a subscriber that asks for a one-instance component already
        // gets null.
        MarkAppAsQuitting();
        Service<ApplicationEvents>().ApplicationQuit.Emit();
    }
};

}  // namespace

ApplicationEvents::ApplicationEvents() { ApplicationEventBroadcaster::Instance(); }

}  // namespace Tavrin::Sdk::MediationMax
