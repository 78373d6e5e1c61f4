#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace karn {

/// A component that takes part in the frame. Besides the hooks of `Component`, while it is live:
/// `OnStarted` once before its first tick, `PhysicsTick` before each step's contacts, `Tick` every frame
/// before the tweens, and `LateTick` after the animators.
class Behaviour : public Component {
public:
    virtual void OnStarted() {}
    /// The application went to the background (true) or came back (false).
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

    /// Runs `routine` up to its first wait. It stops when this object is deactivated or destroyed, and
    /// does not start on an inactive one.
    RoutineId StartRoutine(Routine routine);
    /// Stops the routine that `slot` names, if any, and starts this one in its place. The slot is filled
    /// before the first step, so the routine can stop or replace itself through it.
    void RestartRoutine(RoutineId& slot, Routine routine);

    /// Calls a member function after `seconds` of game time, unless this object is deactivated first.
    template <class Self>
    void Invoke(void (Self::*method)(), float seconds) {
        StartRoutine(CallAfter(Action{static_cast<Self*>(this), method}, seconds));
    }

protected:
    /// Subscribes one of this behaviour's member functions until it is next disabled. Call from `OnEnabled`.
    template <class Self, class Result, class... Args>
    void Listen(Event<Args...>& event, Result (Self::*method)(Args...)) {
        if (IsLive()) event.Subscribe(static_cast<Self*>(this), method, spell());
    }

private:
    friend class Behaviours;

    enum Pass : uint8_t { kPhysicsTick, kTick, kLateTick, kPassCount };

    // A behaviour that does not override one of these leaves that pass for good the first time round.
    virtual void PhysicsTick() { _skips[kPhysicsTick] = true; }
    virtual void Tick() { _skips[kTick] = true; }
    virtual void LateTick() { _skips[kLateTick] = true; }

    void OnLiveChanged() final;
    void OnObjectDeactivated() final;
    static Routine CallAfter(Action action, float seconds);

    std::array<bool, kPassCount> _skips{};
    bool _listed = false;
    bool _started = false;
    bool _ranRoutines = false;
};

/// The frame's passes over the behaviours, in the order in which they were first enabled.
class Behaviours {
public:
    void StartNew();
    void PhysicsTick() { Run(Behaviour::kPhysicsTick, &Behaviour::PhysicsTick); }
    void Tick() { Run(Behaviour::kTick, &Behaviour::Tick); }
    void LateTick() { Run(Behaviour::kLateTick, &Behaviour::LateTick); }

private:
    friend class Behaviour;

    void Run(Behaviour::Pass pass, void (Behaviour::*hook)());

    std::vector<Ref<Behaviour>> _unstarted;
    std::array<std::vector<Ref<Behaviour>>, Behaviour::kPassCount> _passes;
};

}  // namespace karn
