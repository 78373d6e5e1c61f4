/*
 * Controls the depth texture of cameras, the render targets for glow and a full-screen pass
 * through a material. OnEnabled creates the command buffer that SetUpGlowRoutine fills later, so
 * it has to run before the routine gets that far. The toon camera uses the same depth switch, and
 * the water controller reaches that camera by searching the scene.
 */
#include "game/core/look/post_process.h"

#include "engine/content/fields.h"
#include "engine/graphics/material.h"
#include "engine/scene/scene.h"
#include "engine/system/application.h"
#include "game/ui/ui_manager.h"

namespace karn {
namespace {

void SetCameraDepth(Object& camera, bool on) {
    camera.Get<Camera>()->depthTexture = on;
}

void SwitchToonCamera(bool on) {
    const std::vector<Ref<TempToonShaderCamera>> cameras = FindAll<TempToonShaderCamera>();
    // A scene without a toon camera is left alone, and where there are several only the first one
    // found is switched.
    if (!cameras.empty()) cameras.front()->Switch(on);
}

}  // namespace

void PostProcess::Describe(Fields& fields) {
    fields("material", material);
    fields("glowCamera", glowCamera);
    fields("glowDepthCamera", glowDepthCamera);
}

void PostProcess::OnEnabled() {
    SetCameraDepth(object(), true);
    m_GlowBuffer = std::make_unique<CommandBuffer>("Glow Map buffer");
}

void PostProcess::OnDisabled() {
    SetCameraDepth(object(), false);
}

void PostProcess::OnStarted() {
    if (!App().host.isAndroid) StartRoutine(SetUpGlowRoutine());
}

Routine PostProcess::SetUpGlowRoutine() {
    co_await Seconds(1);
    const Vec2 size = UIManager::Instance().GetScreenSize();
    LogInfo("({:.1f}, {:.1f})", size.x, size.y);
    // Rounded up before doubling, so the result is even: 960.5 becomes 961 and then 1922.
    const int width = 2 * static_cast<int>(std::ceil(size.x));
    const int height = 2 * static_cast<int>(std::ceil(size.y));

    // Members own both targets, because the glow cameras and the command buffer refer to them long
    // after this routine has ended.
    _glowTarget = std::make_unique<RenderTexture>(width, height, RenderTexture::Format::Rgb565);
    _glowDepthTarget = std::make_unique<RenderTexture>(width, height, RenderTexture::Format::Depth16);
    glowCamera->target = *_glowTarget;
    glowDepthCamera->target = *_glowDepthTarget;

    m_GlowBuffer->SetGlobalTexture("_GlowTex", *_glowTarget);
    m_GlowBuffer->SetGlobalTexture("_GlowDepth", *_glowDepthTarget);
    // The buffer goes on this object's own camera, not on the glow cameras, and only once both
    // textures are recorded in it.
    object().Get<Camera>()->AddCommandBuffer(*m_GlowBuffer);
}

void PostProcess::OnImageRendered(Camera& camera) {
    if (!App().host.isAndroid) camera.DrawImageThrough(*material);
}

void TempToonShaderCamera::Describe(Fields& fields) {
    fields("RenderDepth", RenderDepth);
}

void TempToonShaderCamera::OnEnabled() {
    // With RenderDepth false this switches the depth texture off, even if something else had
    // switched it on.
    SetCameraDepth(object(), RenderDepth);
}

void TempToonShaderCamera::OnDisabled() {
    SetCameraDepth(object(), false);
}

void TempWaterController::OnEnabled() {
    SwitchToonCamera(true);
}

void TempWaterController::OnDestroyed() {
    SwitchToonCamera(false);
}

}  // namespace karn
