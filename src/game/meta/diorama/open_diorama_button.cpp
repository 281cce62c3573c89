/*
 * Opens the diorama screen from the menu, and is active only in `Free` mode while the manager is
 * available. It follows the manager's availability once that is initialized, whichever of the two
 * starts first.
 */
#include "game/meta/diorama/open_diorama_button.hpp"

#include "engine/ui/button.hpp"
#include "game/meta/diorama/diorama_manager.hpp"

namespace Game {

void OpenDioramaButton::OnCreate() { Object().Get<Button>()->OnClick(*this, &OpenDioramaButton::Show); }

void OpenDioramaButton::OnStart() {
    // `OnInitialized` has already been raised in this case, so waiting for it would leave the
    // button without its state.
    if (DioramaManager::IsInitialized()) return OnManagerInitialized();
    DioramaManager::OnInitialized.Connect(*this, &OpenDioramaButton::OnManagerInitialized);
}

void OpenDioramaButton::OnManagerInitialized() {
    DioramaManager::Instance->AvailabilityChanged.Connect(*this, &OpenDioramaButton::OnAvailabilityChanged);
    OnAvailabilityChanged(DioramaManager::Instance->IsAvailable());
}

void OpenDioramaButton::OnAvailabilityChanged(bool available) {
    SetActive(available && DioramaManager::Instance->Mode() == DioramaManager::DioramaMode::Free);
}

void OpenDioramaButton::OnEnteredMainMenu() {
    hasBuildPointsIndicator->SetActive(DioramaManager::Instance->Balance() > 0 || DioramaManager::HasUnclaimedReward());
}

void OpenDioramaButton::Show() {
    hasBuildPointsIndicator->SetActive(false);
    DioramaManager::Instance->StartRoutine(DioramaManager::Instance->Show());
}

}  // namespace Game
