#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "game/showroom/customization/customization_item.hpp"

namespace Game {

class CustomizationButton;
class CustomizationController;
class ShowroomCarEntity;

/// The panel of the car view. It offers three kinds of part, opens the row of one at a time, and takes the camera to
/// the wheel while rims are chosen.
class CustomizationUIController : public Component {
public:
    using Row = std::vector<Ref<CustomizationButton>>;

    Ref<SceneObject> selectionButtonPanel;  ///< The three kinds.
    Ref<Button> selectRimButton, selectSpoilerButton, selectWindowButton;
    Ref<SceneObject> customizationPanel;  ///< The rows and the way back.
    Ref<SceneObject> rimScrollRect, spoilerScrollRect, windowScrollRect;
    Row rimButtonList, spoilerButtonList, windowButtonList;
    Row giftButtons;  ///< Spoilers won in the chest room.
    Ref<Button> backButton;

    Ref<CustomizationController> customizationControllerReference;
    Ref<ShowroomCarEntity> carEntity;  ///< The car being worked on; empty once the view has been left.
    bool rimSelected = false;

    void InitializeUI(CustomizationController& controller);
    /// Brings every item button up to date with the player's purse and the car.
    void RebuildRows();
    /// Lets go of the car and the camera, and leaves the panel as the next car should find it.
    void Close();

    /// Adds the level tag and the car's model.
    void RecordCustomizationRelatedAnalytics(const std::string& initialString) const;

    void OnStart() override;

private:
    void InitializeRimButtons();
    void InitializeSpoilerButtons();
    void InitializeWindowButtons();
    void InitializeGiftButtons();
    void InitializeRow(CustomizationType type, const Row& row);

    void OnSelectRimButtonClicked();
    void OnSelectSpoilerButtonClicked();
    void OnSelectWindowButtonClicked();
    void OnBackButtonClicked();
    void AnnounceChoice(const char* eventName) const;
    void EnableRimScroll() { ShowRow(rimScrollRect); }
    void EnableSpoilerScroll() { ShowRow(spoilerScrollRect); }
    void EnableWindowScroll() { ShowRow(windowScrollRect); }
    /// With none, the three kinds are shown instead.
    void ShowRow(const Ref<SceneObject>& row);

    void ShowRimView();
    void ShowCarView();
};

}  // namespace Game
