// Stand-ins for trying out a lift's look without a lift.
#pragma once

#include "engine/scene/behaviour.h"

namespace karn {

/// Plays a lift's pointer animations on request: each flag that is set is served once.
class TempElevator : public Behaviour {
public:
    Ref<Object> topPointer;
    Ref<Object> sideGroup;
    Ref<Object> sidePointers;
    bool enter = false;
    bool moveUp = false;
    bool reset = false;

    void Describe(Fields& fields) override;

    void PlayEnter();
    void PlayMoveUp();
    void PlayReset();

private:
    void Tick() override;
};

/// A button that vanishes when the player walks into it.
class TempButtonLevelActivator : public Behaviour {
private:
    void OnVolumeEntered(Collider& col) override;
};

}  // namespace karn
