#pragma once

#include "engine/physics/collider.hpp"
#include "engine/ui/picture.hpp"
#include "game/prelude.hpp"

namespace Game {

/// A place on the floor whose ring fills while the walker stands in its trigger, which is on the same object.
/// It completes once a stay.
class FillArea : public Component {
public:
    Ref<Picture> fillImage;
    float fillTime = 1;  ///< Seconds.
    float filltimeSpent = 0;
    bool timerStarted = false;  ///< The walker stands inside.

    void OnTriggerEnter(const Contact& contact) override;
    void OnTriggerExit(const Contact& contact) override;
    void OnFrame() override;
    void OnDisable() override { EndStay(); }

protected:
    void EndStay();

    virtual bool Fills() const { return true; }
    virtual void OnEntered() {}
    virtual void OnFilled() {}
    virtual void OnLeft() {}

private:
    Ref<Collider> visitor_;
};

}  // namespace Game
