#pragma once

#include <optional>

#include "engine/ui/label.hpp"
#include "game/prelude.hpp"

namespace Game {

/// The main menu's way into the time race. It announces a coming race, and shows the clock of a running one.
class UI_TimeRaceButton : public Component {
public:
    Ref<SceneObject> foreshadowPanel;
    Ref<Label> foreshadowText;
    Ref<SceneObject> timerPanel;
    Ref<Label> timerText;
    Ref<SceneObject> readyNotification;
    Ref<SceneObject> raceOverNotification;

    /// It shows from `foreshadowLevel` on, and foreshadows below `nextLevel`.
    void Init(int currentLevel, int foreshadowLevel, int nextLevel, bool showTimer);
    /// Shows the button again if the game's level calls for it, from the levels of the last `Init`. Does nothing while
    /// the race is switched off, or before the first `Init`: a race that is switched on in mid-game begins with the
    /// next launch.
    void TryShow();
    bool Foreshadowing() const { return foreshadowing_; }

    void ShowTimer(bool show) { timerPanel->SetActive(showTimer_ = show); }
    void SetTimer(std::string text) { timerText->SetText(std::move(text)); }
    void SetReadyNotification(bool active) { readyNotification->SetActive(active); }
    void SetRaceOverNotification(bool active) { raceOverNotification->SetActive(active); }

    void OnCreate() override { SetActive(false); }

private:
    int foreshadowLevel_ = 0;
    std::optional<int> nextLevel_;
    bool showTimer_ = false;
    bool foreshadowing_ = false;
};

}  // namespace Game
