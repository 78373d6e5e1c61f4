#pragma once

#include "engine/scene/behaviour.h"

namespace karn {

class Animator;

/// Bunting: each active child swings about the string, which runs along x.
class AnimationVillageDecoString : public Behaviour {
private:
    void OnCreated() override;
};

/// A plant that leans slowly from side to side.
class DecoFxBreathe : public Behaviour {
private:
    void OnStarted() override;
};

/// Holds an animator still until `delay` seconds after the player walks in.
class AnimatorTrigger : public Behaviour {
public:
    Ref<Animator> animator;
    float delay = 1;

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnVolumeEntered(Collider& col) override;
};

/// Turns about the world's vertical.
class SimpleRotator : public Behaviour {
public:
    float speed = 10;  // degrees a second

    void Describe(Fields& fields) override;

private:
    void Tick() override;
};

}  // namespace karn
