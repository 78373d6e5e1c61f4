#pragma once

#include <memory>

#include "engine/graphics/camera.h"
#include "engine/graphics/picture.h"

namespace karn {

class Material;

/// On the main camera: a second after its start it gives the two glow cameras their targets and publishes
/// those to every shader, and it draws each frame through its material. Android goes without both.
class PostProcess : public CameraBehaviour {
public:
    Ref<Material> material;
    Ref<Camera> glowCamera;
    Ref<Camera> glowDepthCamera;

    void Describe(Fields& fields) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;
    void OnImageRendered(Camera& camera) override;
    Routine SetUpGlowRoutine();

    std::unique_ptr<CommandBuffer> m_GlowBuffer;
    std::unique_ptr<RenderTexture> _glowTarget, _glowDepthTarget;
};

/// Keeps its camera's depth texture, which water is shaded by, while it is enabled.
class TempToonShaderCamera : public Behaviour {
public:
    bool RenderDepth = true;

    void Describe(Fields& fields) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// On water: enables the scene's `TempToonShaderCamera` until the water is destroyed.
class TempWaterController : public Behaviour {
    void OnEnabled() override;
    void OnDestroyed() override;
};

}  // namespace karn
