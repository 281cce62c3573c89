#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "game/showroom/cars/showroom_car_data.hpp"

namespace Game {

class AfterKeepController;

enum class ItemType { Color, Texture };

/// A coating and its icon.
struct TextureSpritePair {
    TexturePtr texture;
    Sprite sprite;
};

/// Marks an option of the paint choice.
class AfterKeepItem : public Component {};

/// One option of the paint choice: a press on it tries the paint on the car, and its button takes it.
class AfterKeepItemView : public Component {
public:
    Ref<AfterKeepController> afterKeepController;
    Ref<Picture> colorOptionImage;
    Sprite colorSprite;  ///< White, for the image to tint.
    Ref<Label> priceText;
    Ref<Button> previewButton, chooseButton;
    Ref<SceneObject> selectedBorder;
    bool isRewarded = false;  ///< It costs a video or a ticket; only then are the two badges needed.
    Ref<SceneObject> rewardedChooseItems, ticketChooseItems;

    ItemType itemType = ItemType::Color;
    int assignedColorID = kNoPaint;  ///< The paint id that it saves.
    Color assignedColor;
    TexturePtr assignedTexture;
    Sprite assignedTextureSprite;
    float defaultCarPrice = 0;
    float multipliedCarPrice = 0;

    /// `carPrice` is what the car is worth in this colour.
    void SetUpColor(int paintId, Color color, float carPrice);
    /// The prices are what the car is worth now, and with this coating.
    void SetUpCoating(int paintId, const TextureSpritePair& coating, float carPrice, float coatedPrice);
    void SetViewAsSelected();
    void SetHighlighted(bool highlighted);

    void OnStart() override;

private:
    void ShowCost();
    void Preview();
    void Choose();
    void Succeed();
};

}  // namespace Game
