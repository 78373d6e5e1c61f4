#pragma once

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"

namespace karn {

class Elevator;

/// A winding gear that turns about its x axis. It answers the messages "DoMove" and "DoStop".
class LiftGear : public Behaviour {
public:
    Ref<Object> _line;
    Ref<Object> _gear;

    void Describe(Fields& fields) override;
    bool Receive(const Message& message) override;

    /// Neither does anything while the gear is hidden.
    void DoMove();
    virtual void DoStop();
};

/// The gear above a mine lift. It turns while the lift moves, and its second material dims when it stops.
class ElevatorMineTopFx : public LiftGear {
public:
    Ref<Elevator> elevator;
    Color _stopColor{0.2f, 0.2f, 0.2f, 1};

    void Describe(Fields& fields) override;
    void DoStop() override;

private:
    void OnEnabled() override;
};

/// A gear that content starts and stops itself.
class tempElevatorLift : public LiftGear {
public:
    Ref<Elevator> _elevator;
    float targetY = 0;

    void Describe(Fields& fields) override;
};

}  // namespace karn
