/*
 * Finds the box on screen round an object by projecting every vertex of the live models below it,
 * each part posed by its joint.
 */
#include "drive/on_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"

namespace karn {

std::optional<Area> OnScreen(Object& object, const Camera& camera) {
    std::vector<ModelRenderer::Part> parts;
    for (const Ref<ModelRenderer>& model : object.GetAllBelow<ModelRenderer>()) {
        if (model->IsLive()) model->ListParts(parts);
    }
    if (parts.empty()) return std::nullopt;
    // Starts inside out, so that the first vertex sets all four sides.
    Area area{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (const ModelRenderer::Part& part : parts) {
        const Affine pose = part.joint->localToWorld();
        for (const Vertex& vertex : part.mesh->geometry().vertices) {
            const Vec3 at = camera.WorldToViewport(pose.Point(vertex.position));
            // One vertex level with the camera or behind it has no place on screen and voids the
            // whole box.
            if (at.z <= 0) return std::nullopt;
            area.min = {std::min(area.min.x, at.x), std::min(area.min.y, at.y)};
            area.max = {std::max(area.max.x, at.x), std::max(area.max.y, at.y)};
        }
    }
    return area;
}

}  // namespace karn
