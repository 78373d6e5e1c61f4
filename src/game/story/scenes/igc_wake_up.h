#pragma once

#include "game/story/scenes/story_scene.h"

namespace karn {

/// She wakes in the garden, and the crystal floats out of her hands.
///
/// The template holds an audio source. It stands where she lies: the close-up is aimed at its position and
/// looks along its forward axis.
class IGCWakeUp : public LevelOpeningScene {
private:
    Routine TriggerRoutine() override;
};

}  // namespace karn
