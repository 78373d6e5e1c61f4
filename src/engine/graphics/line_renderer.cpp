/*
 * Works out the world points and the bounds of a ribbon, and names its fields for content.
 */
#include "engine/graphics/line_renderer.h"

#include "engine/content/fields.h"

namespace karn {

Bounds RibbonRenderer::bounds() const {
    const std::vector<Vec3> points = WorldPoints();
    // Starts at a real point, since a box begun at the origin would stretch to there.
    Bounds all{points.empty() ? object().position() : points.front(), kZero};
    // Half the width goes on all three axes, because the band turns with the camera.
    for (const Vec3 point : points) all = all.Joined({point, Vec3::All(width / 2)});
    return all;
}

void RibbonRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("width", width);
    fields("widthAlong", widthAlong);
    fields("colorAlong", colorAlong);
}

std::vector<Vec3> LineRenderer::WorldPoints() const {
    // A copy, so `points` stay in local space.
    std::vector<Vec3> world = points;
    if (!worldSpace) {
        for (Vec3& point : world) point = object().localToWorld().Point(point);
    }
    return world;
}

void LineRenderer::Describe(Fields& fields) {
    RibbonRenderer::Describe(fields);
    fields("points", points);
    fields("worldSpace", worldSpace);
}

}  // namespace karn
