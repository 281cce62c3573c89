#pragma once

#include "engine/ui/button.hpp"
#include "game/showroom/unlock_areas/fill_area.hpp"

namespace Game {

/// An area that asks for a video when it is full, or takes an ad ticket while the player has one.
class RewardedArea : public FillArea {
public:
    Ref<SceneObject> ticketIcon, videoIcon;
    bool ticketedArea = false;

    virtual void UpdateAreaPurchaseMethod();

    void OnStart() override;

protected:
    /// Answers whether a ticket has paid.
    bool PayWithTicket() const;
};

/// A rewarded area that a remote variable can make free. It then shows a button instead of filling.
class OptionallyFreeArea : public RewardedArea {
public:
    Ref<Button> unlockButton;  ///< Its own.
    bool unlockWithFill = true;
    bool interactionCompleted = false;  ///< Payment has been asked during this stay.

    void UpdateAreaPurchaseMethod() override;
    void UnlockButtonClicked();

    void OnStart() override;

protected:
    /// What the remote variable says.
    virtual bool CostsVideo() const = 0;
    virtual void RequestVideo() = 0;
    virtual void Grant() = 0;

private:
    bool Fills() const override { return unlockWithFill; }
    void OnEntered() override { unlockButton->SetActive(!unlockWithFill); }
    void OnFilled() override;
    void OnLeft() override;
};

/// Shows something newly unlocked with a bounce.
void PopIn(SceneObject& object);

}  // namespace Game
