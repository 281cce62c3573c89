/*
 * Plays a repeating pulse on the arrows. OnFrame adds up time and, at each WaitTime, starts one
 * Pulse routine per arrow; Pulse waits that arrow's delay and runs Approach twice, out and back.
 * The resting scale and transparent colour come from the first arrow in OnStart and serve all
 * three.
 */
#include "game/showroom/garage_value/exit_arrows_script.hpp"

#include "engine/core/time.hpp"

namespace Game {
namespace {

constexpr std::array<float, 3> kDelays{0, 0.05f, 0.1f};
constexpr std::array<float, 3> kStretches{2, 3, 5};

}  // namespace

void ExitArrowsScript::OnStart() {
    for (std::size_t i = 0; i < Arrows.size(); ++i) arrowRenderers_[i] = Arrows[i]->Get<MeshView>();
    defaultColor_ = arrowRenderers_[0]->material->color.WithAlpha(0);
    defaultScale_ = Arrows[0]->LocalScale();
}

void ExitArrowsScript::OnFrame() {
    if ((waitTimeCounter_ += Time::Delta()) < WaitTime) return;
    waitTimeCounter_ = 0;
    for (int i = 0; i < std::ssize(Arrows); ++i) StartRoutine(Pulse(i));
}

Routine ExitArrowsScript::Pulse(int index) {
    // The last arrow finishes after about 0.1 + 0.2 + 0.2 = 0.5 seconds, within the default
    // WaitTime of 0.7, so pulses don't overlap on one arrow.
    co_await WaitSeconds(kDelays[index]);
    // From the resting scale, since the hall may have closed in the middle of the last pulse.
    const Vec3 stretched = defaultScale_ * Vec3(1, 1, kStretches[index]);
    const Color solid = defaultColor_.WithAlpha(1);
    co_await Approach(index, stretched, solid);
    co_await Approach(index, defaultScale_, defaultColor_);
    // Approach stops at a share below 1, so the colour is set outright to end fully transparent.
    arrowRenderers_[index]->OwnMaterial().color = defaultColor_;
}

Routine ExitArrowsScript::Approach(int index, Vec3 scale, Color color) {
    constexpr float kSeconds = 0.2f;
    for (float elapsed = 0; elapsed < kSeconds;) {
        const float share = elapsed / kSeconds;
        // Starts from the current scale, not a fixed one, so the steps compound: shares of 0.25
        // and 0.5 together cover 0.625 of the way.
        Arrows[index]->SetLocalScale(Lerp(Arrows[index]->LocalScale(), scale, share));
        Color& shown = arrowRenderers_[index]->OwnMaterial().color;
        shown = Lerp(shown, color, share);
        elapsed += Time::Delta();
        co_await NextFrame();
    }
}

}  // namespace Game
