#include "game/ui/tutorials/tutorial_arrow_movement.hpp"

#include "engine/ui/widget.hpp"
#include "engine/ui/widget_tweens.hpp"

namespace Game {
namespace {

constexpr float kRise = 30;
constexpr float kRiseSeconds = 0.7f;
constexpr float kRecheckSeconds = 0.3f;

}  // namespace

void TutorialArrowMovement::OnCreate() { defaultYPos_ = Object().Get<Widget>()->AnchoredPosition().y; }

void TutorialArrowMovement::OnEnable() {
    LateStartIfNotPlaying();
    Invoke(&TutorialArrowMovement::LateStartIfNotPlaying, kRecheckSeconds);
}

void TutorialArrowMovement::LateStartIfNotPlaying() {
    if (arrowSequence_.IsPlaying()) return;
    arrowSequence_.Kill();
    // From the resting height, or an arrow stopped in mid-bob would climb a little with each new start.
    Widget& arrow = *Object().Get<Widget>();
    arrow.SetAnchoredY(defaultYPos_);
    arrowSequence_ = Tweens::MoveAnchoredY(arrow, defaultYPos_ + kRise, kRiseSeconds)
                         .WithEase(Ease::InSine)
                         .Looping(kForever, LoopMode::BackAndForth)
                         .Protected();
}

}  // namespace Game
