#pragma once

#include "backend/gl/draw_record.h"
#include "engine/graphics/frustum.h"
#include "engine/graphics/picture.h"

namespace karn {

class Atmosphere;
class Camera;

/// The scene as one camera finds it: its lens, the lights and the air.
class SceneView {
public:
    static constexpr int kShadowMapSize = 1024;
    static constexpr size_t kSuns = 3;
    static constexpr size_t kLamps = 8;

    /// Rows, which scene.glsl multiplies from the left.
    using Matrix = std::array<Vec4, 4>;

    /// The uniform block of scene.glsl, which says what each part means.
    struct Uniforms {
        Matrix toClip, toShadow, toProjector;
        Vec4 eye, right, forward, focus, screen;
        Vec4 sky, haze, hazeRanges, shade;
        std::array<Vec4, 6> palette;
        Vec4 girl, projectorColor, lighting;
        std::array<Vec4, kSuns> sunDirections, sunColors;
        std::array<Vec4, kLamps> lampPlaces, lampColors, lampCones;
    };

    SceneView(const Camera& camera, int width, int height);

    const Camera& camera() const { return _camera; }
    const Uniforms& uniforms() const { return _uniforms; }
    bool hasShadows() const { return _shadowRadius > 0; }
    /// What the projector throws, or none.
    Ref<Picture> projected() const { return _projected; }

    bool Sees(const Bounds& bounds) const { return _frustum.Meets(bounds); }
    bool SeesShadowOf(const Bounds& bounds) const;
    /// Wholly below the bottom of the haze.
    bool IsSunk(const Bounds& bounds) const { return bounds.max().y < _uniforms.hazeRanges.y; }

private:
    void ReadAir();
    void ReadSuns();
    void ReadLamps();
    void ReadProjector();
    void LayOutShadows(Quat sun);

    const Camera& _camera;
    Frustum _frustum;
    Vec3 _focus;
    Quat _sun;
    float _shadowRadius = 0;
    Ref<Picture> _projected;
    Uniforms _uniforms;
};

}  // namespace karn
