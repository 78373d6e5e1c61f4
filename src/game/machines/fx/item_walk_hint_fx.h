#pragma once

#include "engine/scene/behaviour.h"

namespace karn {

/// Narrows a part of a machine or platform during a turn, if it is on: the sign that it is about to move.
class ItemWalkHintFx : public Behaviour {
public:
    Ref<Object> hintTarget;

    void Describe(Fields& fields) override;

    bool FindValidPlatform() const;
    bool FindValidMachine() const;
    /// Walk the player to the middle, if she stands near the edge.
    void CheckPlatformPlayer();
    void CheckMachinePlayer();

private:
    void OnEnabled() override;
    void PreCameraRotatingEvent();
    void PostMoveMachineEvent();
    void CenterPlayer();

    Vec3 turningTargetStartScale;  // zero until the first turn
};

}  // namespace karn
