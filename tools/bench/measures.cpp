#include "bench/measures.hpp"

#include <ctime>
#include <fstream>
#include <stdexcept>

#include "engine/scene/scene.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/levels/level_manager.hpp"
#include "game/showroom/cars/showroom_controller.hpp"
#include "game/showroom/unlock_areas/unlockable_item.hpp"
#include "platform/desktop/process.hpp"
#include "playtest/command.hpp"
#include "playtest/driver.hpp"

namespace Bench {

void Do(Playtest::Driver& driver, std::string_view command) {
    const auto reply = Playtest::Execute(driver, command);
    if (!reply->ok) throw std::runtime_error(fmt::format("{}: {}", command, reply->json));
}

namespace {

using namespace Engine;
using Game::Hub;
using Playtest::Driver;

constexpr int kLongGameLevels = 80;

/// The share of the resident memory that is the program and its libraries, a software rasteriser's compiler above all.
double MegabytesMappedFromFiles() {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == "RssFile:") status >> kilobytes;
    }
    return kilobytes / 1024;
}

/// Draws a driver's frames as the game's window does, and keeps count of what they cost.
class Window {
public:
    explicit Window(IVec2 size) : size_(size), context_({.title = "Benchmark", .width = size.x, .height = size.y}) {}

    /// Until `owner` ends.
    void Follow(Driver& driver, const Owner& owner, int everyFrames = 1) {
        driver.frameEnded.Connect(owner, [this, everyFrames](double) {
            if (++frames_ % everyFrames == 0) Draw();
        });
    }

    /// The figures of every frame that `play` runs: its rules, its bot and its drawing.
    Readings Time(Driver& driver, const std::function<void()>& play) {
        Playtest::FrameTimes times;
        Owner following;
        Follow(driver, following);
        double last = SteadySeconds();
        driver.frameEnded.Connect(following, [&](double) {
            const double now = SteadySeconds();
            times.Add(1000 * (now - std::exchange(last, now)));
        });
        const int firstFrame = frames_;
        const std::clock_t firstTick = std::clock();
        play();

        Readings readings = Geometry();
        readings["median"] = times.Percentile(50);
        readings["slowest"] = times.Percentile(100);
        readings["processor"] = 1000.0 * (std::clock() - firstTick) / CLOCKS_PER_SEC / (frames_ - firstFrame);
        readings["samples"] = renderer_.quality.samples;
        return readings;
    }

    /// The most of any frame so far.
    Readings Geometry() const { return {{"drawCalls", most_.drawCalls}, {"triangles", most_.triangles}}; }

    /// Draws every frame with shadows and full antialiasing, whatever the quality governor makes of them.
    void HoldFullQuality() { fullQuality_ = true; }

private:
    void Draw() {
        if (fullQuality_) renderer_.quality = {};
        renderer_.DrawToWindow(size_.x, size_.y);
        context_.Present();
        most_.drawCalls = std::max(most_.drawCalls, renderer_.Stats().drawCalls);
        most_.triangles = std::max(most_.triangles, renderer_.Stats().triangles);
    }

    IVec2 size_;
    Platform::GlContext context_;
    Platform::Renderer renderer_;
    Platform::RenderStats most_;
    int frames_ = 0;
    bool fullQuality_ = false;
};

Readings MeasureRules(const App::Options& options) {
    Driver driver(options);
    Do(driver, "play 0");
    driver.TakeFrameTimes();

    Playtest::FrameTimes loads;
    Owner watching;
    driver.frameEnded.Connect(watching, [&, level = Hub().levelManager->CurrentLevel()](double milliseconds) mutable {
        const Ref<SceneObject> current = Hub().levelManager->CurrentLevel();
        if (std::exchange(level, current) != current) loads.Add(milliseconds);
    });
    Do(driver, fmt::format("play {}", kLongGameLevels));

    const Playtest::FrameTimes frames = driver.TakeFrameTimes();
    return {{"median", frames.Percentile(50)},      {"p99", frames.Percentile(99)},
            {"slowest", frames.Percentile(100)},    {"medianLoad", loads.Percentile(50)},
            {"slowestLoad", loads.Percentile(100)}, {"memory", Platform::ResidentMegabytes()}};
}

Readings MeasureLongGame(const App::Options& options) {
    // Often enough to meet every screen, and so to make every mesh and picture.
    constexpr int kEveryFrames = 60;
    Driver driver(options);
    Window window(options.size);
    // A frame drawn once a second meets a new screen's pictures and meshes each time, and is slow; the governor would
    // answer by giving up shadows and antialiasing, which a player's runs keep, and which hold the most memory.
    window.HoldFullQuality();
    {
        Owner following;
        window.Follow(driver, following, kEveryFrames);
        Do(driver, fmt::format("play {}", kLongGameLevels - 1));
    }
    // The last level is drawn frame by frame, as a player sees it: the renderer keeps what it drew for some seconds,
    // so the memory is then what a player's would be.
    Owner following;
    window.Follow(driver, following);
    Do(driver, "play 1");

    Readings readings = window.Geometry();
    readings["memory"] = Platform::ResidentMegabytes();
    readings["code"] = MegabytesMappedFromFiles();
    return readings;
}

/// Starts the game as a player who has come that far, at the main menu.
void StartAtLevel(Driver& driver, int index) {
    Store().SetInt("CurrentLevel", index);
    Store().SetInt("LoopingLevels", index);
    Store().SetInt("ShowroomTutorialCompleted", 1);
    Do(driver, "play 0");
}

Readings MeasureRun(const App::Options& options) {
    Driver driver(options);
    Window window(options.size);
    StartAtLevel(driver, 12);
    window.Time(driver, [&] { Do(driver, "wait 1"); });
    return window.Time(driver, [&] { Do(driver, "drive best"); });
}

void FillShowroom() {
    Game::ShowroomController& showroom = *Hub().showroomController;
    for (Game::UnlockableItem* lock : Service<Scene>().Root().GetAllInTree<Game::UnlockableItem>())
        lock->UnlockObject();
    std::vector<std::string> cars;
    for (int i = 0; i < std::ssize(showroom.showroomItems); ++i) {
        cars.push_back(
            Game::ShowroomCarData{.modelID = i, .colorID = i % 8, .rimID = i % 3, .spoilerID = i % 3}.ToEntry());
    }
    Game::CarList::Save(cars);
    showroom.SortShowroomCars();
}

Readings MeasureShowroom(const App::Options& options) {
    Driver driver(options);
    Window window(options.size);
    StartAtLevel(driver, 40);
    FillShowroom();
    window.Time(driver, [&] { Do(driver, "wait 1"); });
    return window.Time(driver, [&] {
        Do(driver, "tap showroomButton");
        Do(driver, "wait 1");
        Do(driver, fmt::format("walk Podium {}", Hub().showroomController->showroomItems.size() - 1));
    });
}

}  // namespace

std::span<const Measure> Measures() {
    static constexpr Measure kMeasures[] = {
        {"firstLaunch", "new", MeasureLaunch},     {"rules", "long", MeasureRules},
        {"launch", "long", MeasureLaunch},         {"run", "run", MeasureRun},
        {"showroom", "showroom", MeasureShowroom}, {"longGame", "drawn", MeasureLongGame},
        {"outside", "outside", MeasureOutside},
    };
    return kMeasures;
}

}  // namespace Bench
