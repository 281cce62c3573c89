// What holding the build button sets off.

#include "engine/core/time.hpp"
#include "game/meta/diorama/diorama_level_prop.hpp"
#include "game/meta/diorama/ui_diorama_panel.hpp"
#include "game/meta/runtime/meta_services.hpp"
#include "game/meta/runtime/packages.hpp"
#include "sdk/services/utility/tavrin_pool.hpp"

namespace Game {

// Looks at the manager's current diorama, not at the one on screen. `IsInitialized` is asked
// before `Manager()` is used.
bool UIDioramaPanel::CanAutoFill() const {
    return autoBuild_ && DioramaManager::IsInitialized() && Manager().Balance() > 0 &&
           !Manager().CurrentDiorama().IsCompleted();
}

void UIDioramaPanel::OnPressingBuildButton() {
    if (!buildButton->interactable) return;
    autoBuild_ = true;
    if (CanAutoFill()) SetFilling(CurrentDiorama().CurrentLevel(), true);
    MetaServices::PackageAnalyticsTriggered(PackageInfo_Diorama.Id);
    MetaServices::PackageAnalyticsSuggested(PackageInfo_Diorama.Id, false);
}

// Also called without a press, on a page turn or an empty balance. Without a current level it only
// clears the flag.
void UIDioramaPanel::OnReleasingBuildButton() {
    autoBuild_ = false;
    SetFilling(CurrentDiorama().CurrentLevel(), false);
}

void UIDioramaPanel::SetFilling(const Ref<DioramaLevel>& level, bool filling) {
    if (!level) return;
    for (const auto& prop : level->props) prop->TriggerFillingEvent(filling);
}

void UIDioramaPanel::OnBuildPointsChanged(int balance) {
    if (balance == 0) OnReleasingBuildButton();
    RefreshBuildButton();
}

void UIDioramaPanel::OnLevelChanged(Diorama& diorama, DioramaLevel& /*completed*/, DioramaLevel& /*next*/) {
    if (&diorama != &CurrentDiorama()) return;
    // Each level takes a press of its own.
    autoBuild_ = false;
    pointsToAdd_ = pointsToSend_ = 0;
}

// One pass a frame. Clearing `continue_` ends the loop only at the top of a pass, so a reward or a
// celebration under way is played out first.
Routine UIDioramaPanel::Build() {
    if (DioramaManager::HasUnclaimedReward()) co_await Manager().OfferUnclaimedReward();
    while (continue_) {
        if (CanAutoFill()) {
            // Held here, since the pour may complete this level and make another one current,
            // while the reward and the end of the filling belong to this one.
            const Ref<DioramaLevel> level = CurrentDiorama().CurrentLevel();
            Pour(*level);
            if (level->IsCompleted()) {
                SetFilling(level, false);
                Routine reward = Manager().GiveDioramaLevelReward(level);
                co_await std::move(reward);
            }
            // Asked only after a pour: `CanAutoFill` is false for a completed diorama, so the
            // celebration does not start again at the next frame.
            if (Manager().CurrentDiorama().IsCompleted()) {
                co_await Celebrate();
                if (ClosesByItself()) co_return;
            }
        }
        // A particle's target is fixed when it starts, so the page must not turn while one is
        // flying.
        const bool settled = particlesInFlight_.empty();
        navigationButtonsCanvasGroup->interactable = settled;
        const bool nothingToDo = Manager().Balance() == 0 || Manager().CurrentDiorama().IsCompleted();
        if (ClosesByItself() && nothingToDo && settled) co_return;
        co_await NextFrame();
    }
}

// A level of 100 points at 5 seconds gains 20 a second, or 0.4 in a frame of 0.02 s. The sum goes
// 0.4, 0.8, 1.2, so the third frame pays 1 and keeps 0.2. Particles add up meanwhile and leave
// only in a frame that pays.
void UIDioramaPanel::Pour(DioramaLevel& level) {
    pointsToAdd_ += level.BuildCost() / buildPointsFillDuration * Time::Delta();
    pointsToSend_ += maxBuildPointsParticles * Time::Delta();
    if (pointsToAdd_ < 1) return;

    const int points = RoundToInt(pointsToAdd_);
    // Rounding may pay ahead: 1.6 pays 2 and leaves -0.4, which later frames make up.
    pointsToAdd_ -= points;
    const int leftover = Manager().AddBuildPoints(points);
    pointsToAdd_ += leftover;
    if (pointsToSend_ >= 1 && level.buildPointsDestination) {
        const int particles = FloorToInt(pointsToSend_);
        pointsToSend_ -= particles;
        SendBuildPointsToDestination(particles, *level.buildPointsDestination);
    }
}

Routine UIDioramaPanel::Celebrate() {
    constexpr float kSecondsToAdmire = 1;
    Manager().OnDioramaCompleted(CurrentDiorama());
    autoBuild_ = false;
    Refresh(true);
    navigationButtonsCanvasGroup->interactable = false;
    closeButton->SetInteractable(false);

    co_await CurrentDiorama().PlayCompletedEffects(kSecondsToAdmire);
    // The page turns first, so that the unlocking plays on the next diorama. Only then does the
    // manager move on, and the second refresh redraws what depends on its state.
    if (Manager().HasMoreDioramas()) {
        NextDiorama();
        co_await CurrentDiorama().PlayUnlockedAnimation();
        Manager().AdvanceToNextDiorama();
        Refresh(false);
    }

    navigationButtonsCanvasGroup->interactable = true;
    closeButton->SetInteractable(true);
}

void UIDioramaPanel::SendBuildPointsToDestination(int count, const SceneObject& destination) {
    for (int i = 0; i < count; ++i) StartRoutine(SendBuildPointToDestination(destination.Position()));
}

Routine UIDioramaPanel::SendBuildPointToDestination(Vec3 destination) {
    SceneObject& holder = buildPointsSendRect->Object();
    const Ref<SceneObject> particle =
        Tavrin::TavrinPool::Spawn(Manager().BuildPoints().Particle(), holder, holder.Position(), holder.Rotation());
    if (!particle) co_return;
    particlesInFlight_.push_back(particle);
    particle->Get<Widget>()->SetSize(sendBuildPointsParticleSize);

    const Vec3 start = holder.ToLocal(buildPointsSendStart->Position());
    const Vec3 end(buildPointsSendRect->FromScreen(dioramaCamera->WorldToScreen(destination)), 0);
    const Vec3 way = Normalized(end - start);
    // At right angles to the way: (1, 0) gives (0, -1), and the sign of the random factor picks
    // the side. The side curve has to end at 0 for the particle to meet its target.
    const Vec3 swerve =
        Vec3(way.y, -way.x, 0) * scatter_.Range(sendBuildPointsSideOffsetRange.x, sendBuildPointsSideOffsetRange.y);
    for (float t = 0; t <= 1; t += Time::Delta() / sendBuildPointsDuration) {
        // `t * (2 - t)` starts fast and slows down: at half the time, 0.75 of the way is done.
        particle->SetLocalPosition(Lerp(start, end, t * (2 - t)) + swerve * sendBuildPointsSideOffsetCurve.Evaluate(t));
        particle->SetLocalScale(sendBuildPointsScaleCurve.Evaluate(t));
        co_await NextFrame();
    }

    // Taken off the list before the release, so that `OnDisable` cannot release it again.
    std::erase(particlesInFlight_, particle);
    Tavrin::TavrinPool::Release(particle);
}

void UIDioramaPanel::OnDisable() {
    // Their routines have just ended with the screen.
    for (const auto& particle : std::exchange(particlesInFlight_, {})) Tavrin::TavrinPool::Release(particle);
}

}  // namespace Game
