// What the screen shows.

#include "game/meta/diorama/ui_diorama_panel.hpp"

namespace Game {
namespace {

// `from` says which child belongs to which diorama now, `to` where it should stand. The children
// are looked up before any is moved, as a move shifts the indices of others. From A0 B1 C2 to C0
// A1 B2, `ordered` is C, A, B. Both must hold the same dioramas, and `to` must use each index from
// 0 once, or a slot stays null.
void Reorder(SceneObject& root, const DioramaPositions& from, const DioramaPositions& to) {
    std::vector<SceneObject*> ordered(to.size());
    for (const auto& [diorama, index] : from) ordered.at(to.at(diorama)) = &root.Child(index);
    for (int i = 0; i < std::ssize(ordered); ++i) ordered[i]->SetSiblingIndex(i);
}

void ShowOnlyChild(SceneObject& root, int index) {
    for (int i = 0; i < root.ChildCount(); ++i) root.Child(i).SetActive(i == index);
}

}  // namespace

// Call it once: a second call would take the children, already moved, for ones in their initial
// order, and connect the handlers again.
void UIDioramaPanel::Initialize(const DioramaPositions& initialDioramaPositions,
                                const DioramaPositions& dioramaPositions) {
    Manager().BuildPointsChanged.Connect(*this, &UIDioramaPanel::OnBuildPointsChanged);
    Diorama::CurrentLevelChanged.Connect(*this, &UIDioramaPanel::OnLevelChanged);
    Reorder(*backgroundRoot, initialDioramaPositions, dioramaPositions);
    Reorder(*titleRoot, initialDioramaPositions, dioramaPositions);
    // With none shown, opening the screen wakes only the diorama that it opens on.
    for (const auto& diorama : Manager().Dioramas()) diorama->SetActive(false);
}

Routine UIDioramaPanel::Show() {
    const auto& dioramas = Manager().Dioramas();
    TurnTo(static_cast<int>(std::ranges::find(dioramas, Ref<Diorama>(Manager().CurrentDiorama())) - dioramas.begin()));
    // Set before `Build` starts, which loops only while this holds.
    continue_ = true;
    navigationButtonsCanvasGroup->interactable = true;

    const RoutineHandle building = StartRoutine(Build());
    co_await building;

    navigationButtonsCanvasGroup->interactable = false;
    if (ClosesByItself()) co_await WaitSeconds(delayBeforeAutoClose);
}

// An index outside the list is ignored, so the callers may step past either end.
void UIDioramaPanel::TurnTo(int index) {
    if (index < 0 || index >= std::ssize(Manager().Dioramas())) return;
    // A second finger may turn the page while the first is building.
    OnReleasingBuildButton();
    // Changed only after the release, which ends the filling on the diorama that was shown until
    // now.
    currentDioramaIndex_ = index;
    Refresh(true);
}

void UIDioramaPanel::Refresh(bool showBuildPoints) {
    const auto& dioramas = Manager().Dioramas();
    for (const auto& diorama : dioramas) diorama->SetActive(diorama.Get() == &CurrentDiorama());
    RefreshBuildButton();
    previousButton->SetActive(currentDioramaIndex_ > 0);
    nextButton->SetActive(currentDioramaIndex_ + 1 < std::ssize(dioramas));
    ShowOnlyChild(*titleRoot, currentDioramaIndex_);
    ShowOnlyChild(*backgroundRoot, currentDioramaIndex_);

    buildPointsPopupRoot->Object().DestroyChildren();
    // Emptied along with the widgets, as `PlacePopups` goes through this list at each late frame.
    buildPointsPopups_.clear();
    for (const auto& level : CurrentDiorama().Levels()) {
        buildPointsPopups_.emplace_back(buildPointsPopupTemplate(*buildPointsPopupRoot))->SetLevel(level);
    }
    ShowBuildPointsPopups(showBuildPoints && !CurrentDiorama().IsLocked());
}

void UIDioramaPanel::RefreshBuildButton() {
    const Diorama& shown = CurrentDiorama();
    const int balance = Manager().Balance();
    buildButton->interactable = balance > 0 && !shown.IsLocked() && !shown.IsCompleted();
    buildButtonBuildPointsIcon->SetSprite(Manager().BuildPoints().Icon());
    buildButtonBuildPointsAmountText->SetText(buildPointsTextString_.Clear().Append("x").Append(balance).ToString());

    // Exactly one of the two buttons is active. With 5 points left and the shown diorama
    // completed, closing is offered only if no more dioramas remain; otherwise the build button
    // stays, but disabled.
    const bool mayClose = !ClosesByItself() && (balance == 0 || (shown.IsCompleted() && !Manager().HasMoreDioramas()));
    closeButton->SetActive(mayClose);
    buildButton->SetActive(!mayClose);
}

void UIDioramaPanel::ShowBuildPointsPopups(bool show) {
    for (const auto& popup : buildPointsPopups_) popup->SetActive(show);
}

// A popup is moved before it is activated, so it does not appear at an old place. When the diorama
// on screen is not the one being built, no popup matches and all are hidden.
void UIDioramaPanel::PlacePopups() {
    const Ref<DioramaLevel> beingBuilt = Manager().CurrentDiorama().CurrentLevel();
    for (const auto& popup : buildPointsPopups_) {
        const Vec3 place = popup->Level()->buildPointsPopupPosition->Position();
        popup->Object().Get<Widget>()->SetScreenPosition(dioramaCamera->WorldToScreen(place));
        popup->SetActive(popup->Level() == beingBuilt);
    }
}

}  // namespace Game
