#pragma once

#include <memory>

#include "engine/graphics/frustum.h"
#include "engine/graphics/material.h"
#include "engine/graphics/tracked.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/layers.h"

namespace karn {

class Graphic;

/// Work that a camera does on its way through a frame, right after its depth is known.
class CommandBuffer : public Entity {
public:
    explicit CommandBuffer(std::string name) : _name(std::move(name)) {}

    std::string Label() const override { return _name; }
    /// Records that `picture` becomes that global texture.
    void SetGlobalTexture(std::string global, Ref<Picture> picture);
    void Execute() const;

private:
    std::string _name;
    std::vector<std::pair<std::string, Ref<Picture>>> _textures;
};

/// Looks along its object's forward axis. Of the live cameras without a target, the screen shows the one
/// with the highest `depth`, and among equals the one that became live last.
class Camera : public Tracked<Camera> {
public:
    float fieldOfView = 60;  // vertical, in degrees
    float nearClip = 1;
    float farClip = 500;
    int depth = 0;
    Color backgroundColor{0.067f, 0.067f, 0.067f};  // shows while there is no `Atmosphere`
    std::vector<std::string> layers;                // those it sees; empty for all
    /// What it looks at, around which haze and shadows are laid out: this object, or else the point
    /// `focusDistance` ahead.
    Ref<Object> focus;
    float focusDistance = 58;
    /// A helper that sees exactly what this other camera sees. It never draws to the screen.
    Ref<Camera> follows;

    /// An image whose colour covers the sky, behind everything that the camera sees. Keep it out of the
    /// canvases.
    Ref<Graphic> backdrop;
    Ref<RenderTexture> target;
    bool depthTexture = false;  // asked for by the game; water and the glow pass get the depth either way

    /// The camera that the screen shows, or none.
    static Ref<Camera> Main();

    // ---- Conversions. The viewport runs from (0, 0) at the bottom left to (1, 1); z is the distance ahead.

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;

    /// The camera whose pose and lens count: `follows`, or this one.
    const Camera& lens() const { return follows ? *follows : *this; }
    /// Half the view's width and height at distance one.
    Vec2 slope() const;
    Frustum frustum() const;
    LayerMask layerMask() const;
    Vec3 focusPoint() const;

    // ---- Drawing

    /// It runs in every frame of this camera for as long as its owner keeps it.
    void AddCommandBuffer(const CommandBuffer& buffer) { _commandBuffers.emplace_back(buffer); }

    /// Draws with `shader` whatever has a shader that agrees with it in `tag`, and nothing else.
    void SetReplacementShader(Shader shader, std::string tag);
    void ResetReplacementShader() { _replacement.reset(); }
    std::optional<Shader> replacementShader() const { return _replacement; }
    /// What this camera draws such a material with; none when it leaves it out.
    std::optional<Shader> ShaderFor(Shader own) const;

    /// Draws now and reads the result back, as an opaque picture of the screen's size. Black with no backend.
    std::unique_ptr<Picture> ReadPixels() const;

    /// For `OnImageRendered`: this frame's picture goes through a `Screen` material on its way out.
    void DrawImageThrough(Material& material) { _imageMaterial = material; }
    Ref<Material> imageMaterial() const { return _imageMaterial; }

    /// The engine calls this once a frame: command buffers, then the hooks.
    void RunHooks();
    void Describe(Fields& fields) override;

private:
    std::vector<Ref<const CommandBuffer>> _commandBuffers;
    std::optional<Shader> _replacement;
    std::string _replacementTag;
    Ref<Material> _imageMaterial;
};

/// A behaviour on a camera's object. In every frame in which both are live, after `LateTick`, it gets
/// `OnCameraRendered` and then `OnImageRendered`, with or without a backend.
class CameraBehaviour : public Behaviour {
public:
    virtual void OnCameraRendered() {}
    virtual void OnImageRendered(Camera& /*camera*/) {}
};

}  // namespace karn
