#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/routine.hpp"
#include "engine/core/math.hpp"
#include "engine/core/method_key.hpp"
#include "engine/core/owner.hpp"

namespace Engine {

class SceneObject;

/// The other side of a contact. Valid during the callback.
struct Contact {
    SceneObject& other;
    Vec3 point{0};
    Vec3 normal{0};
};

/// A piece of behaviour on a scene object, which owns it. Add one with `SceneObject::Add`, then wire its fields.
/// An exception from any callback is logged and ends only that callback.
class Component : public Owner {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    SceneObject& Object() const { return *object_; }
    /// Shows or hides the whole object.
    void SetActive(bool active) const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`: created, enabled and on an active object.
    bool IsRunning() const { return running_; }
    /// Removes this component at the end of the frame.
    void Destroy();

    /// Lower goes first in `OnStart` and in each stage of a frame; equals go in the order of their adding.
    int order = 0;

    /// Runs the routine to its first wait. It ends with this component, or when the object is deactivated; on an
    /// inactive object it is not started.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls the method after that much scaled time, even if the object is inactive by then.
    template <class T, class Result>
    void Invoke(Result (T::*method)(), float seconds) {
        InvokeRepeating(method, seconds, 0);
    }
    template <class T, class Result>
    void InvokeRepeating(Result (T::*method)(), float firstSeconds, float periodSeconds) {
        Schedule(
            MethodKey(method), [this, method] { (static_cast<T*>(this)->*method)(); }, firstSeconds, periodSeconds);
    }
    template <class T, class Result>
    void CancelInvoke(Result (T::*method)()) {
        Unschedule(MethodKey(method));
    }
    template <class T, class Result>
    bool IsInvoking(Result (T::*method)()) const {
        return IsScheduled(MethodKey(method));
    }
    void CancelAllInvokes();

    /// Once its fields are wired and its object is first active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Before its first frame.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnTriggerEnter(const Contact&) {}
    virtual void OnTriggerStay(const Contact&) {}
    virtual void OnTriggerExit(const Contact&) {}
    virtual void OnCollisionEnter(const Contact&) {}
    virtual void OnCollisionExit(const Contact&) {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    /// Its object was moved under another parent. Sent whether or not it has been created.
    virtual void OnParentChanged(bool /*keptWorldPose*/) {}
    /// Like `OnQuit`, sent to created components on active objects.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    virtual void OnDisable() {}
    /// Only if it was created.
    virtual void OnDestroy() {}

private:
    friend class Scene;
    friend class SceneObject;
    friend class Timers;

    enum class Life : std::uint8_t { Added, Wired, Created, Ended };

    /// Sends the callbacks that the object's activity and the enabled flag now call for.
    void Refresh();
    void End();
    void Schedule(MethodKey key, std::function<void()> call, float seconds, float period);
    void Unschedule(MethodKey key);
    bool IsScheduled(MethodKey key) const;

    SceneObject* object_ = nullptr;
    std::vector<RoutineHandle> routines_;
    std::uint64_t serial_ = 0;
    Life life_ = Life::Added;
    bool enabled_ = true;
    bool running_ = false;
    bool started_ = false;
    // Most components are only drawn; the frame loop skips the callbacks that their class doesn't have.
    bool hasStart_ = false;
    bool hasPhysicsStep_ = false;
    bool hasFrame_ = false;
    bool hasLateFrame_ = false;
};

}  // namespace Engine
