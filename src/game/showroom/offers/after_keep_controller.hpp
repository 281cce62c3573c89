#pragma once

#include <string>

#include "game/showroom/offers/after_keep_item_view.hpp"

namespace Game {

class ShowroomCarEntity;
class ShowroomController;

/// The paint choice that follows a keep: the car's own paint, another colour, or a coating that raises its price.
class AfterKeepController : public Component {
public:
    Ref<ShowroomController> showroomController;
    Ref<SceneObject> afterKeepPanel;
    Ref<AfterKeepItemView> colorView1, colorView2, textureView;

    Ref<ShowroomCarEntity> currentEntity;
    int selectedColorIndex = -1;  ///< The paint id that the car came with.
    float carPrice = 0;           ///< When the choice opened.

    /// Opens the choice for the car of that entry of the owned-car list.
    void Initialize(const std::string& carData);
    void PreviewOnCar(const AfterKeepItemView& view) const;
    void SaveColorOptionOnCar(int colorIndex) const;
    void HideUI() const;
    void SetViewsDefaultSize() const;

private:
    TextureSpritePair CoatingOf(int paintId) const;
    void OfferOwnPaint() const;
    void OfferAnotherColor(float plainPrice) const;
    void OfferCoating(float coatedPrice) const;
};

}  // namespace Game
