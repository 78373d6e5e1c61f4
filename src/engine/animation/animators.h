#pragma once

#include <vector>

#include "engine/scene/ref.h"

namespace karn {

class Animator;
class PositionConstraint;
class Registry;

void RegisterAnimation(Registry& registry);

/// The frame's pass over the live animators, and then over the constraints that follow their joints.
class Animators {
public:
    void Add(Animator& animator);
    void Add(PositionConstraint& constraint);
    void Update();

private:
    static void Play(Animator& animator);

    std::vector<Ref<Animator>> _animators;
    std::vector<Ref<PositionConstraint>> _constraints;
};

}  // namespace karn
