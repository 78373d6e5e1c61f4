#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace karn {

class ParticlesTrigger;

/// A statue that rises 9.2 out of the water once all its fires burn. The water's local height moves between
/// -0.5 and -2, and ends at -1. The fires are part of the same template.
class VillageStatueBonus : public Behaviour {
public:
    std::vector<Ref<ParticlesTrigger>> fires;
    Ref<Object> target;  // the statue
    Ref<Object> water;
    Curve animationCurve;  // of the rise

    void Describe(Fields& fields) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Init();
    void SetPosition();
    void Calm();
    Routine TriggerAnimation();

    Sequence tweener;  // the water's ebb after one fire
    size_t count = 0;
};

}  // namespace karn
