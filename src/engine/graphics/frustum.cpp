/*
 * Holds a camera's view as six planes that face inward and tests boxes against them.
 */
#include "engine/graphics/frustum.h"

namespace karn {

Frustum::Frustum(Vec3 eye, Quat rotation, Vec2 slope, float nearClip, float farClip)
    : _planes{{{{1, 0, slope.x}, 0},
               {{-1, 0, slope.x}, 0},
               {{0, 1, slope.y}, 0},
               {{0, -1, slope.y}, 0},
               {kForward, -nearClip},
               {-kForward, farClip}}} {
    // The planes start out in camera space, so they are turned first and then moved to the eye.
    for (Plane& plane : _planes) {
        plane.inward = rotation * plane.inward;
        plane.offset -= Dot(plane.inward, eye);
    }
}

bool Frustum::Meets(const Bounds& bounds) const {
    return std::all_of(_planes.begin(), _planes.end(), [&](const Plane& plane) {
        // Measures the box's innermost corner; below zero, the whole box is outside this plane.
        return Dot(plane.inward, bounds.center) + Dot(Abs(plane.inward), bounds.extents) + plane.offset >= 0;
    });
}

}  // namespace karn
