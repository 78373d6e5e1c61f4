#pragma once

#include "game/core/base_behavior.h"

namespace karn {

/// Lets an object drift about within a small box.
class FloatAnimator : public BaseBehavior {
public:
    Ref<Object> moveXform;
    float moveBound = 0.2f;  // from its rest, along each axis
    float moveSpeed = 1;
    bool enableX = true;
    bool enableY = false;
    bool enableZ = true;

    void Describe(Fields& fields) override;
    void Init() override;

    virtual void Move();
    /// Eases back to its rest.
    virtual void StopMove();

private:
    void Tick() override { Move(); }

    Vec3 _defaultPos;
    Vec3 _drift;
    Vec3 _driftSign = kOne;
};

}  // namespace karn
