#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/task.hpp"
#include "engine/core/owner.hpp"
#include "engine/core/signal.hpp"

namespace Engine {

struct SceneDefinition {
    std::string name;
    /// Adds the scene's objects, on activation.
    std::function<void()> build;
};

/// A background load. Its progress stops at `kReady` until activation is allowed.
struct SceneLoad {
    static constexpr float kReady = 0.9f;

    float progress = 0;
    bool allowActivation = true;
    CompletionSource<> done;
};

/// The service that knows the application's scenes, by build index, and replaces one with another.
class SceneLoader : public Owner {
public:
    SceneLoader();

    void Register(SceneDefinition scene) { scenes_.push_back(std::move(scene)); }
    int SceneCount() const { return static_cast<int>(scenes_.size()); }
    const std::string& SceneName(int index) const { return scenes_.at(index).name; }
    /// -1, and an empty name, before the first load.
    int ActiveIndex() const { return activeIndex_; }
    std::string ActiveName() const { return activeIndex_ < 0 ? "" : SceneName(activeIndex_); }

    /// The scene is activated at the start of a frame. This replaces any load under way.
    std::shared_ptr<SceneLoad> LoadInBackground(int index);
    /// Only between frames.
    void LoadNow(int index);

    /// A scene has been built and is the active one.
    Signal<> sceneLoaded;

private:
    void Advance();

    std::vector<SceneDefinition> scenes_;
    int activeIndex_ = -1;
    std::shared_ptr<SceneLoad> load_;
    int loadingIndex_ = 0;
};

}  // namespace Engine
