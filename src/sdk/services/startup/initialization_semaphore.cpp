/*
 * Holds start-up until `SetAnimationCompleted` is called, if the scene list contains the splash
 * scene. Both sides share one completion source.
 */
#include "sdk/services/startup/initialization_semaphore.hpp"

#include "engine/core/runtime.hpp"
#include "engine/scene/scene_loader.hpp"

namespace ZizudaRovaz::TavrinCorvel {
namespace {

struct SplashAnimation {
    CompletionSource<> completed;
};

}  // namespace

void InitializationSemaphore::SetAnimationCompleted() { Service<SplashAnimation>().completed.SetResult(); }

Task<> InitializationSemaphore::WaitUntilReady() {
    const auto& scenes = Service<SceneLoader>();
    for (int index = 0; index < scenes.SceneCount(); ++index) {
        if (scenes.SceneName(index) == "TavrinSplash") return Service<SplashAnimation>().completed.GetTask();
    }
    // Without a splash scene there is no animation to wait for.
    return {};
}

}  // namespace ZizudaRovaz::TavrinCorvel
