#pragma once

#include <functional>
#include <vector>

#include "engine/animation/curve.hpp"
#include "engine/core/random.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/button.hpp"
#include "game/meta/diorama/diorama_manager.hpp"
#include "game/meta/diorama/ui_diorama_level_build_points.hpp"

namespace Game {

/// The diorama screen. It shows one diorama at a time, and pours the balance into the current level for as long as
/// the build button is held.
class UIDioramaPanel : public Component {
public:
    float buildPointsFillDuration = 5;     ///< Seconds of holding that build a whole level.
    int maxBuildPointsParticles = 50;      ///< A second.
    float sendBuildPointsDuration = 0.5f;  ///< Seconds that one flies.
    /// Both over a flight, from 0 to 1.
    Curve sendBuildPointsScaleCurve = Curve::Constant(1), sendBuildPointsSideOffsetCurve;
    Vec2 sendBuildPointsSideOffsetRange{-50, 50};
    Vec2 sendBuildPointsParticleSize{80, 80};
    float delayBeforeAutoClose = 1;  ///< Seconds, in `ProgressOnOpen` mode.

    Ref<Camera> dioramaCamera;
    Ref<WidgetGroup> buildButton;
    Ref<Picture> buildButtonBuildPointsIcon;
    Ref<Label> buildButtonBuildPointsAmountText;
    Ref<Button> closeButton;
    Ref<SceneObject> previousButton, nextButton;
    Ref<WidgetGroup> navigationButtonsCanvasGroup;
    /// Each has one child for every diorama, in the order in which the manager was given them.
    Ref<SceneObject> titleRoot, backgroundRoot;
    Ref<Widget> buildPointsPopupRoot;
    /// Builds a popup under that parent.
    std::function<UIDioramaLevelBuildPoints&(Widget&)> buildPointsPopupTemplate;
    Ref<Widget> buildPointsSendRect;  ///< Holds the particles in flight.
    Ref<SceneObject> buildPointsSendStart;

    /// Puts the titles and backgrounds into the configured order.
    void Initialize(const DioramaPositions& initialDioramaPositions, const DioramaPositions& dioramaPositions);
    /// Lasts until the screen should close.
    Routine Show();

    /// The one shown, which need not be the one being built.
    Diorama& CurrentDiorama() const { return *Manager().Dioramas().at(currentDioramaIndex_); }
    void PreviousDiorama() { TurnTo(currentDioramaIndex_ - 1); }
    void NextDiorama() { TurnTo(currentDioramaIndex_ + 1); }
    void Refresh(bool showBuildPoints);
    void RefreshBuildButton();
    void ShowBuildPointsPopups(bool show);

    bool CanAutoFill() const;
    void OnPressingBuildButton();
    void OnReleasingBuildButton();
    void OnCloseButtonClicked() { continue_ = false; }
    void SendBuildPointsToDestination(int count, const SceneObject& destination);

    void OnLateFrame() override { PlacePopups(); }
    void OnDisable() override;

private:
    static DioramaManager& Manager() { return *DioramaManager::Instance; }
    static bool ClosesByItself() { return Manager().Mode() == DioramaManager::DioramaMode::ProgressOnOpen; }

    void TurnTo(int index);
    void PlacePopups();
    void OnBuildPointsChanged(int balance);
    void OnLevelChanged(Diorama& diorama, DioramaLevel& completed, DioramaLevel& next);
    void SetFilling(const Ref<DioramaLevel>& level, bool filling);

    Routine Build();
    void Pour(DioramaLevel& level);
    Routine Celebrate();
    Routine SendBuildPointToDestination(Vec3 destination);

    int currentDioramaIndex_ = 0;
    float pointsToAdd_ = 0;   ///< Due to the level, but not yet a whole point.
    float pointsToSend_ = 0;  ///< Likewise, of particles.
    bool autoBuild_ = false;  ///< The build button is held.
    bool continue_ = false;
    std::vector<Ref<SceneObject>> particlesInFlight_;
    std::vector<Ref<UIDioramaLevelBuildPoints>> buildPointsPopups_;
    Tavrin::StringFast buildPointsTextString_;
    RandomSource scatter_;
};

}  // namespace Game
