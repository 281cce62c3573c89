#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.hpp"
#include "engine/core/time.hpp"

namespace Engine {

class Clock;

/// The stages of a frame, in order. The engine's modules hook themselves in with `Runtime::On`.
enum class Stage {
    Input,        ///< Touches and keys of this frame are settled, and a loaded scene is activated.
    Interface,    ///< Buttons and other controls answer them.
    Tasks,        ///< Posted work and due delays.
    Start,        ///< `OnStart` of new components.
    PhysicsStep,  ///< `OnPhysicsStep`. With `Contacts`, it runs once for each 0.02 s of game time.
    Contacts,     ///< Bodies move, and contacts are reported.
    Frame,        ///< `OnFrame`.
    Routines,     ///< Invocations, then routines.
    Tweens,
    Animation,    ///< Animators, timelines, particles.
    LateFrame,    ///< `OnLateFrame`.
    Layout,       ///< The interface takes its final shape.
    EndOfFrame,   ///< End-of-frame waits.
    Destruction,  ///< Objects destroyed during the frame go.
    Commit,       ///< The frame's writes reach the disk.
};

/// Load-time hooks, in order.
enum class LoadPhase { Earliest, BeforeFirstScene, AfterFirstScene };

struct RuntimeOptions {
    /// Where the player's data lives. Empty keeps the key-value store in memory.
    std::filesystem::path dataDirectory;
    /// The device's language and region.
    std::string locale = "en_US";
    std::uint64_t seed = 1;
    /// Makes the wall clock virtual: it starts here and follows the frames.
    std::optional<WallTime> startTime;
};

/// The running application: its frame loop and the services that live as long as it does. There is one at a time,
/// and the thread that makes it is the main thread.
class Runtime : public Owner {
public:
    explicit Runtime(RuntimeOptions options = {});
    Runtime(const Runtime&) = delete;
    /// Quits if that has not been done, then ends the services, the newest first.
    ~Runtime();

    static Runtime& Current();
    static bool Exists();

    const RuntimeOptions& Options() const { return options_; }
    std::filesystem::path CacheDirectory() const { return options_.dataDirectory / "cache"; }
    Clock& FrameClock() { return *clock_; }

    Signal<>& On(Stage stage) { return stages_[static_cast<int>(stage)]; }
    Signal<>& On(LoadPhase phase) { return loadPhases_[static_cast<int>(phase)]; }

    /// Runs the load-time hooks around loading the first registered scene, if there is one.
    void Start();
    /// Runs one frame of that length. In the background only the wall clock moves.
    void RunFrame(double seconds);
    /// Tells everything that the application ends, destroys the scene and stops all tasks. Once.
    void Quit();

    void SetInBackground(bool inBackground);
    bool IsInBackground() const { return inBackground_; }
    /// Pauses the game under an overlay such as a full-screen ad, until `Uncover` or the end of `overlay`. Frames go
    /// on for tasks and for objects marked `SetOverlay`; only `TimeBase::Real` moves.
    void Cover(const Owner& overlay);
    void Uncover(const Owner& overlay);
    bool IsCovered() const { return !covers_.empty(); }
    /// In the background or covered.
    bool IsPaused() const { return paused_; }

    /// Asks whoever runs the frames to end the process, or to start it afresh.
    void RequestQuit() { quitRequested_ = true; }
    void RequestRestart() { quitRequested_ = restartRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    bool RestartRequested() const { return restartRequested_; }

    /// The game was paused (true) or resumed (false).
    Signal<bool> pauseChanged;
    /// The application is about to end; the scene is still whole.
    Signal<> quitting;

    /// Installs the service `T`, in place of any other: how the platform hands the engine a device.
    template <class T>
    T& Provide(std::shared_ptr<T> service) {
        Install(SlotOf<T>(), service);
        return *service;
    }

    template <class T>
    T* Find() const {
        const std::size_t slot = SlotOf<T>();
        return slot < services_.size() ? static_cast<T*>(services_[slot].get()) : nullptr;
    }

private:
    static std::size_t NewSlot();
    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NewSlot();
        return slot;
    }

    void Install(std::size_t slot, std::shared_ptr<void> service);
    void Run(Stage stage);
    void UpdatePause();

    RuntimeOptions options_;
    std::unique_ptr<Clock> clock_;
    std::array<Signal<>, static_cast<int>(Stage::Commit) + 1> stages_;
    std::array<Signal<>, static_cast<int>(LoadPhase::AfterFirstScene) + 1> loadPhases_;
    std::vector<std::shared_ptr<void>> services_;
    std::vector<std::size_t> serviceOrder_;
    std::vector<Ref<const Owner>> covers_;
    bool inBackground_ = false;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool restartRequested_ = false;
    bool hasQuit_ = false;
};

/// The running application's `T`, made on first use unless one was provided. Main thread only.
template <class T>
T& Service() {
    Runtime& runtime = Runtime::Current();
    if (T* service = runtime.Find<T>()) return *service;
    if constexpr (std::is_default_constructible_v<T>) {
        return runtime.Provide(std::make_shared<T>());
    } else {
        ThrowEmptyRef(typeid(T*));
    }
}

/// The service if it exists; for optional devices, and for destructors that may outlast the runtime.
template <class T>
T* FindService() {
    return Runtime::Exists() ? Runtime::Current().Find<T>() : nullptr;
}

}  // namespace Engine
