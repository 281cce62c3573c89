#pragma once

#include <string>
#include <vector>

#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "game/prelude.hpp"

namespace Game {

/// The multiplier wheel of a sale. It turns its object clockwise under a pointer at the top until it is read. Some
/// offers are hot: they have higher multipliers and a look of their own.
class WheelFortuneScript : public Component {
public:
    static constexpr int kSectorCount = 8;

    float TurningSpeed = 0;  ///< Degrees a second.
    // These three lists are in sector order.
    std::vector<Ref<Label>> multiplicationTexts;
    std::vector<Ref<SceneObject>> coloredSlices;  ///< Shown on the best sectors.
    std::vector<int> defaultAmounts;
    Ref<SceneObject> wheelParticle, buttonParticle;  ///< Shown on hot offers.
    Ref<Picture> wheelImage, buttonImage;
    Sprite defaultWheelSprite, hotWheelSprite, defaultButtonSprite, hotButtonSprite;
    Color defaultTextColor, bestTextColor;

    /// The pointer is over another sector, or that sector has a new multiplier.
    Signal<int> pointedAt;

    /// Fills the sectors for one offer. `spinnerVisibleCount` says which offer it is.
    void SpinnerUIActive(int spinnerVisibleCount);
    void ResetSpinning();
    /// Stops the wheel and answers the multiplier under the pointer.
    int FindIndex();

    /// The sector under the pointer when the wheel is turned by `angle` degrees anticlockwise.
    static int SectorAt(float angle);
    /// Where the middle of a sector lies on the unturned wheel, in degrees clockwise from the top.
    static float SectorBearing(int sector);

    void OnFrame() override;

private:
    void ShowLook(bool hot);
    void ShowAmounts();
    int AmountUnderPointer() const { return multiplicationAmounts_.at(SectorAt(angle_)); }

    bool isStartedTurning_ = false;
    float angle_ = 0;                         ///< From 0 down to -360.
    std::vector<int> multiplicationAmounts_;  ///< Of the offer on screen.
};

}  // namespace Game
