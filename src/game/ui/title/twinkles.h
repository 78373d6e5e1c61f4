// Two small decorations that need nothing but their own object.
#pragma once

#include "engine/scene/behaviour.h"

namespace karn {

class Image;

/// A sparkle that grows and shrinks at random, in real time.
class UiDecoCrystalAnim : public Behaviour {
private:
    void OnEnabled() override;
    void OnDisabled() override;

    void DoAnimation();

    bool inited = true;  // false after having been hidden
};

/// Pulses an image's alpha between two values, by a step each frame.
class BlinkImage : public Behaviour {
public:
    Ref<Image> image;
    float speed = 1;
    float maxValue = 1;
    float minValue = 0.3f;

    void Describe(Fields& fields) override;

private:
    void Tick() override;

    int _mult = 1;
};

}  // namespace karn
