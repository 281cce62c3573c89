#include "playtest/bots/drive_bot.hpp"

#include "engine/core/screen.hpp"
#include "engine/physics/collider.hpp"
#include "game/core/gates/gate.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/runner/player_controller.hpp"
#include "game/core/runner/tags.hpp"

namespace Playtest {
namespace {

using namespace Game;

constexpr double kPatienceSeconds = 30;
constexpr double kLongestRunSeconds = 120;
constexpr float kSidewaysSpeed = 12;  ///< Units a second: across the road in half a second.
constexpr float kForesight = 0.6f;    ///< Seconds for which a sliding thing is taken to keep its speed.
constexpr float kRowDepth = 3;        ///< What begins this soon after the nearest thing is met with it.
constexpr Vec2 kFirstTouch{0.5f, 0.55f};

enum class Kind { SlotMachine, Gate, Obstacle, Key, Trinket };

Kind KindOf(const SceneObject& object) {
    if (object.tag == Tags::kSlotMachine) return Kind::SlotMachine;
    if (object.tag == Tags::kGate) return Kind::Gate;
    if (object.tag == Tags::kRoadObstacle) return Kind::Obstacle;
    return object.tag == Tags::kChestKey ? Kind::Key : Kind::Trinket;
}

/// What a collider covers of the road.
struct Footprint {
    const SceneObject* object;
    Vec2 min, max;  ///< x and z.
    Kind kind = Kind::Trinket;
    Operand value{};  ///< Of a gate.
};

Footprint FootprintOf(const BoxCollider& box) {
    const SceneObject& object = box.Object();
    const Vec3 centre = object.ToWorld(box.center);
    const Vec3 reach = (glm::abs(object.Right()) * box.size.x + glm::abs(object.Forward()) * box.size.z) / 2.0f;
    return {&object, {centre.x - reach.x, centre.z - reach.z}, {centre.x + reach.x, centre.z + reach.z}};
}

/// Reads the road ahead and chooses where on it to be.
class Lookout {
public:
    Lookout(const PlayerController& player, Line line, float frameSeconds)
        : player_(player), line_(line), frameSeconds_(frameSeconds) {
        for (BoxCollider* box : player.Object().Parent()->GetAllInTree<BoxCollider>()) {
            if (box->Object().tag == Tags::kRunner) {
                halfSize_ = box->size / 2.0f;
            } else {
                sighted_.push_back({box, box->Object().Position().x});
            }
        }
    }

    /// Once a frame.
    float Target() {
        constexpr float kStep = 0.1f;
        constexpr float kMargins[] = {0.6f, 0.3f, 0.1f};
        const std::vector<Footprint> row = NextRow();
        const float here = player_.follower->offset.x;
        const float home = line_ == Line::Straight ? 0 : here;
        float reach = std::numeric_limits<float>::max();
        for (const Footprint& print : row) reach = std::min(reach, kSidewaysSpeed * SecondsTo(print));

        // The best outcome, then the most room for error, then the shortest way.
        std::tuple best(-std::numeric_limits<double>::infinity(), 0, 0.0f, here);
        for (int step = 0; player_.leftBorder + step * kStep <= player_.rightBorder + kStep / 2; ++step) {
            const float x = player_.leftBorder + step * kStep;
            if (std::abs(x - here) > reach) continue;
            const double score = Score(row, x);
            if (score < std::get<0>(best)) continue;
            const auto room = std::ranges::count_if(kMargins, [&](float margin) {
                return Score(row, x - margin) >= score && Score(row, x + margin) >= score;
            });
            best = std::max(best, std::tuple(score, static_cast<int>(room), -std::abs(x - home), x));
        }
        return std::get<3>(best);
    }

private:
    struct Sighted {
        Ref<BoxCollider> box;
        float lastX;
    };

    /// At least a frame.
    float SecondsTo(const Footprint& print) const {
        const float gap = print.min.y - player_.Object().Position().z - halfSize_.z;
        return std::max(gap / player_.movementSpeed, frameSeconds_);
    }

    /// How much wider than it is a thing is taken to be: what slides keeps coming while the runner passes it.
    float Wariness(const BoxCollider& box, float speed) const {
        constexpr float kPassingSeconds = 0.15f;
        constexpr float kSlotMachineBerth = 0.5f;
        const std::string& tag = box.Object().tag;
        if (tag == Tags::kSlotMachine) return kSlotMachineBerth;
        return tag == Tags::kRoadObstacle && line_ == Line::Best ? std::abs(speed) * kPassingSeconds : 0;
    }

    /// Each as it will stand when the runner gets there.
    std::vector<Footprint> NextRow() {
        const float tail = player_.Object().Position().z - halfSize_.z;
        std::vector<Footprint> row;
        float nearest = std::numeric_limits<float>::max();
        for (auto& [box, lastX] : sighted_) {
            if (!box || !box->IsRunning() || box->size.x > player_.rightBorder - player_.leftBorder) continue;
            Footprint print = FootprintOf(*box);
            if (print.max.y < tail) continue;
            const float x = box->Object().Position().x;
            const float speed = (x - std::exchange(lastX, x)) / frameSeconds_;
            const float drift = speed * std::min(SecondsTo(print), kForesight);
            const float slack = Wariness(*box, speed);
            print.min.x += drift - slack;
            print.max.x += drift + slack;
            row.push_back(print);
            nearest = std::min(nearest, print.min.y);
        }
        std::erase_if(row, [nearest](const Footprint& print) { return print.min.y > nearest + kRowDepth; });
        for (Footprint& print : row) {
            print.kind = KindOf(*print.object);
            if (print.kind == Kind::Gate) print.value = print.object->Get<Gate>()->Value();
        }
        return row;
    }

    double Score(const std::vector<Footprint>& row, float x) const {
        constexpr double kTrinket = 0.01;
        constexpr double kOutOfTheQuestion = -1e30;
        float worth = player_.totalWorth;
        double extras = 0;
        bool gatePassed = false;
        for (const Footprint& print : row) {
            if (x + halfSize_.x < print.min.x || x - halfSize_.x > print.max.x) continue;
            if (print.kind == Kind::SlotMachine) return kOutOfTheQuestion;
            if (print.kind == Kind::Gate) {
                if (std::exchange(gatePassed, true)) return kOutOfTheQuestion;  // The seam of a pair is a gamble.
                worth = print.value.ApplyTo(worth);
            } else if (print.kind == Kind::Obstacle) {
                worth *= 1 - PlayerController::kObstaclePenalty;
                extras -= 3 * kTrinket;
            } else {
                extras += print.kind == Kind::Key ? 2 * kTrinket : kTrinket;
            }
        }
        if (line_ == Line::Straight) return 0;
        return (worth + extras) * (line_ == Line::Best ? 1 : -1);
    }

    const PlayerController& player_;
    Line line_;
    float frameSeconds_;
    Vec3 halfSize_{0};
    std::vector<Sighted> sighted_;
};

Ref<PlayerController> RunnerBeforeTheFinish() {
    const Ref<PlayerController> player = GameManager::instance ? Hub().playerControllerReference : nullptr;
    return player && player->IsRunning() && !player->gameEnded ? player : nullptr;
}

/// Leaves the finger down at `finger`, on the runner that it started.
Ref<PlayerController> StartRun(Driver& driver, Vec2 finger) {
    const Vec2 pixel = Vec2(finger.x, 1 - finger.y) * Service<Screen>().Size();
    for (double waited = 0; waited < kPatienceSeconds; waited += driver.FrameSeconds()) {
        if (driver.IsFingerDown()) driver.Up();
        if (!RunnerBeforeTheFinish() || Service<Interface>().Shows(pixel)) {
            driver.RunFrame();
            continue;
        }
        // Taken first: a run that is under way may cross the line in this very frame.
        const Ref<PlayerController> player = RunnerBeforeTheFinish();
        driver.Down(finger);
        if (player && player->gameStarted) return player;
    }
    throw std::runtime_error("no run could be started");
}

/// Steers by touch towards the place across the road that `target` answers each frame, no faster than a player can,
/// until the finish; then lifts the finger and answers the worth.
float SteerToTheFinish(Driver& driver, const Ref<PlayerController>& player, Vec2 finger,
                       const std::function<float()>& target) {
    const float reach = kSidewaysSpeed * static_cast<float>(driver.FrameSeconds());
    for (double driven = 0; !player->gameEnded; driven += driver.FrameSeconds()) {
        if (driven > kLongestRunSeconds) throw std::runtime_error("the run did not end");
        // A run taken over from a monkey may be past avoiding a slot machine.
        if (driver.CloseAnyAd()) driver.Down(finger);
        finger.x += std::clamp(target() - player->follower->offset.x, -reach, reach) / player->UnitsPerScreen();
        driver.Move(finger);
    }
    driver.Up();
    return player->totalWorth;
}

}  // namespace

float Drive(Driver& driver, Line line) {
    const Vec2 finger = kFirstTouch;
    const Ref<PlayerController> player = StartRun(driver, finger);
    Lookout lookout(*player, line, static_cast<float>(driver.FrameSeconds()));
    return SteerToTheFinish(driver, player, finger, [&] { return lookout.Target(); });
}

float DriveAlong(Driver& driver, const std::function<float(float)>& line) {
    const Vec2 finger = kFirstTouch;
    const Ref<PlayerController> player = StartRun(driver, finger);
    return SteerToTheFinish(driver, player, finger, [&] { return line(player->Object().Position().z); });
}

}  // namespace Playtest
