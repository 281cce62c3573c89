/*
 * Builds the console's three lists of debug entries, each a group, a name and a field or action.
 * The helpers at the top turn a variable, an object's visibility or a sky colour into a getter and
 * a setter. These look their target up at each use and not while the list is built, so the entries
 * keep working when a level brings another runner or sky, and the lists can be built before there
 * is a runner.
 */
#include "engine/core/runtime.hpp"
#include "engine/core/screen_turner.hpp"
#include "engine/debug/debug_bindings.hpp"
#include "engine/render/environment.hpp"
#include "game/core/ads/ad_manager.hpp"
#include "game/core/console/tavrin_console_controller.hpp"
#include "game/core/economy/economy_manager.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/runner/player_controller.hpp"

namespace Game {
namespace {

/// A field over the variable that `locate` answers with at each use.
template <class Locate, class T = std::remove_reference_t<std::invoke_result_t<Locate>>>
DebuggableField<T> Variable(Locate locate, std::type_identity_t<T> min = {}, std::type_identity_t<T> max = {}) {
    // Both closures hold their own copy of locate, which must return a reference for the
    // assignment to reach the variable.
    return {locate, [locate](T value) { locate() = value; }, min, max};
}

template <class Locate>
DebuggableField<bool> Visibility(Locate locate) {
    return {[locate] { return locate()->IsActiveSelf(); }, [locate](bool shown) { locate()->SetActive(shown); }};
}

// Keeps only the pointer to the name, so property must outlive the field; string literals do.
DebuggableField<Color> SkyColor(const char* property) {
    return {[property] { return Environment::Current().sky->GetColor(property); },
            [property](Color color) { Environment::Current().sky->SetColor(property, color); }};
}

DebuggableAction TurnTo(Orientation orientation) {
    return [orientation] { Service<ScreenTurner>().TurnTo(orientation, Service<Screen>()); };
}

void Add100M() { Hub().economyManager->SetGlobalMoney(Hub().economyManager->GlobalMoney() + 100'000'000); }

}  // namespace

// Return types such as float& are spelled out because a lambda would otherwise return a copy, and
// Variable would have nothing to write to.
TavrinConsoleController::Bindings TavrinConsoleController::ViewBindings() {
    return {
        {"Screen Orientation", "GoPortrait", TurnTo(Orientation::Portrait)},
        {"Screen Orientation", "GoLandScape", TurnTo(Orientation::Landscape)},
        {"UI Visibility", "UIAlpha", Variable([this]() -> float& { return uiCanvasGroup->alpha; }, 0, 1)},
        {"Time Scale", "TimeScale", DebuggableField<float>{Time::Scale, Time::SetScale, 0, 2}},
        {"Sky", "ResetToDefaultColor", [this] { ResetToDefaultColor(); }},
        {"Sky/Skybox", "SkyboxTopColor", SkyColor("_TopColor")},
        {"Sky/Skybox", "SkyboxMidColor", SkyColor("_MiddleColor")},
        {"Sky/Skybox", "SkyboxBottomColor", SkyColor("_BottomColor")},
        {"Sky/Fog", "FogColor", Variable([]() -> Color& { return Environment::Current().fogColor; })},
        {"Sky/Couds", "CloudsEnabled", Visibility([this] { return clouds; })},
    };
}

TavrinConsoleController::Bindings TavrinConsoleController::RunnerBindings() {
    const auto camera = [this](int axis, float min, float max) {
        // Reads one coordinate from the runner's camera but writes through MoveCamera, which also
        // turns the camera to the wheel and keeps the pose for later runners.
        return DebuggableField<float>{[=, this] { return Camera().LocalPosition()[axis]; },
                                      [=, this](float coordinate) { MoveCamera(axis, coordinate); }, min, max};
    };
    // live names the speed in the runner, and selected points to the console's copy of it. The
    // field shows the first and sets the second.
    const auto speed = [this](float RoadRider::*live, float* selected, float min, float max) {
        const auto set = [=, this](float value) {
            *selected = value;
            // Copies all three stored speeds to the runner, so the new value must be stored first:
            // 12 for MovementSpeed goes into selectedPlayerSpeed_ and from there to the runner.
            ApplySpeeds();
        };
        return DebuggableField<float>{[=, this] { return (*playerControllerReference_).*live; }, set, min, max};
    };
    // Gives back an action without running it; using the entry later calls GatePassed with that
    // worth.
    const auto gain = [this](float worth) { return [=, this] { playerControllerReference_->GatePassed(worth); }; };
    return {
        {"Camera/Camera X", "xPosition", camera(0, -20, 20), 0},
        {"Camera/Camera Y", "yPosition", camera(1, -20, 20), 0},
        {"Camera/Camera Z", "zPosition", camera(2, -10, -3), 0},
        {"Camera/Position/Reset", "ResetCamera", [this] { ResetCamera(); }},
        {"Player", "MovementSpeed", speed(&RoadRider::movementSpeed, &selectedPlayerSpeed_, 5, 15)},
        {"Player", "HorizontalSpeed", speed(&RoadRider::sideMovementSpeed, &selectedSideMovementSpeed_, 100, 300)},
        {"Player", "WheelRotationSensitivity", speed(&RoadRider::rotateSpeed, &selectedRotationSpeed_, 1, 10)},
        // Despite its name, on shows the tag.
        {"Player/PriceTag", "DisablePriceTag",
         Visibility([this] { return playerControllerReference_->priceTagObject; }), 0},
        {"Steering Value", "ValueAdd_5K", gain(5'000)},
        {"Steering Value", "ValueAdd_10K", gain(10'000)},
        {"Steering Value", "ValueAdd_50K", gain(50'000)},
        {"Steering Value", "ValueAdd_100K", gain(100'000)},
    };
}

// The banner has a setter of its own, which hides or shows it at once, while the other switches
// only change a flag. The level fields likewise only store a number, counted from 1, until the
// load action beside them uses it.
TavrinConsoleController::Bindings TavrinConsoleController::GameBindings() {
    return {
        {"Ads", "InstantReward", Variable([]() -> bool& { return Hub().adManager->instantReward; })},
        {"Ads", "DisableBanner",
         DebuggableField<bool>{[] { return Hub().adManager->bannerDisabled; }, SetBannerDisabled}},
        {"Ads", "DisableInter", Variable([]() -> bool& { return Hub().adManager->interDisabled; })},
        {"Economy", "Add100M", DebuggableAction(Add100M)},
        {"Level", "SelectLevel", Variable([this]() -> int& { return selectedLevel_; }, 1, 75)},
        {"Level", "LoadSelectedLevel", [this] { LoadSelectedLevel(); }},
        {"Level", "SelectBonusLevel", Variable([this]() -> int& { return selectedBonusLevel_; }, 1, 6)},
        {"Level", "LoadSelectedBonusLevel", [this] { LoadSelectedBonusLevel(); }},
        {"Clear Game Data", "ClearGameData", [this] { ClearGameData(); }},
    };
}

}  // namespace Game
