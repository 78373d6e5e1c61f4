/*
 * Turns one mesh record into triangles. A recipe reads the fields into members, makes exactly one
 * shape, deforms, poses and colours it, then multiplies it. Parts go back through BuildMesh, so
 * each arrives already posed and coloured. The code after a check counts on a failed check not
 * returning.
 */
#include "engine/graphics/mesh_recipe.h"

#include <cstdlib>

#include "engine/content/fields.h"
#include "engine/graphics/shapes.h"
#include "engine/math/random.h"

namespace karn {
namespace {

constexpr int kMostSides = 128;
constexpr size_t kMostVertices = 300'000;
constexpr float kUpward = 0.8f;  // the least y of the normal of a face that counts as a top

/// Which height of a shape lies at y = 0.
enum class Anchor { Own, Bottom, Top };
KARN_ENUM_NAMES(Anchor, "own", "bottom", "top")

/// A colour, or a name from the atmosphere's palette, which "*0.9" after it darkens.
struct Coat {
    Color color = kWhite;
    Paint paint = Paint::None;
};

// An absent field gives no coat. "wall*0.9" gives the paint Wall and a grey of 0.9.
std::optional<Coat> ReadCoat(std::string_view name, const Value& value, Fields& fields) {
    if (value.kind == Value::kNone) return std::nullopt;
    Coat coat;
    if (value.kind != Value::kText || value.text.starts_with('#')) {
        fields.ReadNamed(name, value, coat.color);
        return coat;
    }
    const size_t star = value.text.find('*');
    fields.ReadNamed(name, {.kind = Value::kText, .text = value.text.substr(0, star), .file = value.file},
                     coat.paint);
    if (star == std::string::npos) return coat;
    char* end = nullptr;
    const float factor = std::strtof(value.text.c_str() + star + 1, &end);
    // The number must reach the end of the text. An empty one parses as 0 and fails, and the
    // negated test catches NaN too.
    if (*end != 0 || !(factor > 0))
        fields.Fail(value, Format("\"{}\" needs a number after the star", value.text));
    coat.color = (kWhite * factor).WithAlpha(1);
    return coat;
}

/// Points of a circle, from one angle to another.
std::vector<Vec2> Arc(Vec2 centre, float radius, float from, float to, int steps) {
    // Both ends are included: 6 steps from 0 to 180 give 7 points, 30 degrees apart. Zero steps
    // would divide 0 by 0.
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        const float degrees = Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
        points.push_back(centre + Vec2{CosDegrees(degrees), SinDegrees(degrees)} * radius);
    }
    return points;
}

/// A random direction that is the same for corners that lie together, so that a surface stays closed.
Vec3 Jolt(Vec3 place) {
    uint64_t seed = 0;
    // Coordinates are rounded to about a hundredth of a unit, so tiny float differences seldom
    // change the seed.
    for (int axis = 0; axis < 3; ++axis)
        seed = seed * 1'000'003 + static_cast<uint64_t>(RoundToInt(place[axis] * 97.3f));
    return RandomSequence(seed).UnitVector();
}

/// One record: a shape, then what is done to it, in the order of the fields.
class Recipe {
public:
    Recipe(const Value& record, Fields& fields) : _record(record), _fields(fields) {
        fields.ReadRecord(record, *this);
    }

    void Describe(Fields& fields) {
        fields("box", _box);
        fields("quad", _quad);
        fields("lathe", _lathe);
        fields("cylinder", _cylinder);
        fields("sphere", _sphere);
        fields("torus", _torus);
        fields("crystal", _crystal);
        fields("extrude", _extrude);
        fields("plan", _plan);
        fields("arch", _arch);
        fields("tube", _tube);
        fields("mesh", _mesh);
        fields("parts", _parts);

        fields("bevel", _bevel);
        fields("depth", _depth);
        fields("sides", _sides);
        fields("smooth", _smooth);
        fields("sweep", _sweep);
        fields("taper", _taper);
        fields("rough", _rough);
        fields("anchor", _anchor);

        fields("scale", _scale);
        fields("rotation", _rotation);
        fields("position", _position);

        fields("color", _color);
        fields("top", _top);
        fields("fade", _fade);
        fields("emissive", _emissive);

        fields("mirror", _mirror);
        fields("repeat", _repeat);
        fields("step", _step);
        fields("ring", _ring);
        fields("at", _at);
    }

    // The order matters: taper and anchor follow the shape's own y axis, before the pose turns it;
    // top and fade go by the posed model; copies come last and share its colours.
    Geometry Build() const {
        Geometry shape = MakeShape();
        Deform(shape);
        Geometry model;
        model.Append(shape, Affine::From(_position, _rotation, _scale));
        Colour(model);
        Multiply(model);
        return model;
    }

private:
    void Require(bool holds, std::string_view problem) const {
        if (!holds) _fields.Fail(_record, problem);
    }

    Rounding Round(int sides, bool smooth) const {
        const Rounding rounding{_sides.value_or(sides), _smooth.value_or(smooth), _sweep};
        // A full turn needs 3 sides, a part turn or an arch just 1: with 2 sides, a sweep of 180
        // passes and 360 fails.
        Require(rounding.sides >= (_sweep < 360 || _arch ? 1 : 3) && rounding.sides <= kMostSides,
                "\"sides\" is out of range");
        Require(_sweep > 0 && _sweep <= 360, "\"sweep\" is out of range");
        return rounding;
    }

    Geometry MakeShape() const {
        // The sum counts the shapes given. Since it must be 1, whatever passes the _mesh test
        // below is a turned shape.
        const int shapes = !!_box + !!_quad + !!_lathe + !!_cylinder + !!_sphere + !!_torus + !!_crystal +
                           !!_extrude + !!_plan + !!_arch + !!_tube + !!_mesh + !!_parts;
        Require(shapes == 1, "a mesh record needs exactly one shape");
        if (_box) return MakeBox(*_box, _bevel);
        if (_quad) return MakeQuad(*_quad);
        if (_extrude || _plan || _arch) return MakeExtruded();
        if (_tube) return MakePipe();
        if (_parts) return MakeParts();
        if (!_mesh) return MakeTurned();
        // LoadValue marks a mesh complete after building it, so one that refers to itself is
        // caught here.
        Require(_mesh->complete(), "a mesh cannot contain itself");
        return _mesh->geometry();
    }

    Geometry MakeTurned() const {
        if (_sphere) {
            const Rounding rounding = Round(10, true);
            // 10 sides give 5 steps from pole to pole. The end radii are then set to 0, so that
            // rounding cannot leave the poles off the axis.
            std::vector<Vec2> profile = Arc({}, *_sphere, -90, 90, std::max(2, (rounding.sides + 1) / 2));
            profile.front().x = profile.back().x = 0;
            Geometry sphere = MakeLathe(profile, rounding);
            // Around the origin a sphere's normal points along the position. Faceted or partly
            // swept spheres keep the normals from MakeLathe.
            if (rounding.smooth && _sweep == 360) {
                for (Vertex& vertex : sphere.vertices) vertex.normal = Normalized(vertex.position);
            }
            return sphere;
        }
        if (_torus) {
            // Four steps from 45 degrees make a square section. Copying the first point over the
            // last closes it exactly, whatever the rounding.
            std::vector<Vec2> profile = Arc({_torus->x, 0}, _torus->y, 45, 405, 4);
            profile.back() = profile.front();
            return MakeLathe(profile, Round(16, true));
        }
        if (_crystal) {
            const auto [radius, height] = *_crystal;
            return MakeLathe({{0, -height / 2}, {radius, 0}, {0, height / 2}}, Round(6, false));
        }
        if (_cylinder) {
            const auto [radius, height] = *_cylinder;
            // Radius 1, height 2 and bevel 0.1 give (0.9, -1), (1, -0.9), (1, 0.9) and (0.9, 1).
            const float edge = height / 2 - _bevel;
            return MakeLathe({{radius - _bevel, -height / 2},
                              {radius, -edge},
                              {radius, edge},
                              {radius - _bevel, height / 2}},
                             Round(8, false));
        }
        Require(_lathe->size() >= 2, "\"lathe\" needs two points or more");
        return MakeLathe(*_lathe, Round(8, false));
    }

    Geometry MakeExtruded() const {
        if (_arch) {
            const float radius = _arch->x / 2;
            // Width 2 and height 3 give an arc of radius 1 around (0, 2), from (1, 2) over (0, 3)
            // to (-1, 2). The feet at y = 0 follow.
            std::vector<Vec2> outline = Arc({0, _arch->y - radius}, radius, 0, 180, Round(6, false).sides);
            outline.insert(outline.end(), {{-radius, 0}, {radius, 0}});
            return MakeExtrusion(outline, _arch->z);
        }
        const std::vector<Vec2>& outline = _extrude ? *_extrude : *_plan;
        Require(outline.size() >= 3, "an outline needs three points or more");
        if (_extrude) return MakeExtrusion(outline, _depth);
        Geometry laidDown;
        laidDown.Append(MakeExtrusion(outline, _depth), {.y = kForward, .z = -kUp});
        return laidDown;
    }

    Geometry MakePipe() const {
        std::vector<TubePoint> path;
        for (const std::vector<float>& point : *_tube) {
            // The first point must bring a radius, because path.back() needs an earlier point.
            // After [0, 0, 0, 0.2], [0, 1, 0] also gets 0.2.
            Require(point.size() == 4 || (point.size() == 3 && !path.empty()),
                    "a point of \"tube\" is [x, y, z, radius]; after the first, the radius may be left out");
            path.push_back(
                {{point[0], point[1], point[2]}, point.size() == 4 ? point[3] : path.back().radius});
        }
        Require(path.size() >= 2, "\"tube\" needs two points or more");
        return MakeTube(path, Round(6, true));
    }

    Geometry MakeParts() const {
        Geometry all;
        for (const Value& part : *_parts) {
            all.Append(BuildMesh(part, _fields));
            // Checked after each part, so an oversized list stops early instead of being built in
            // full.
            Require(all.vertices.size() <= kMostVertices, "the parts have too many vertices");
        }
        return all;
    }

    void Deform(Geometry& shape) const {
        // The bounds are taken before anything moves, so the anchor goes by the shape without its
        // roughness.
        const Bounds bounds = shape.Measure();
        const float lift = _anchor == Anchor::Bottom ? -bounds.min().y
                           : _anchor == Anchor::Top  ? -bounds.max().y
                                                     : 0;
        // Height 2 and taper 0.5 give 0.25 a unit: the width is 1 at the bottom, 0.75 halfway and
        // 0.5 at the top. A flat shape skips the division by zero.
        const float narrowing = bounds.size().y > 0 ? (1 - _taper) / bounds.size().y : 0;
        for (Vertex& vertex : shape.vertices) {
            Vec3& p = vertex.position;
            const float width = 1 - narrowing * (p.y - bounds.min().y);
            // Tilts the normal to match the slope, from the position before narrowing. Append in
            // Build makes it unit length again.
            vertex.normal.y += narrowing * Dot(vertex.normal.WithY(0), p);
            p = Vec3{p.x * width, p.y, p.z * width};
            if (_rough != 0) p += Jolt(p) * _rough;
            p.y += lift;
        }
        if (_rough != 0) Flatten(shape);
    }

    void Colour(Geometry& model) const {
        const std::optional<Coat> all = ReadCoat("color", _color, _fields);
        const std::optional<Coat> top = ReadCoat("top", _top, _fields);
        const Bounds bounds = model.Measure();
        for (Vertex& vertex : model.vertices) {
            const std::optional<Coat>& coat = top && vertex.normal.y > kUpward ? top : all;
            // Parts and nested meshes keep the colours they already have. Plain white without a
            // paint counts as bare.
            const bool bare = vertex.paint == Paint::None && vertex.color == kWhite;
            if (coat && bare) {
                vertex.color = coat->color;
                vertex.paint = coat->paint;
            }
            if (_fade && bounds.size().y > 0) {
                // 0 at the bottom, where the fade colour applies in full, and 1 at the top, where
                // white changes nothing. Vertices that are not bare fade too.
                const float height = (vertex.position.y - bounds.min().y) / bounds.size().y;
                vertex.color = vertex.color * Lerp(*_fade, kWhite, height);
            }
            vertex.emissive = _emissive.value_or(vertex.emissive);
        }
    }

    /// Replaces the model by `count` copies, each at `pose(i)`.
    template <class Pose>
    void Copy(Geometry& model, int count, Pose pose) const {
        // Testing the count first keeps the division away from 0. Dividing cannot overflow as a
        // product could; 1000 vertices allow 300 copies. An empty model counts as 1, which still
        // bounds the loop.
        Require(count >= 1 &&
                    std::max<size_t>(model.vertices.size(), 1) <= kMostVertices / static_cast<size_t>(count),
                "the number of copies is out of range");
        Geometry copies;
        for (int i = 0; i < count; ++i) copies.Append(model, pose(i));
        model = std::move(copies);
    }

    // Each stage copies the result of the one before: a mirror, a repeat of 3 and a ring of 4 make
    // 24. Counts of 0 or less go on to Copy, which rejects them.
    void Multiply(Geometry& model) const {
        if (_mirror) Copy(model, 2, [](int i) { return Affine{.x = i == 0 ? kRight : -kRight}; });
        if (_repeat != 1)
            Copy(model, _repeat, [&](int i) { return Affine{.origin = _step * static_cast<float>(i)}; });
        if (_ring != 1) {
            Copy(model, _ring, [&](int i) {
                return Affine::From(
                    kZero, Quat::AngleAxis(360 * static_cast<float>(i) / static_cast<float>(_ring), kUp),
                    kOne);
            });
        }
        if (_at.empty()) return;
        Copy(model, static_cast<int>(_at.size()), [&](int i) {
            const std::vector<float>& at = _at[i];
            Require(at.size() >= 3 && at.size() <= 5,
                    "a place in \"at\" is [x, y, z], then a yaw, then a scale");
            return Affine::From({at[0], at[1], at[2]}, Quat::AngleAxis(at.size() > 3 ? at[3] : 0, kUp),
                                Vec3::All(at.size() > 4 ? at[4] : 1));
        });
    }

    const Value& _record;
    Fields& _fields;

    // Optional tells an absent shape from one given with zeros, which the count in MakeShape
    // needs.
    std::optional<Vec3> _box, _arch;
    std::optional<Vec2> _quad, _cylinder, _torus, _crystal;
    std::optional<float> _sphere;
    std::optional<std::vector<Vec2>> _lathe, _extrude, _plan;
    std::optional<std::vector<std::vector<float>>> _tube;
    std::optional<std::vector<Value>> _parts;
    Ref<Mesh> _mesh;

    float _bevel = 0, _depth = 1, _sweep = 360, _taper = 1, _rough = 0;
    std::optional<int> _sides;
    std::optional<bool> _smooth;
    Anchor _anchor = Anchor::Own;

    Vec3 _position, _scale = kOne;
    Quat _rotation;

    // Raw until Colour runs, since each may be a colour or a palette name.
    Value _color, _top;
    std::optional<Color> _fade;
    std::optional<float> _emissive;

    bool _mirror = false;
    int _repeat = 1, _ring = 1;
    Vec3 _step;
    std::vector<std::vector<float>> _at;
};

}  // namespace

Geometry BuildMesh(const Value& record, Fields& fields) {
    return Recipe(record, fields).Build();
}

}  // namespace karn
