/*
 * Builds the services, drives them through load phases and frame stages, and takes them down in
 * reverse. Each stage is a signal that modules connect to; Run has the scene create new
 * components, then emits it with exceptions logged. Pausing depends on the background flag and the
 * live covers, and UpdatePause alone announces a change. Quit takes effect once, from the
 * destructor at the latest.
 */
#include "engine/core/runtime.hpp"

#include <atomic>
#include <utility>

#include "engine/async/scheduler.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/storage/key_value_store.hpp"

namespace Engine {
namespace {

std::atomic<Runtime*> current = nullptr;

}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : options_(std::move(options)), clock_(std::make_unique<Clock>(options_.startTime)) {
    if (current) throw std::logic_error("There is a runtime already");
    const auto& data = options_.dataDirectory;
    // Made first: it throws when the data can't be kept, and then there is no runtime.
    auto keyValueStore = std::make_shared<KeyValueStore>(data.empty() ? data : data / "store.sqlite");
    // Set before the first Service call below, which finds the runtime through it.
    current = this;
    services_.reserve(256);
    Provide(std::make_shared<RandomSource>(options_.seed));
    KeyValueStore& store = Provide(std::move(keyValueStore));
    On(Stage::Commit).Connect(*this, [&store] { store.Flush(); });
    Service<Scheduler>();
    Service<Scene>();
}

Runtime::~Runtime() {
    Quit();
    while (!serviceOrder_.empty()) {
        // The slot is emptied before the service dies, so lookups in its destructor find older
        // services but not itself.
        const std::shared_ptr<void> last = std::exchange(services_[serviceOrder_.back()], nullptr);
        serviceOrder_.pop_back();
    }
    current = nullptr;
}

Runtime& Runtime::Current() {
    Runtime* runtime = current;
    if (!runtime) throw std::logic_error("There is no runtime");
    return *runtime;
}

bool Runtime::Exists() { return current != nullptr; }

void Runtime::Start() {
    On(LoadPhase::Earliest).EmitGuarded(Log::Exception);
    On(LoadPhase::BeforeFirstScene).EmitGuarded(Log::Exception);
    if (auto& loader = Service<SceneLoader>(); loader.SceneCount() > 0) loader.LoadNow(0);
    On(LoadPhase::AfterFirstScene).EmitGuarded(Log::Exception);
}

void Runtime::RunFrame(double seconds) {
    // An overlay may have ended without Uncover, so the covers are checked again each frame.
    UpdatePause();
    if (inBackground_) return clock_->AdvanceWall(seconds);

    clock_->BeginFrame(seconds, paused_);
    for (Stage stage : {Stage::Input, Stage::Interface, Stage::Tasks, Stage::Start}) Run(stage);
    // An overlay may open in mid-frame; the steps still owed are dropped with the rest of the game's frame.
    while (clock_->NextPhysicsStep()) {
        if (!paused_) Run(Stage::PhysicsStep);
        if (!paused_) Run(Stage::Contacts);
    }
    for (int stage = static_cast<int>(Stage::Frame); stage <= static_cast<int>(Stage::Commit); ++stage) {
        Run(static_cast<Stage>(stage));
    }
}

void Runtime::Quit() {
    if (std::exchange(hasQuit_, true)) return;
    // The order matters: the scene hears of the end while whole, its objects go before the tasks
    // stop, and the last Commit comes after both.
    Service<Scene>().NotifyQuit();
    quitting.EmitGuarded(Log::Exception);
    Service<Scene>().DestroyEverything();
    Service<Scheduler>().Stop();
    Run(Stage::Commit);
}

void Runtime::SetInBackground(bool inBackground) {
    inBackground_ = inBackground;
    UpdatePause();
}

void Runtime::Cover(const Owner& overlay) {
    covers_.emplace_back(overlay);
    UpdatePause();
}

void Runtime::Uncover(const Owner& overlay) {
    std::erase(covers_, Ref<const Owner>(overlay));
    UpdatePause();
}

void Runtime::UpdatePause() {
    // A cover whose owner has ended compares equal to an empty Ref.
    std::erase(covers_, Ref<const Owner>());
    const bool paused = inBackground_ || IsCovered();
    // The new state is stored before anyone is told, so a handler that calls back in compares
    // against it. A second overlay changes nothing and returns here.
    if (hasQuit_ || std::exchange(paused_, paused) == paused) return;
    Service<Scene>().NotifyPause(paused);
    pauseChanged.EmitGuarded(Log::Exception, paused);
    // No frame may follow to commit what was saved on pausing. Out of sight, the disk may also take its time.
    if (inBackground_) {
        Run(Stage::Commit);
        Service<KeyValueStore>().FoldLog();
    }
}

void Runtime::Run(Stage stage) {
    Service<Scene>().CreateNewComponents();
    On(stage).EmitGuarded(Log::Exception);
}

std::size_t Runtime::NewSlot() {
    // Slot numbers belong to types for the whole process, so they carry over to a later runtime.
    static std::atomic<std::size_t> next = 0;
    return next++;
}

void Runtime::Install(std::size_t slot, std::shared_ptr<void> service) {
    if (slot >= services_.size()) services_.resize(slot + 1);
    // A replacement counts as the newest service. The swap leaves the old one in the parameter, to
    // be released once the slot holds its successor.
    std::erase(serviceOrder_, slot);
    serviceOrder_.push_back(slot);
    services_[slot].swap(service);
}

}  // namespace Engine
