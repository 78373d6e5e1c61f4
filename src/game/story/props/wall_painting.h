#pragma once

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"

namespace karn {

class SpriteRenderer;

/// A volume that reveals a wall painting, by sliding its material's "_AlphaMap" or by recolouring it.
class TempWallpaintingTrigger : public Behaviour {
public:
    Ref<SpriteRenderer> _painting;
    Vec2 _target{-1, 0};          // the mask's offset when all shows
    float _speed = 0.2f;          // of the whole slide, each second
    bool _autoDirection = false;  // the painting's parent turns to the camera
    bool colorOnly = false;
    Color targetColor = kWhite;

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnVolumeEntered(Collider& col) override;
    void Tick() override;

    bool _startAnimation = false;
    Vec2 _offset;
    Vec2 _delta;
};

}  // namespace karn
