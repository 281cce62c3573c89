#pragma once

#include <vector>

#include "engine/render/mesh_view.hpp"
#include "game/meta/diorama/diorama_level.hpp"

namespace Game {

/// Something that shows how far its level is built.
class DioramaLevelPropBase : public Component {
public:
    Ref<DioramaLevel> level;  ///< Left empty, it is the nearest one above.
    /// The build button went down, or came up.
    Signal<> onStartFilling, onStopFilling;

    /// From 0 to 1.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float fillAmount);
    DioramaLevel& Level();
    void TriggerFillingEvent(bool start) const { (start ? onStartFilling : onStopFilling).Emit(); }

    void OnCreate() override { OnFillAmountChanged(fillAmount_); }

protected:
    virtual void OnFillAmountChanged(float /*fillAmount*/) {}

private:
    float fillAmount_ = 0;
};

/// Meshes that are solid up to a height. A material's "_FillAmount" is a share of its own mesh; its "_PlanePosition"
/// rises through the level's box, for meshes that should share one height.
class DioramaLevelPropModel : public DioramaLevelPropBase {
public:
    std::vector<Ref<MeshView>> renderers;

protected:
    void OnFillAmountChanged(float fillAmount) override;
};

}  // namespace Game
