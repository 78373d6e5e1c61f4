/*
 * Chooses the camera for the screen, converts between world and viewport, picks shaders and runs
 * the camera's part of a frame. Pose and lens values are read through `lens()`, so a camera that
 * follows another uses that one's, while its layers and replacement shader stay its own.
 * `RunHooks` applies the recorded command buffers before any hook runs.
 */
#include "engine/graphics/camera.h"

#include "engine/canvas/graphic.h"
#include "engine/content/fields.h"
#include "engine/graphics/graphics.h"
#include "engine/system/application.h"

namespace karn {

void CommandBuffer::SetGlobalTexture(std::string global, Ref<Picture> picture) {
    // Nothing changes until `Execute`, which goes in recording order, so the last picture for a
    // name wins.
    _textures.emplace_back(std::move(global), picture);
}

void CommandBuffer::Execute() const {
    for (const auto& [global, picture] : _textures) karn::SetGlobalTexture(global, picture);
}

Ref<Camera> Camera::Main() {
    Ref<Camera> main;
    for (const Ref<Camera>& camera : AllLive()) {
        // With `>=` a later camera wins a tie: of depths 0, 5 and 5, the third is chosen.
        if (!camera->target && !camera->follows && (!main || camera->depth >= main->depth)) main = camera;
    }
    return main;
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    constexpr float kLeastDistance = 1e-6f;
    const Object& eye = lens().object();
    const Vec3 seen = eye.rotation().inverse() * (point - eye.position());
    // At distance 0 the division would fail, so a tiny distance stands in. A point behind the eye
    // keeps its negative z, and its x and y come out mirrored. With slope (1, 1), a point 2 ahead
    // and 1 to the right has x = 0.5 + 0.5 * 1 / 2 = 0.75.
    const Vec2 half = slope() * (std::abs(seen.z) < kLeastDistance ? kLeastDistance : seen.z);
    return {0.5f + 0.5f * seen.x / half.x, 0.5f + 0.5f * seen.y / half.y, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Object& eye = lens().object();
    // Undoes `WorldToViewport`: with slope (1, 1), x = 0.75 at distance 2 gives 0.5 * 1 * 2 = 1 to
    // the right.
    const Vec2 across = (point.xy() * 2 - Vec2{1, 1}) * slope() * point.z;
    return eye.position() + eye.rotation() * ToVec3(across, point.z);
}

Vec2 Camera::slope() const {
    // The clamp keeps the tangent positive and finite, as `WorldToViewport` divides by it. At 90
    // degrees `half` is 1, and a screen of 1600 by 800 gives (2, 1).
    const float half = std::tan(std::clamp(lens().fieldOfView, 0.01f, 179.0f) / 2 * kRadiansPerDegree);
    return {half * ScreenSize().x / ScreenSize().y, half};
}

Frustum Camera::frustum() const {
    const Camera& seeing = lens();
    return {seeing.object().position(), seeing.object().rotation(), slope(), seeing.nearClip, seeing.farClip};
}

LayerMask Camera::layerMask() const {
    LayerMask mask = layers.empty() ? kAllLayers : 0;
    for (const std::string& layer : layers) mask |= MaskOf({layer});
    return mask;
}

Vec3 Camera::focusPoint() const {
    const Camera& seeing = lens();
    if (seeing.focus) return seeing.focus->position();
    return seeing.object().position() + seeing.object().forward() * seeing.focusDistance;
}

void Camera::SetReplacementShader(Shader shader, std::string tag) {
    _replacement = shader;
    _replacementTag = std::move(tag);
}

std::optional<Shader> Camera::ShaderFor(Shader own) const {
    if (!_replacement) return own;
    // A replacement is used where both shaders have the same value for the tag; other materials
    // are left out of the picture.
    if (ShaderTag(own, _replacementTag) != ShaderTag(*_replacement, _replacementTag)) return std::nullopt;
    return _replacement;
}

std::unique_ptr<Picture> Camera::ReadPixels() const {
    const int width = RoundToInt(ScreenSize().x);
    const int height = RoundToInt(ScreenSize().y);
    const Ref<GraphicsBackend> backend = CurrentGraphicsBackend();
    if (!backend) return std::make_unique<Picture>(width, height);
    return std::make_unique<Picture>(width, height, backend->Capture(*this, width, height));
}

void Camera::RunHooks() {
    // The camera does not own its buffers, so those whose owner dropped them are removed before
    // the loop dereferences them.
    std::erase(_commandBuffers, nullptr);
    for (const Ref<const CommandBuffer>& buffer : _commandBuffers) buffer->Execute();

    // Collected up front, because a hook may add or remove components while the calls are going
    // on. `tell` checks each one again for the same reason.
    std::vector<Ref<CameraBehaviour>> hooked;
    for (const auto& component : object().components()) {
        if (auto* behaviour = dynamic_cast<CameraBehaviour*>(component.get())) hooked.emplace_back(behaviour);
    }
    const auto tell = [&hooked](auto hook) {
        for (const Ref<CameraBehaviour>& behaviour : hooked) {
            if (behaviour && behaviour->IsLive()) Guarded(*behaviour, [&] { hook(*behaviour); });
        }
    };
    tell([](CameraBehaviour& behaviour) { behaviour.OnCameraRendered(); });
    // Cleared between the two rounds, so a material lasts for one frame unless `OnImageRendered`
    // asks for it again. The last hook to ask wins.
    _imageMaterial = nullptr;
    tell([this](CameraBehaviour& behaviour) { behaviour.OnImageRendered(*this); });
}

void Camera::Describe(Fields& fields) {
    fields("fieldOfView", fieldOfView);
    fields("nearClip", nearClip);
    fields("farClip", farClip);
    fields("depth", depth);
    fields("backgroundColor", backgroundColor);
    fields("layers", layers);
    fields("focus", focus);
    fields("focusDistance", focusDistance);
    fields("follows", follows);
    fields("backdrop", backdrop);
    fields("depthTexture", depthTexture);
}

}  // namespace karn
