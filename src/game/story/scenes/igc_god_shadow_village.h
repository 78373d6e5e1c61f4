#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "game/story/scenes/story_scene.h"

namespace karn {

class ElevatorFloorCollider;
class TreeBranchesController;

/// The god rises over the village and swings the world half round; a lift carries her away, and gives camera
/// turning back when it arrives.
///
/// The template is a volume centred on that lift's floor, which it dips into and holds back until then, with
/// the trees that he pulls. Level objects named "...OtherGodTreeWall..." hold more trees, each exactly three
/// levels down, and nothing else at that depth.
class IGCGodShadowVillage : public FaceCameraDirectionTrigger {
public:
    Curve easeCurve;  // of the swing
    // By the direction from which the camera looks.
    std::vector<Ref<TreeBranchesController>> frontTreePoles;
    std::vector<Ref<TreeBranchesController>> backTreePoles;
    std::vector<Ref<TreeBranchesController>> leftTreePoles;
    std::vector<Ref<TreeBranchesController>> rightTreePoles;

    void Describe(Fields& fields) override;
    void OnVolumeEntered(Collider& col) override;

private:
    void OnStarted() override;
    Routine TriggerGodAnimation();
    std::vector<Ref<TreeBranchesController>> PolesInView() const;

    Ref<ElevatorFloorCollider> _elevatorCollider;
    bool _used = false;
};

}  // namespace karn
