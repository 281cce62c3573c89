#include "playtest/bots/walk_bot.hpp"

#include "engine/core/screen.hpp"
#include "engine/physics/collider.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/showroom/walker/char_movement.hpp"
#include "playtest/driver.hpp"

namespace Playtest {
namespace {

/// Where the finger comes down: clear of the showroom's buttons.
const Vec2 kThumb{0.5f, 0.55f};
constexpr float kPush = 0.1f;
/// An area that has been used up is lifted far above this.
constexpr float kHighestArea = 10;

/// The triggers of the objects of that name or tag.
void CollectAreas(const SceneObject& object, const std::string& name, std::vector<Ref<Collider>>& areas) {
    auto* trigger = object.name == name || object.tag == name ? object.GetInTree<Collider>() : nullptr;
    if (trigger) areas.emplace_back(trigger);
    for (const auto& child : object.Children()) CollectAreas(*child, name, areas);
}

void CollectOpenAreas(const SceneObject& object, std::vector<Ref<Collider>>& areas) {
    auto* area = object.Get<Collider>();
    if (area && area->isTrigger && area->IsRunning() && area->WorldVolume().center.y < kHighestArea)
        areas.emplace_back(area);
    for (const auto& child : object.Children()) CollectOpenAreas(*child, areas);
}

/// Steers the walker by the joystick. It keeps to the aisle for as long as it can, so as to step on no other area.
class Walk {
public:
    Walk(Driver& driver, Game::CharMovement& walker, Collider& area) : driver_(driver), walker_(walker), area_(area) {}

    /// Answers whether it got there. An area that the walker stands in already is left and entered anew.
    bool Run() {
        const Vec3 goal = area_.WorldVolume().center;
        if (!area_.IsRunning() || goal.y > kHighestArea) return false;
        const float aisle = walker_.defaultCharPosition.x;
        for (const Vec2& point : {Vec2(aisle, Position().y), Vec2(aisle, goal.z), Vec2(goal.x, goal.z)}) {
            if (!Go(point)) break;
        }
        if (driver_.IsFingerDown()) driver_.Up();
        driver_.Wait(0.05);
        return entered_;
    }

private:
    Vec2 Position() const { return {walker_.Object().Position().x, walker_.Object().Position().z}; }

    bool IsWithin(float reach) const {
        const Volume body{.center = walker_.Object().Position() + kUp * 0.5f, .radius = reach};
        return FirstTouch(body, Vec3(0), area_.WorldVolume()).has_value();
    }

    /// False when the walk is over: the walker has entered the area, or is stuck.
    bool Go(Vec2 point) {
        const float stride = walker_.RunSpeed * static_cast<float>(driver_.FrameSeconds());
        float nearest = glm::distance(Position(), point);
        for (double stuckFor = 0; stuckFor < 1.5; stuckFor += driver_.FrameSeconds()) {
            const bool inside = IsWithin(0.05f);
            entered_ = inside && !wasInside_;
            wasInside_ = inside;
            if (entered_) return false;

            const float distance = glm::distance(Position(), point);
            if (distance < std::max(0.2f, stride)) return true;
            if (distance < nearest - 0.05f) {
                nearest = distance;
                stuckFor = 0;
            }
            const bool atThreshold = IsWithin(0.5f + stride);
            Push((point - Position()) / distance);
            // The exit takes the walker away as soon as it is touched.
            if (!walker_.movementEnabled) {
                entered_ = atThreshold;
                return false;
            }
        }
        return false;
    }

    void Push(Vec2 way) {
        driver_.CloseAnyAd();
        if (!driver_.IsFingerDown()) driver_.Down(kThumb);
        const Screen& screen = Service<Screen>();
        driver_.Move(kThumb + way * Vec2(kPush, -kPush * screen.width / screen.height));
    }

    Driver& driver_;
    Game::CharMovement& walker_;
    Collider& area_;
    bool wasInside_ = true;
    bool entered_ = false;
};

/// Takes the plain way out of whatever stands between a visit's start and the joystick; answers whether there was any.
bool Dismiss(Driver& driver) {
    for (const char* name : {"adCloseButton", "chooseButton", "walkAroundButton", "declineSellCarButton"}) {
        const auto button = driver.Find(name);
        if (!button) continue;
        if (button->tappable) driver.Tap(driver.CentreOf(*button));
        return true;
    }
    return false;
}

void WaitForWalker(Driver& driver) {
    constexpr double kGlanceSeconds = 0.1;
    for (double waited = 0; waited < 20; waited += kGlanceSeconds) {
        if (!Dismiss(driver) && IsWalking()) return;
        driver.Wait(std::max(kGlanceSeconds, driver.FrameSeconds()));
    }
    throw std::runtime_error("the walker is not in the showroom");
}

}  // namespace

bool IsWalking() { return Game::GameManager::instance && Game::Hub().showroomCharReference->movementEnabled; }

void WalkTo(Driver& driver, const std::string& name, int index) {
    WaitForWalker(driver);

    Game::CharMovement& walker = *Game::Hub().showroomCharReference;
    std::vector<Ref<Collider>> areas;
    CollectAreas(*walker.Object().Parent(), name, areas);
    if (index < 0 || index >= std::ssize(areas)) throw std::runtime_error("no area is called " + name);
    if (!Walk(driver, walker, *areas[index]).Run()) throw std::runtime_error(name + " can't be reached");
}

void Stroll(Driver& driver, RandomSource& chance) {
    Game::CharMovement& walker = *Game::Hub().showroomCharReference;
    std::vector<Ref<Collider>> areas;
    CollectOpenAreas(*walker.Object().Parent(), areas);
    if (!areas.empty()) Walk(driver, walker, *areas[chance.Range(0, static_cast<int>(areas.size()))]).Run();
}

}  // namespace Playtest
