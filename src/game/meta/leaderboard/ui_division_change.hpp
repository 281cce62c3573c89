#pragma once

#include "engine/ui/button.hpp"
#include "game/prelude.hpp"

namespace Game {

class Leaderboard;

/// Played on a board when the player arrives from another. It is hidden if its play is cut short.
class ChangedLeaderboardAnimation : public Component {
public:
    virtual Routine Animate(Leaderboard& board) = 0;
};

/// A panel that announces the new division, and holds the leaderboard until its button is pressed.
class UIDivisionChange : public ChangedLeaderboardAnimation {
public:
    Ref<Button> validate;

    Routine Animate(Leaderboard& /*board*/) override {
        SetActive(true);
        while (!clicked_) co_await NextFrame();
        SetActive(false);
    }

    void OnCreate() override { validate->OnClick(*this, &UIDivisionChange::OnValidateClicked); }
    void OnEnable() override { clicked_ = false; }

private:
    void OnValidateClicked() { clicked_ = true; }

    bool clicked_ = false;
};

}  // namespace Game
