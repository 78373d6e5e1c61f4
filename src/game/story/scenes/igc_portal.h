#pragma once

#include "game/story/scenes/story_scene.h"

namespace karn {

/// After the lab's last dialog the world freezes and the portal takes her.
///
/// The template is an empty object anywhere in a level that has one ghost dialog. Particle systems on objects
/// tagged "gameParticle" stand still.
class IGCPortalIn : public IGCGhostTrigger {
private:
    void OnStarted() override;
    Routine TriggerRoutine() override;
};

/// She falls out of the portal into the ghost world, seen from the front.
///
/// The template is an empty object. The tile on which she starts is named "Floor4x4IGCPortalOut", and has a
/// `FloorFx` on or below it.
class IGCPortalOut : public LevelOpeningScene {
private:
    Routine TriggerRoutine() override;
};

}  // namespace karn
