/*
 * Builds boxes, quads, turned profiles, extrusions and tubes as vertices and triangle indices.
 * Triangles go through `AddTriangle`, which settles the winding from the vertex normals, so a
 * builder has to get its normals right but not its corner order. Flat outlines are first made
 * anticlockwise, since `EdgeNormal`, `IsEar` and `AddFilled` rely on that. Boxes and extrusions
 * get their texture coordinates at the end from `Wrapped`; the quad, the bands of a lathe and the
 * wall of a tube set theirs as they go.
 */
#include "engine/graphics/shapes.h"

#include <array>
#include <numeric>

namespace karn {
namespace {

constexpr float kTiny = 1e-6f;
constexpr float kLeastArea = 1e-8f;
constexpr float kCreaseDegrees = 50;  // a smooth profile keeps corners sharper than this

// Positive when `b` lies anticlockwise of `a`: (1, 0) and (0, 1) give 1, and swapped they give -1.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Twice the enclosed area; positive when the outline runs anticlockwise.
float SignedArea(std::span<const Vec2> outline) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return area;
}

/// Adds a triangle of existing corners, wound to face the way of their normals, unless it has no area.
void AddTriangle(Geometry& geometry, uint32_t a, uint32_t b, uint32_t c) {
    const std::vector<Vertex>& v = geometry.vertices;
    const Vec3 facing = Cross(v[b].position - v[a].position, v[c].position - v[a].position);
    // The length of `facing` is twice the area. Dropping slivers here lets callers pass collapsed
    // corners, such as the faces of a fully bevelled box.
    if (Length(facing) < kLeastArea) return;
    if (Dot(facing, v[a].normal + v[b].normal + v[c].normal) < 0) std::swap(b, c);
    geometry.indices.insert(geometry.indices.end(), {a, b, c});
}

void AddConvex(Geometry& geometry, std::initializer_list<Vertex> corners) {
    const auto first = static_cast<uint32_t>(geometry.vertices.size());
    geometry.vertices.insert(geometry.vertices.end(), corners);
    // A fan from the first corner: four corners give (0, 1, 2) and (0, 2, 3). The corners must
    // therefore follow the rim in order, in either direction.
    for (uint32_t i = 2; i < corners.size(); ++i) AddTriangle(geometry, first, first + i - 1, first + i);
}

/// Whether the corner at `left[i]` of an anticlockwise outline can be cut off.
bool IsEar(std::span<const Vec2> outline, std::span<const uint32_t> left, size_t i) {
    const Vec2 a = outline[left[(i + left.size() - 1) % left.size()]];
    const Vec2 b = outline[left[i]];
    const Vec2 c = outline[left[(i + 1) % left.size()]];
    // A corner that bends inward is no ear. A straight one, with a product of 0, may be cut: its
    // triangle has no area and `AddTriangle` drops it.
    if (Cross(b - a, c - b) < 0) return false;
    return std::none_of(left.begin(), left.end(), [&](uint32_t other) {
        const Vec2 p = outline[other];
        // Points are compared by position, not index, so a doubled point does not block the ear it
        // touches. Points on the rim of the triangle count as inside.
        return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
               Cross(a - c, p - c) >= 0;
    });
}

/// Fills an anticlockwise outline, whose x and y run along those of `plane`.
void AddFilled(Geometry& geometry, std::span<const Vec2> outline, const Affine& plane, Vec3 normal) {
    const auto first = static_cast<uint32_t>(geometry.vertices.size());
    for (const Vec2 point : outline) geometry.vertices.push_back({plane.Point(ToVec3(point)), normal});
    std::vector<uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    // Each pass cuts one corner, so the loop ends for any outline. If no corner passes as an ear,
    // the search stops at the last one and that is cut regardless. `left` holds places in the
    // outline, which `first` turns into vertex indices.
    while (left.size() >= 3) {
        size_t i = 0;
        while (i + 1 < left.size() && !IsEar(outline, left, i)) ++i;
        AddTriangle(geometry, first + left[(i + left.size() - 1) % left.size()], first + left[i],
                    first + left[(i + 1) % left.size()]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

/// Stretches the texture over the whole shape, as seen along the axis that each corner faces most.
Geometry Wrapped(Geometry geometry) {
    const Bounds bounds = geometry.Measure();
    // A flat shape has no size along one axis; the lower limit avoids dividing by 0 below.
    const Vec3 size = Max(bounds.size(), Vec3::All(kTiny));
    for (Vertex& vertex : geometry.vertices) {
        const Vec3 p = (vertex.position - bounds.min()) * Vec3{1 / size.x, 1 / size.y, 1 / size.z};
        const Vec3 n = Abs(vertex.normal);
        // A corner facing +x takes (z, y): in a cube from -1 to 1, the point (1, 0.5, -1) becomes
        // (0, 0.75). `y` wins only when it is strictly the largest, and a tie between x and z goes
        // to the view along z.
        vertex.uv = n.y > n.x && n.y > n.z ? Vec2{p.x, p.z} : Vec2{n.x > n.z ? p.z : p.x, p.y};
    }
    return geometry;
}

/// The outward normal of the edge that leaves point `i` of an anticlockwise outline.
Vec3 EdgeNormal(std::span<const Vec2> outline, size_t i) {
    const Vec2 along = outline[(i + 1) % outline.size()] - outline[i];
    // Turns the edge a quarter clockwise: a bottom edge running along (1, 0) gets (0, -1), away
    // from the inside.
    return Normalized(Vec3{along.y, -along.x, 0});
}

Vec3 Rounded(Vec3 own, Vec3 neighbour) {
    // Both edges at a point reach the same mean normal when they bend by less than the limit, so a
    // 45 degree bend is shaded round and a 90 degree one stays sharp.
    return Angle(own, neighbour) < kCreaseDegrees ? Normalized(own + neighbour) : own;
}

Vec3 Turned(Vec2 radiusAndHeight, float degrees) {
    // 0 degrees points to +z and 90 to +x. Normals go through here too, with their outward part in
    // place of the radius.
    return {radiusAndHeight.x * SinDegrees(degrees), radiusAndHeight.y,
            radiusAndHeight.x * CosDegrees(degrees)};
}

/// One edge of a profile, carried round. Flat sides each have corners of their own; smooth ones share them.
void AddBand(Geometry& geometry, std::array<Vertex, 2> edge, Rounding rounding, float start) {
    const float step = rounding.sweep / static_cast<float>(rounding.sides);
    const auto addEdge = [&](float place, float facing) {
        for (const Vertex& end : edge) {
            geometry.vertices.push_back({Turned(end.position.xy(), start + place * step),
                                         Turned(end.normal.xy(), start + facing * step),
                                         {1 - place * step / rounding.sweep, end.uv.y}});
        }
    };
    // A normal without a radial part points straight up or down at every angle, so its sides can
    // share corners even when the shape is not smooth.
    const bool shared = rounding.smooth || edge[0].normal.x == 0;
    for (int side = 0; side < rounding.sides; ++side) {
        const auto place = static_cast<float>(side);
        // Unshared sides add both of their edges, with the normal of the side's middle. Shared
        // ones add the starting edge only once: 8 sides make 18 vertices shared and 32 unshared.
        if (side == 0 || !shared) addEdge(place, shared ? place : place + 0.5f);
        addEdge(place + 1, shared ? place + 1 : place + 0.5f);
        // In both cases the last four vertices are the two ends of this side's starting edge, then
        // the two of its closing edge.
        const auto first = static_cast<uint32_t>(geometry.vertices.size() - 4);
        AddTriangle(geometry, first, first + 1, first + 3);
        AddTriangle(geometry, first, first + 3, first + 2);
    }
}

}  // namespace

Geometry MakeBox(Vec3 size, float bevel) {
    const Vec3 half = Abs(size) / 2;
    // A bevel beyond half the shortest side would turn `reach` negative and the faces inside out.
    bevel = std::clamp(bevel, 0.0f, std::min({half.x, half.y, half.z}));
    // The corner on the side of `signs` of the face that looks along `axis`.
    const auto corner = [&](Vec3 signs, int axis, Vec3 normal) {
        // The face keeps its full distance along its own axis and shrinks by the bevel along the
        // others: with half sizes of 1 and a bevel of 0.25, the x face has a corner at (1, 0.75,
        // 0.75).
        Vec3 reach = half - Vec3::All(bevel);
        reach[axis] = half[axis];
        return Vertex{reach * signs, Normalized(normal)};
    };
    constexpr std::array kAxes{kRight, kUp, kForward};
    Geometry box;
    for (int axis = 0; axis < 3; ++axis) {
        const int next = (axis + 1) % 3;
        for (const float sign : {-1.0f, 1.0f}) {
            const Vec3 n = kAxes[axis] * sign;
            const Vec3 u = kAxes[next];
            const Vec3 v = kAxes[(axis + 2) % 3];
            AddConvex(box, {corner(n - u - v, axis, n), corner(n + u - v, axis, n),
                            corner(n + u + v, axis, n), corner(n - u + v, axis, n)});
            if (bevel == 0) continue;
            // Each strip joins the face of `axis` to that of `next`. Three axes, two signs and two
            // values of `e` reach each of the 12 edges once.
            for (const Vec3 e : {n + u, n - u}) {
                AddConvex(box, {corner(e - v, axis, e), corner(e + v, axis, e), corner(e + v, next, e),
                                corner(e - v, next, e)});
                // Every box corner touches one x face, so working from that axis alone makes the 8
                // corner triangles once instead of three times.
                if (axis != 0) continue;
                for (const Vec3 c : {e + v, e - v})
                    AddConvex(box, {corner(c, 0, c), corner(c, 1, c), corner(c, 2, c)});
            }
        }
    }
    return Wrapped(std::move(box));
}

Geometry MakeQuad(Vec2 size) {
    const auto corner = [size](Vec2 uv) {
        return Vertex{ToVec3((uv - Vec2{0.5f, 0.5f}) * size), -kForward, uv};
    };
    Geometry quad;
    AddConvex(quad, {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
    return quad;
}

Geometry MakeLathe(std::vector<Vec2> profile, Rounding rounding) {
    // An open profile is led to the axis at both ends: (1, 0), (1, 2) becomes (0, 0), (1, 0), (1,
    // 2), (0, 2). The profile must not be empty.
    if (profile.front() != profile.back()) {
        profile.insert(profile.begin(), {0, profile.front().y});
        profile.push_back({0, profile.back().y});
    }
    // Repeated points would make edges without a direction, and so without a normal. They also
    // arise above when a profile already starts or ends on the axis.
    profile.erase(std::unique(profile.begin(), profile.end()), profile.end());
    if (profile.size() > 1 && profile.front() == profile.back()) profile.pop_back();
    if (SignedArea(profile) < 0) std::reverse(profile.begin(), profile.end());

    const auto [low, high] =
        std::minmax_element(profile.begin(), profile.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
    const float bottom = low->y;
    const float height = std::max(high->y - bottom, kTiny);
    const bool whole = rounding.sweep >= 360;
    // Half a step of turning puts the middle of a side at +z: with 4 sides the edges stand at 45,
    // 135, 225 and 315 degrees. A partial sweep starts at 0, where its first cut face lies.
    const float start = whole ? 180 / static_cast<float>(rounding.sides) : 0;
    const size_t count = profile.size();

    Geometry lathe;
    for (size_t i = 0; i < count; ++i) {
        const size_t next = (i + 1) % count;
        // An edge along the axis sweeps out no surface.
        if (profile[i].x < kTiny && profile[next].x < kTiny) continue;
        const Vec3 normal = EdgeNormal(profile, i);
        const auto end = [&](size_t point, size_t neighbouringEdge) {
            return Vertex{ToVec3(profile[point]),
                          rounding.smooth ? Rounded(normal, EdgeNormal(profile, neighbouringEdge)) : normal,
                          {0, (profile[point].y - bottom) / height}};
        };
        AddBand(lathe, {end(i, (i + count - 1) % count), end(next, next)}, rounding, start);
    }
    if (!whole) {
        // The two cut faces of a partial turn look away from the solid. The first lies toward +z
        // and faces -x; after a sweep of 90 the second lies toward +x and faces -z.
        AddFilled(lathe, profile, {.x = Turned({1, 0}, 0)}, Turned({1, 0}, -90));
        AddFilled(lathe, profile, {.x = Turned({1, 0}, rounding.sweep)}, Turned({1, 0}, rounding.sweep + 90));
    }
    return lathe;
}

Geometry MakeExtrusion(std::vector<Vec2> outline, float depth) {
    if (outline.front() == outline.back()) outline.pop_back();
    if (SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
    const float half = std::abs(depth) / 2;
    Geometry solid;
    AddFilled(solid, outline, {.origin = kForward * -half}, -kForward);
    AddFilled(solid, outline, {.origin = kForward * half}, kForward);
    // Without depth there are no walls, only the two faces back to back.
    for (size_t i = 0; i < outline.size() && half > 0; ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % outline.size()];
        const Vec3 n = EdgeNormal(outline, i);
        AddConvex(solid,
                  {{ToVec3(a, -half), n}, {ToVec3(b, -half), n}, {ToVec3(b, half), n}, {ToVec3(a, half), n}});
    }
    return Wrapped(std::move(solid));
}

Geometry MakeTube(std::span<const TubePoint> path, Rounding rounding) {
    const auto sides = static_cast<uint32_t>(rounding.sides);
    const size_t last = path.size() - 1;
    Geometry tube;
    // The caps are kept apart until the end, so that their vertices do not upset the index
    // arithmetic between rings and `Flatten` does not touch them.
    Geometry ends;
    Quat frame;
    for (size_t i = 0; i <= last; ++i) {
        const Vec3 here = path[i].position;
        // The mean of the directions in and out, so that a ring halves the bend. At either end one
        // of the two differences is zero and the other decides.
        const Vec3 along = Normalized(Normalized(here - path[i == 0 ? 0 : i - 1].position) +
                                      Normalized(path[std::min(i + 1, last)].position - here));
        // Turns the previous frame just far enough to face the new direction; building each from
        // scratch could twist the rings against one another.
        frame = Quat::FromTo(frame * kForward, along) * frame;
        std::vector<Vec2> ring;
        for (uint32_t side = 0; side <= sides; ++side) {
            const float share = static_cast<float>(side) / static_cast<float>(sides);
            const Vec2 around{CosDegrees(share * 360), SinDegrees(share * 360)};
            const Vec3 outward = frame * ToVec3(around);
            const auto index = static_cast<uint32_t>(tube.vertices.size());
            tube.vertices.push_back({here + outward * path[i].radius,
                                     outward,
                                     {share, static_cast<float>(i) / static_cast<float>(last)}});
            // The first and last vertices of a ring share a place but differ in texture
            // coordinate, 0 and 1. The cap's outline needs that point only once.
            if (side == 0) continue;
            ring.push_back(around * path[i].radius);
            if (i == 0) continue;
            // A ring has `sides` + 1 vertices, so `index - sides - 1` is the same side one ring
            // back. With 8 sides, vertex 10 joins 9, 0 and 1.
            AddTriangle(tube, index, index - 1, index - sides - 2);
            AddTriangle(tube, index, index - sides - 2, index - sides - 1);
        }
        if (i == 0 || i == last)
            AddFilled(ends, ring, Affine::From(here, frame, kOne), i == 0 ? -along : along);
    }
    if (!rounding.smooth) Flatten(tube);
    tube.Append(ends);
    return tube;
}

void Flatten(Geometry& geometry) {
    Geometry flat;
    for (size_t i = 0; i < geometry.indices.size(); i += 3) {
        std::array corners{geometry.vertices[geometry.indices[i]], geometry.vertices[geometry.indices[i + 1]],
                           geometry.vertices[geometry.indices[i + 2]]};
        // Normalizing the sides first keeps the product of a very small triangle from vanishing.
        // The order of the corners decides which way the normal points.
        const Vec3 normal = Normalized(Cross(Normalized(corners[1].position - corners[0].position),
                                             Normalized(corners[2].position - corners[0].position)));
        for (Vertex& corner : corners) corner.normal = normal;
        AddConvex(flat, {corners[0], corners[1], corners[2]});
    }
    geometry = std::move(flat);
}

}  // namespace karn
