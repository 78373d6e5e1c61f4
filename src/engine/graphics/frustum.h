#pragma once

#include <array>

#include "engine/math/bounds.h"

namespace karn {

/// The part of space that a camera sees.
class Frustum {
public:
    /// `slope` is half the view's width and height at distance one.
    Frustum(Vec3 eye, Quat rotation, Vec2 slope, float nearClip, float farClip);

    bool Meets(const Bounds& bounds) const;

private:
    struct Plane {
        Vec3 inward;
        float offset;
    };

    std::array<Plane, 6> _planes;
};

}  // namespace karn
