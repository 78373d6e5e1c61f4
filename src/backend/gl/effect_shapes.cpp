/*
 * Builds world-space triangles for sprites, ribbons, particles and light beams, each ShapeOf
 * starting from an empty Geometry. Sprites and particles work out a frame and hand it to AddQuad,
 * while ribbons and beams push rows of vertices that JoinRows ties to the row before. JoinRows
 * counts back from the end of the vertices, so it has to run right after a row is complete. The
 * eye turns or shifts the flat shapes; a beam is solid and needs none.
 */
#include "backend/gl/effect_shapes.h"

#include "engine/graphics/light.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/object.h"

namespace karn {
namespace {

/// `frame` takes the unit square, with its corner at the origin, to where the quad lies.
void AddQuad(Geometry& shape, const Affine& frame, Vertex look, bool flipX = false) {
    // Taken before the corners are added: after two quads it is 8, and the new triangles are 8, 9,
    // 10 and 8, 10, 11.
    const auto first = static_cast<uint32_t>(shape.vertices.size());
    // With x to the right and y up this gives (0, 0, -1), which faces an eye that looks along +z.
    look.normal = Normalized(Cross(frame.y, frame.x));
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
        look.position = frame.Point(ToVec3(corner));
        // Flipping mirrors only the picture. The corners and their winding stay as they are.
        look.uv = {flipX ? 1 - corner.x : corner.x, corner.y};
        shape.vertices.push_back(look);
    }
    for (const uint32_t index : {0, 1, 2, 0, 2, 3}) shape.indices.push_back(first + index);
}

/// Brings a halo nearer at the same apparent size, so that what stands beside it does not cut an edge in it.
Affine DrawnNearer(const Affine& frame, Vec3 eye) {
    const float distance = std::max(Distance(frame.origin, eye), 1e-3f);
    // The shift towards the eye equals half the quad's height, but at most half the distance. A
    // halo 2 high at distance 4 gets a share of 0.75: it moves to distance 3 and shrinks to 1.5,
    // which looks the same size.
    const float share = std::max(0.5f, 1 - Length(frame.y) / 2 / distance);
    return {frame.x * share, frame.y * share, frame.z, Lerp(eye, frame.origin, share)};
}

/// Joins the last `count` vertices to the `count` before them.
void JoinRows(Geometry& shape, uint32_t count) {
    const auto end = static_cast<uint32_t>(shape.vertices.size());
    // Starts at the row's second vertex, as each step closes the cell between i and i - 1. With
    // rows of two and vertices 0 to 3, only i = 3 runs and gives 3, 2, 0 and 3, 0, 1.
    for (uint32_t i = end - count + 1; i < end; ++i)
        shape.indices.insert(shape.indices.end(), {i, i - 1, i - count - 1, i, i - count - 1, i - count});
}

void AddCone(Geometry& shape, const LightBeam& beam, float width, float alpha) {
    constexpr int kSides = 14;
    constexpr int kRings = 4;
    // The object's scale is left out, so the beam's radius and length are world units.
    const Affine pose = Affine::From(beam.object().position(), beam.object().rotation(), kOne);
    const float widening = std::tan(beam.spotAngle / 2 * kRadiansPerDegree);
    for (int ring = 0; ring < kRings; ++ring) {
        const float along = static_cast<float>(ring) / (kRings - 1);
        const float radius = (beam.radius + widening * beam.fadeEnd * along) * width;
        // Over the four rings the factor falls from 1 through about 0.51 and 0.18 to 0, so the far
        // end shows no rim.
        const Color color = beam.color.WithAlpha(beam.color.a * alpha * (1 - along) * (1 - along * 0.7f));
        // The last vertex repeats the first direction at 360 degrees. That makes 15 per ring and
        // closes the cone without indices that wrap around, hence the kSides + 1 below.
        for (int side = 0; side <= kSides; ++side) {
            const float degrees = 360.0f * static_cast<float>(side) / kSides;
            const Vec3 outward{CosDegrees(degrees), SinDegrees(degrees), 0};
            shape.vertices.push_back({pose.Point(outward * radius + kForward * (beam.fadeEnd * along)),
                                      pose.Vector(outward),
                                      {},
                                      color});
        }
        if (ring > 0) JoinRows(shape, kSides + 1);
    }
}

}  // namespace

Geometry ShapeOf(const SpriteRenderer& sprite, const Object& eye) {
    const Object& object = sprite.object();
    Affine frame = sprite.billboard ? Affine::From(object.position(), eye.rotation(), object.worldScale())
                                    : object.localToWorld();
    frame.x *= sprite.size().x;
    frame.y *= sprite.size().y;
    // Has to come before the pivot is applied, as it moves the frame's origin, and the pivot must
    // then be measured along the shrunken axes.
    if (sprite.billboard && !sprite.sprite && sprite.figure == Figure::Glow)
        frame = DrawnNearer(frame, eye.position());
    // The axes now span the whole sprite, so the pivot is a fraction of it: (0.5, 0.5) centers the
    // quad on the object.
    frame.origin -= frame.Vector(ToVec3(sprite.pivot));
    Geometry shape;
    AddQuad(shape, frame, {.color = sprite.color}, sprite.flipX);
    return shape;
}

Geometry ShapeOf(const RibbonRenderer& ribbon, const Object& eye) {
    const std::vector<Vec3> points = ribbon.WorldPoints();
    Geometry shape;
    // A single point has no heading, and `last` would be 0 and divide `along` below.
    if (points.size() < 2) return shape;
    const size_t last = points.size() - 1;
    for (size_t i = 0; i <= last; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(last);
        const Vec3 toEye = Normalized(eye.position() - points[i]);
        // Inner points take the direction between both neighbours, which bends the band smoothly;
        // the two ends have only one neighbour to go by.
        const Vec3 heading = points[std::min(i + 1, last)] - points[i == 0 ? 0 : i - 1];
        // At right angles to both the heading and the line to the eye, so the band turns its full
        // width to the viewer.
        const Vec3 half =
            Normalized(Cross(heading, toEye)) * (ribbon.width * ribbon.widthAlong.Evaluate(along) / 2);
        const Color color = ribbon.colorAlong.Evaluate(along);
        shape.vertices.push_back({points[i] - half, toEye, {along, 0}, color});
        shape.vertices.push_back({points[i] + half, toEye, {along, 1}, color});
        if (i > 0) JoinRows(shape, 2);
    }
    return shape;
}

Geometry ShapeOf(const ParticleSystem& system, const Object& eye) {
    const Affine space = system.worldSpace ? Affine{} : system.object().localToWorld();
    // Particles stay square under an uneven scale, because only the length of the y axis counts.
    const float scale = Length(space.y);
    const Quat facing = system.flat ? Quat::AngleAxis(90, kRight) : eye.rotation();
    Geometry shape;
    shape.vertices.reserve(4 * system.particles().size());
    shape.indices.reserve(6 * system.particles().size());
    for (const Particle& particle : system.particles()) {
        const float age = particle.age / particle.lifetime;
        const float size = particle.size * system.sizeOverLife.Evaluate(age) * scale;
        Affine frame = Affine::From(space.Point(particle.position),
                                    facing * Quat::AngleAxis(particle.angle, kForward), Vec3::All(size));
        // A stretched particle lies along its motion and ignores its angle. With a way of length 3
        // and a size of 1 the quad is 4 long and 1 wide.
        if (const Vec3 way = space.Vector(particle.velocity) * system.stretch; way != kZero) {
            frame.y = way + Normalized(way) * size;
            frame.x = Normalized(Cross(way, eye.forward())) * size;
        }
        // AddQuad wants the corner, so the frame steps back by half of its final axes. Done after
        // the stretch, this keeps the particle in the middle.
        frame.origin -= (frame.x + frame.y) / 2;
        AddQuad(shape, frame,
                {.color = system.color * system.colorOverLife.Evaluate(age), .paint = system.paint});
    }
    return shape;
}

Geometry ShapeOf(const LightBeam& beam) {
    Geometry shape;
    if (beam.fadeEnd <= 0) return shape;
    if (beam.alphaOutside > 0) AddCone(shape, beam, 1, beam.alphaOutside * 0.3f);
    // The inner cone is the same shape at 0.55 of the radius, laid within the outer one so that
    // the beam is denser at its core.
    if (beam.alphaInside > 0) AddCone(shape, beam, 0.55f, beam.alphaInside * 0.2f);
    return shape;
}

}  // namespace karn
