#pragma once

#include "game/core/base_behavior.h"

namespace karn {

class Elevator;
class ParticleSystem;

/// The call button at one of a lift's stops.
class ElevatorActivator : public BaseBehavior {
public:
    Ref<Elevator> elevator;
    Ref<ParticleSystem> buttonPS;  // optional

    void Describe(Fields& fields) override;
    void PlayPSAndMoveToTarget(int i);

private:
    void OnVolumeEntered(Collider& col) override;
};

}  // namespace karn
