/*
 * Joins geometry under affine poses and fills a mesh asset from its record. LoadValue builds and
 * measures first and sets the complete mark last, so a mesh that reaches itself while loading
 * still reads as unfinished.
 */
#include "engine/graphics/mesh.h"

#include "engine/content/fields.h"
#include "engine/graphics/mesh_recipe.h"

namespace karn {

void Geometry::Append(const Geometry& other, const Affine& pose) {
    // Cross products of the axes keep normals upright to their faces under uneven scale. They flip
    // sign in a mirror, which the negation below undoes.
    const Affine forNormals{Cross(pose.y, pose.z), Cross(pose.z, pose.x), Cross(pose.x, pose.y), kZero};
    const bool mirrored = Dot(forNormals.x, pose.x) < 0;
    const auto first = static_cast<uint32_t>(vertices.size());
    for (Vertex vertex : other.vertices) {
        vertex.position = pose.Point(vertex.position);
        vertex.normal = Normalized(forNormals.Vector(mirrored ? -vertex.normal : vertex.normal));
        vertices.push_back(vertex);
    }
    for (const uint32_t index : other.indices) indices.push_back(first + index);
    // Reversing 0 1 2 3 4 5 into 5 4 3 2 1 0 turns each triangle's corners round.
    if (mirrored)
        std::reverse(indices.end() - static_cast<std::ptrdiff_t>(other.indices.size()), indices.end());
}

Bounds Geometry::Measure() const {
    if (vertices.empty()) return {};
    Vec3 low = vertices.front().position;
    Vec3 high = low;
    for (const Vertex& vertex : vertices) {
        low = Min(low, vertex.position);
        high = Max(high, vertex.position);
    }
    return Bounds::Between(low, high);
}

void Mesh::LoadValue(const Value& value, Fields& fields) {
    _geometry = BuildMesh(value, fields);
    _bounds = _geometry.Measure();
    _complete = true;
}

}  // namespace karn
