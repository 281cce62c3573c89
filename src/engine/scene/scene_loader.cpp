/*
 * Replaces the active scene in steps spread over frames. LoadInBackground only records a request;
 * Advance raises it to kReady at one frame's start and, at a later one, hands it to LoadNow, which
 * clears the old scene and builds the new.
 */
#include "engine/scene/scene_loader.hpp"

#include <utility>

#include "engine/core/log.hpp"
#include "engine/scene/scene.hpp"

namespace Engine {

// At the very start of a frame, so that no frame ends on a scene whose components have not started.
SceneLoader::SceneLoader() { Runtime::Current().On(Stage::Input).Connect(*this, &SceneLoader::Advance); }

std::shared_ptr<SceneLoad> SceneLoader::LoadInBackground(int index) {
    if (index < 0 || index >= SceneCount()) throw std::out_of_range(fmt::format("There is no scene {}", index));
    loadingIndex_ = index;
    // Advance follows only the newest request, so a handle that was replaced keeps the progress it
    // had.
    return load_ = std::make_shared<SceneLoad>();
}

void SceneLoader::LoadNow(int index) {
    Scene& scene = Service<Scene>();
    scene.DestroyAllButKept();
    // Set before the build, so that code run by the build already sees the new index.
    activeIndex_ = index;
    Log::Guard([&] { scene.Build(scenes_.at(index).build); });
    sceneLoaded.EmitGuarded(Log::Exception);
}

void SceneLoader::Advance() {
    if (!load_) return;
    if (load_->progress < SceneLoad::kReady) {
        load_->progress = SceneLoad::kReady;
    } else if (load_->allowActivation && !Runtime::Current().IsPaused()) {
        // Cleared before loading, so that a request made by the build or by a sceneLoaded handler
        // survives for the next frame.
        const auto load = std::exchange(load_, nullptr);
        LoadNow(loadingIndex_);
        load->progress = 1;
        load->done.SetResult();
    }
}

}  // namespace Engine
