/*
 * Gathers what one camera sees into the uniform block that the shaders read, and tells which
 * bounds that camera and its shadow map can see. The constructor does all the gathering: lens and
 * focus first, then air, suns, lamps and projector, each reader using values stored before it. The
 * results are not refreshed, so a view describes the moment it was made. The shadow tests rest on
 * the sun's rotation and the radius laid out then.
 */
#include "backend/gl/scene_view.h"

#include "engine/canvas/graphic.h"
#include "engine/graphics/atmosphere.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/projector.h"
#include "engine/system/clock.h"

namespace karn {
namespace {

constexpr Color kTurningDusk{0.32f, 0.31f, 0.46f};
constexpr float kShadowDepth = 90;  // either way from the focus, along the light
constexpr float kLongestShadow = 24;
constexpr double kTimeWrap = 3600;  // seconds; keeps the shaders' clock precise

/// The row that gives a point's distance along `axis` from `origin`, scaled and shifted.
Vec4 Row(Vec3 axis, Vec3 origin, float scale, float shift = 0) {
    return {axis * scale, shift - Dot(axis, origin) * scale};
}

// Dividing by the last row, the plain distance ahead, brings depth to -1 at the near clip and 1 at
// the far one. With clips at 1 and 3 the third row is 2d - 3: d = 1 gives -1 / 1 and d = 3 gives 3
// / 3. `slope` is half the view's size at distance 1.
SceneView::Matrix Perspective(const Object& eye, Vec2 slope, float nearClip, float farClip) {
    const Vec3 at = eye.position();
    const float span = farClip - nearClip;
    return {Row(eye.right(), at, 1 / slope.x), Row(eye.up(), at, 1 / slope.y),
            Row(eye.forward(), at, (farClip + nearClip) / span, -2 * farClip * nearClip / span),
            Row(eye.forward(), at, 1)};
}

std::vector<const Light*> ShiningLights(bool directional) {
    std::vector<const Light*> lights;
    for (const Ref<Light>& light : Light::AllLive()) {
        if (light->intensity > 0 && (light->type == Light::Type::Directional) == directional)
            lights.push_back(light.get());
    }
    return lights;
}

}  // namespace

// The camera is kept by reference and must outlive the view.
SceneView::SceneView(const Camera& camera, int width, int height)
    : _camera(camera), _frustum(camera.frustum()), _focus(camera.focusPoint()) {
    const Camera& lens = camera.lens();
    const Object& eye = lens.object();
    _uniforms.toClip = Perspective(eye, camera.slope(), lens.nearClip, lens.farClip);
    _uniforms.eye = {eye.position(), static_cast<float>(std::fmod(Time().now, kTimeWrap))};
    _uniforms.right = {eye.right(), camera.slope().x / camera.slope().y};
    _uniforms.forward = {Normalized(eye.forward().WithY(0)), 0};
    // Has to be set before ReadAir, which takes the strength of the dusk from w.
    _uniforms.focus = {_focus, Clamp01(GetGlobalFloat("_Rotating"))};
    _uniforms.screen = {1 / static_cast<float>(width), 1 / static_cast<float>(height), lens.nearClip,
                        lens.farClip};
    const GlobalVector girl = GetGlobalVector("_KarnPosWS");
    _uniforms.girl = {girl.xyz, girl.w};
    ReadAir();
    ReadSuns();
    ReadLamps();
    ReadProjector();
}

void SceneView::ReadAir() {
    Atmosphere clear;
    clear.sky = clear.haze = _camera.backgroundColor;
    // Without an atmosphere the haze lies so deep that IsSunk holds only for bounds wholly below
    // -200000.
    clear.hazeTop = -1e5f;
    clear.hazeBottom = -2e5f;
    clear.distanceHaze = 0;
    const Ref<Atmosphere> current = Atmosphere::Current();
    const Atmosphere& air = current ? *current : clear;

    // While the world turns the air darkens, by way of the shade's hue: dark orange alone would be mud.
    const auto atDusk = [&](Color color, float lean) {
        return Lerp(color, Lerp(color, air.shade, current ? lean : 0) * kTurningDusk, _uniforms.focus.w);
    };
    const float level = air.hazeFollows ? _focus.y : 0;
    // Shade relative to the lit wall: ambient 1, shade 0.3 and wall 0.6 give 0.5. The floor keeps
    // a black wall channel from dividing by zero.
    const auto shaded = [&air](float shade, float lit) { return air.ambient * shade / std::max(lit, 0.02f); };
    const Color backdrop = _camera.backdrop ? _camera.backdrop->color : kClear;
    const auto covered = [backdrop](Color color) { return Lerp(color, backdrop, Clamp01(backdrop.a)); };
    _uniforms.sky = covered(atDusk(air.sky, 0.3f)).WithAlpha(air.horizon);
    _uniforms.haze = covered(atDusk(air.haze, 0.7f)).WithAlpha(air.distanceHaze);
    _uniforms.hazeRanges = {level + air.hazeTop, level + air.hazeBottom, air.distanceStart, air.distanceEnd};
    _uniforms.shade = Color{shaded(air.shade.r, air.wall.r), shaded(air.shade.g, air.wall.g),
                            shaded(air.shade.b, air.wall.b)};
    for (size_t i = 0; i < _uniforms.palette.size(); ++i)
        _uniforms.palette[i] = air.ColorOf(static_cast<Paint>(i));
}

void SceneView::ReadSuns() {
    std::vector<const Light*> suns = ShiningLights(true);
    std::stable_sort(suns.begin(), suns.end(),
                     [](const Light* a, const Light* b) { return a->intensity > b->intensity; });
    suns.resize(std::min(suns.size(), kSuns));
    for (size_t i = 0; i < suns.size(); ++i) {
        _uniforms.sunDirections[i] = {-suns[i]->object().forward(), 0};
        _uniforms.sunColors[i] = suns[i]->color.WithAlpha(suns[i]->intensity);
    }
    // Only the brightest sun can cast shadows. If it casts none the radius stays 0, which
    // hasShadows takes as no map.
    if (!suns.empty() && suns.front()->shadows) LayOutShadows(suns.front()->object().rotation());
}

// The map's size goes in steps and its centre by whole texels, or the shadows' edges would crawl.
void SceneView::LayOutShadows(Quat sun) {
    constexpr float kStep = 4;
    // Half the view's width at the focus. If it is 20, the radius is 26 stepped up to 28, and a
    // texel is 56 / 1024, about 0.055.
    const float inView = Distance(_camera.lens().object().position(), _focus) * _camera.slope().x;
    _sun = sun;
    _shadowRadius = std::ceil(std::clamp(inView * 1.3f, 8.0f, 80.0f) / kStep) * kStep;
    const float texel = 2 * _shadowRadius / kShadowMapSize;
    // In the sun's own axes the map lies in x and y, so those are rounded to texels while the
    // depth stays exact.
    Vec3 centre = sun.inverse() * _focus;
    centre = sun * Vec3{std::round(centre.x / texel) * texel, std::round(centre.y / texel) * texel, centre.z};
    _uniforms.toShadow = {Row(sun * kRight, centre, 1 / _shadowRadius),
                          Row(sun * kUp, centre, 1 / _shadowRadius),
                          Row(sun * kForward, centre, 1 / kShadowDepth), Vec4{kZero, 1}};
    _uniforms.lighting.y = texel;
}

bool SceneView::SeesShadowOf(const Bounds& bounds) const {
    if (!hasShadows()) return false;
    const auto onMap = [&](Vec3 axis) {
        // With a radius of 28, a box centred 30 away that reaches 3 along the axis still counts,
        // as 30 - 3 is below 28.
        return std::abs(Dot(axis, bounds.center - _focus)) - Dot(Abs(axis), bounds.extents) < _shadowRadius;
    };
    // A caster out of view can throw its shadow into view, so the box is first stretched along the
    // light by the longest shadow.
    return onMap(_sun * kRight) && onMap(_sun * kUp) &&
           Sees(bounds.Joined({bounds.center + _sun * kForward * kLongestShadow, bounds.extents}));
}

void SceneView::ReadLamps() {
    std::vector<const Light*> lamps = ShiningLights(false);
    // Done before the cut to kLamps, so that lamps out of view take no places. A range of 0 has to
    // go because it is divided by below.
    std::erase_if(lamps, [this](const Light* lamp) {
        return lamp->range <= 0 || !Sees({lamp->object().position(), Vec3::All(lamp->range)});
    });
    // Sorted by how near the edge of the light comes to the focus: 10 away with range 8 gives 2,
    // and goes before 5 away with range 1, which gives 4.
    std::stable_sort(lamps.begin(), lamps.end(), [this](const Light* a, const Light* b) {
        return Distance(a->object().position(), _focus) - a->range <
               Distance(b->object().position(), _focus) - b->range;
    });
    lamps.resize(std::min(lamps.size(), kLamps));
    for (size_t i = 0; i < lamps.size(); ++i) {
        const Light& lamp = *lamps[i];
        constexpr float kAllRound = -3;  // far enough below any cosine for the cone's soft edge too
        _uniforms.lampPlaces[i] = {lamp.object().position(), 1 / lamp.range};
        _uniforms.lampColors[i] = lamp.color * lamp.intensity;
        _uniforms.lampCones[i] = {lamp.object().forward(), lamp.type == Light::Type::Spot
                                                               ? CosDegrees(lamp.spotAngle / 2)
                                                               : kAllRound};
    }
    _uniforms.lighting.x = static_cast<float>(lamps.size());
}

void SceneView::ReadProjector() {
    const auto& projectors = Projector::AllLive();
    // Only the last live projector counts. After either early return `_projected` is empty and the
    // projector's matrix has not been filled in.
    if (projectors.empty() || !projectors.back()->material) return;
    const Projector& projector = *projectors.back();
    _projected = MainTextureOf(*projector.material).picture;
    if (!_projected) return;
    // The clamp keeps the slope finite and above 0. The angle is the full vertical one: 90 degrees
    // gives a slope of 1, and an aspect of 2 makes it 2 across.
    const float slope = std::tan(std::clamp(projector.fieldOfView, 1.0f, 179.0f) / 2 * kRadiansPerDegree);
    constexpr float kNearClip = 0.1f;
    _uniforms.toProjector =
        Perspective(projector.object(), {slope * projector.aspect, slope}, kNearClip, projector.farClip);
    _uniforms.projectorColor = projector.material->color();
}

}  // namespace karn
