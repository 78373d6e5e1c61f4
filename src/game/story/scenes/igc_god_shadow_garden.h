#pragma once

#include <vector>

#include "game/story/scenes/story_scene.h"

namespace karn {

class TreeBranchesController;

/// A first glimpse of the god behind the garden, gone after ten seconds or at a turn of the camera.
/// She keeps control.
///
/// The template is a volume, and any trees. The god stays at his own origin and is only turned to the camera:
/// his garden clips say where he shows.
class IGCGodShadowGarden : public FaceCameraDirectionTrigger {
public:
    std::vector<Ref<TreeBranchesController>> trees;

    void Describe(Fields& fields) override;
    void OnVolumeEntered(Collider& col) override;

private:
    void OnEnabled() override;
    void OnStarted() override;
    void OnCameraRotating();
    Routine TriggerGodAnimation();

    bool _used = false;
};

}  // namespace karn
