#pragma once

#include "game/core/base_behavior.h"

namespace karn {

/// A volume on a machine or its platform that reports what it runs into on the layer "machineBlocker".
/// The machine decides whether that blocks it.
class MoveBlocker : public BaseBehavior {
public:
    using MoveBlockEvent = Event<Object&>;
    MoveBlockEvent blockTriggeredEvent;

private:
    void OnVolumeEntered(Collider& col) override;
};

}  // namespace karn
