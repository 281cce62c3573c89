#pragma once

#include <string>
#include <vector>

#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"
#include "game/prelude.hpp"

namespace Engine {
class Label;
class MeshView;
class ParticleEmitter;
class WorldSprite;
}  // namespace Engine

namespace Game {

/// Paints the car to be won in one of the showroom's colours.
class ColorGate : public Component {
public:
    int colorIndex = 0;
    Ref<MeshView> colorPlane;
    Ref<ParticleEmitter> sprayParticle;

    void OnStart() override;
};

/// Gives the car to be won one of the showroom's coatings.
class CarCoatingGate : public Component {
public:
    int carCoatingIndex = 0;
    Ref<WorldSprite> colorSpriteRenderer;

    void OnStart() override;
};

/// Covers the steering wheel.
class CoatingGate : public Component {
public:
    int coatingIndex = 0;  ///< 0 is leather, 1 pink and 2 carbon.
    Ref<WorldSprite> gateSpriteRenderer;
    std::vector<Sprite> spriteList;  ///< One for each coating.
    Ref<Label> coatingText;
    std::string leatherLocalizationKey = "LEATHER_COATING";
    std::string pinkLocalizationKey = "PINK_COATING";
    std::string carbonLocalizationKey = "CARBON_COATING";

    void OnStart() override;
};

/// Scrolls the texture of the mesh on its object.
class ColorGateScript : public Component {
public:
    float speed = 0;  ///< Repeats a second.

    void OnStart() override;
    void OnPhysicsStep() override;

private:
    Ref<MeshView> view_;
};

}  // namespace Game
