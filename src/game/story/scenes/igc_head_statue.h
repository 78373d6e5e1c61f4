#pragma once

#include <string>
#include <vector>

#include "game/story/scenes/story_scene.h"

namespace karn {

/// The ground shakes and the head statues slide aside. She can walk throughout, but the camera neither turns
/// nor follows her for the rest of the level.
///
/// The template is a volume. The wide view is aimed at its position plus `distance`, mostly along its forward
/// axis. The level holds active objects named "HeadStatueFloorCollider" and "GhostVillage", each with a box
/// collider that is switched off until the statues have moved.
class IGCHeadStatue : public IGCBaseTrigger {
public:
    std::vector<std::string> targetNames;  // the statues
    Vec3 distance;                         // how far they move

    void Describe(Fields& fields) override;

private:
    void OnStarted() override;
    Routine TriggerRoutine() override;

    std::vector<Ref<Object>> targets;
};

}  // namespace karn
