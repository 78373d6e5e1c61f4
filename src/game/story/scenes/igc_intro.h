#pragma once

#include "game/story/scenes/story_scene.h"

namespace karn {

class ElevatorFloorCollider;

/// The game's opening: she rides a lift down, her crystal lights up, and the level's papers appear.
///
/// The template is a volume that dips into the floor of the lift on which she starts, and no other tile. The
/// camera looks along the object's forward axis, swung away from its right. She arrives with her local
/// rotation zero, and then walks 3 units ahead, so there must be floor there.
class IGCIntro : public IGCBaseTrigger {
public:
    void OnVolumeEntered(Collider& col) override;

private:
    Routine MoveElevator();
    Routine TriggerRoutine() override;

    Ref<ElevatorFloorCollider> _elevatorCollider;
};

}  // namespace karn
