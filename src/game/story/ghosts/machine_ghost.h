#pragma once

#include "game/core/base_behavior.h"

namespace karn {

class Animator;

/// The small ghost on a machine that is switched on. It bobs, faces the camera, and leans into each turn.
/// The animator on its object has the flag "enabled" and the number "fly": 0 still, 1 left, 2 right.
class MachineGhost : public BaseBehavior {
public:
    float _floatDist = 0.07f;
    float _floatSpeed = 1;

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Init() override;

    bool GetEnabled() const;
    /// Does nothing while the object is inactive. With `randDelay` it comes on up to 0.8 s late.
    void SetEnabled(bool state, bool blend, bool randDelay);

private:
    void Tick() override;
    Routine EnableRoutine(bool state, bool randDelay);
    void Bob(bool up);
    void FaceCamera();
    void SetFlyDir(bool isLeft);
    void DisableFly();

    Ref<Animator> _anim;
    Vec3 _startPos;
    RoutineId _enableRoutine;
};

}  // namespace karn
