#pragma once

#include <vector>

#include "game/story/scenes/story_scene.h"

namespace karn {

class ElevatorFloorCollider;
class TreeBranchesController;

/// The god seizes the lab as a lift sets off. From then on the camera cannot be turned, and no lift gives
/// turning back, until `IGCGodShadowLabB` has run or the level is gone.
///
/// The template is a volume that dips into that lift's floor.
class IGCGodShadowLabA : public FaceCameraDirectionTrigger {
public:
    void OnVolumeEntered(Collider& col) override;

private:
    void OnStarted() override;
    void OnDisabled() override;
    void OnElevatorMoveStarted();
    Routine TriggerGodAnimation();

    Ref<ElevatorFloorCollider> elevator;
    bool _barredElevators = false;
};

/// Her swelling crystal drives the god off again.
///
/// The template holds a volume, an audio source, the altar and the trees that sink with him.
class IGCGodShadowLabB : public IGCBaseTrigger {
public:
    Ref<Object> alter;  // her mark, if she is to walk to one
    std::vector<Ref<TreeBranchesController>> trees;
    Ref<Object> _target;  // turned to the camera; the god when left out

    void Describe(Fields& fields) override;

private:
    void OnStarted() override;
    void SyncToCameraDirection();
    Routine TriggerRoutine() override;
};

}  // namespace karn
