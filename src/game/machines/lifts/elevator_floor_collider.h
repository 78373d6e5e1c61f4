#pragma once

#include "game/control/floor_collider.h"

namespace karn {

class Elevator;

/// A lift's tile. It sends the lift on when the player comes to rest wholly on it, once for each visit.
class ElevatorFloorCollider : public FloorCollider {
public:
    /// Raised by each `TriggerMove` that finds her in place, whether or not the lift then goes.
    Event<> OnMoveStarted;

    /// Returns the seconds of the move's first leg, or 0.
    float TriggerMove();
    /// While blocked, her stopping does not start the lift; a story scene will.
    void SetAutoTriggerBlocked(bool state) { _autoTriggerBlocked = state; }

    void OnPlayerEnter() override;
    void OnPlayerExit() override;

private:
    void OnEnabled() override;
    void AutoTriggerMove();
    Elevator& Lift() const;
    bool HoldsPlayerWholly() const;

    bool _triggerOk = true;
    bool _autoTriggerBlocked = false;
};

}  // namespace karn
