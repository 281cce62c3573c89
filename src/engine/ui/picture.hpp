#pragma once

#include "engine/ui/widget.hpp"

namespace Engine {

/// Which way a partly filled picture grows.
enum class FillDirection { Right, Left, Up, Down, Clockwise, Anticlockwise };

/// Shows a sprite, which may be a camera's texture (`Sprite::Of`). One with a border is sliced in nine.
class Picture : public Placeable<Picture, Widget> {
public:
    Color color;  ///< Multiplies the sprite.
    float fillAmount = 1;
    FillDirection fillDirection = FillDirection::Right;  ///< The round ones start at twelve o'clock.
    bool keepAspect = false;     ///< Shows the whole sprite undistorted, centred in the rectangle.
    float borderScale = 1;       ///< Of a sliced sprite's corners, which also shrink where they would not fit.
    bool solid = false;          ///< Without a sprite, draws a plain rectangle rather than nothing.
    bool greyscale = false;      ///< Drains the colour from this picture and those below it in the tree.
    bool silhouette = false;     ///< Draws the sprite's shape in `color`.
    bool additive = false;       ///< Adds light, for glows and shines.
    bool masksChildren = false;  ///< Descendants show only where the sprite, stretched unsliced, is opaque.

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite);

    Picture& Tinted(Color tint) {
        color = tint;
        return *this;
    }
    Picture& Filled(FillDirection direction, float amount = 1) {
        fillDirection = direction;
        fillAmount = amount;
        return *this;
    }
    Picture& KeepingAspect() {
        keepAspect = true;
        return *this;
    }
    Picture& Masking() {
        masksChildren = true;
        return *this;
    }

    void Draw(DrawList& list, const WidgetContext& context) const override;
    void AdjustLook(WidgetContext& context) const override;
    bool HasPresence() const override;

protected:
    virtual const Sprite& ShownSprite() const { return sprite_; }

private:
    Rect ShownRect() const;

    Sprite sprite_;
};

}  // namespace Engine
