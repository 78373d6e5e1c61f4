#pragma once

#include "engine/scene/behaviour.h"

namespace karn {

class Material;

/// Slides a material's glow mask half a unit when switched on, and back when switched off.
class ScrollableTexture : public Behaviour {
public:
    Vec2 direction{0, 1};
    float speed = 1;
    Ref<Material> scrollableMaterial;

    void Describe(Fields& fields) override;
    void SetEnabled(bool state, bool blend);

private:
    void OnCreated() override;
    void Tick() override;

    Vec2 _startOffset, _endOffset, _currentOffset;
    float _currentLength = 0;
    float _totalLength = 0.5f;
    bool _enabled = false;
    bool _update = false;  // a slide is running
    float _mult = 1;
};

}  // namespace karn
