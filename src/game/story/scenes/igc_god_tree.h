#pragma once

#include "game/story/scenes/story_scene.h"

namespace karn {

/// She arrives at the god's tree, pale against white, and her colours come back.
///
/// The template is an empty object where she starts: the close-up is aimed at its position and looks along
/// its forward axis.
class IGCGodLevelStart : public LevelOpeningScene {
private:
    Routine TriggerRoutine() override;
};

/// She gives the light back: her crystal flies into the god's eye, and the screen fades to the last level.
///
/// The template is a volume at the top of the tree. It switches itself off at the start, so a trigger or exit
/// must switch it on by name. The god rises by 38, and the crystal flies to where his eyes were before that,
/// plus (0, 42, -89): his "igc_crystal" poses must bring the eye there.
class IGCGodShadowCrystal : public IGCBaseTrigger {
public:
    float _zoomInFOV = 42;

    void Describe(Fields& fields) override;

private:
    void OnStarted() override { object().SetActive(false); }
    Routine TriggerRoutine() override;

    bool _blendStart = false;  // the crystal is nearly there
};

}  // namespace karn
