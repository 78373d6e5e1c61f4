#pragma once

#include "game/story/scenes/story_scene.h"

namespace karn {

class RotateMachine;

/// Introduces the turning machine: the camera closes in, and her crystal switches it on.
///
/// The template is a volume that dips into the machine's switch tile and no other machine's. She walks
/// halfway into it. The close-up looks mostly along the machine's right axis.
class IGCMachineZoomIn : public IGCBaseTrigger {
public:
    void OnVolumeEntered(Collider& col) override;

private:
    Routine TriggerRoutine() override;

    Ref<RotateMachine> _machine;
};

}  // namespace karn
