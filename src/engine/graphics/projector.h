#pragma once

#include "engine/graphics/material.h"
#include "engine/graphics/tracked.h"

namespace karn {

/// Throws the "_ShadowTex" of a `Shadow` material, in its "_Color", onto whatever lies along its object's
/// forward axis. One shows at a time: the last that became live.
class Projector : public Tracked<Projector> {
public:
    Ref<Material> material;
    float fieldOfView = 60;
    float aspect = 1;
    float farClip = 100;

    void Describe(Fields& fields) override;
};

}  // namespace karn
