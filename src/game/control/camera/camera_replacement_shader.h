#pragma once

#include <optional>

#include "engine/graphics/shader.h"
#include "engine/scene/behaviour.h"

namespace karn {

/// While it is enabled, the camera on its object draws everything with one shader.
class CameraReplacementShader : public Behaviour {
public:
    std::optional<Shader> ReplacementShader;

    void Describe(Fields& fields) override;

    void EnableShaderReplacement();
    void DisableShaderReplacement();
    void OnStart() { DisableShaderReplacement(); }

private:
    void OnEnabled() override { EnableShaderReplacement(); }
    void OnDisabled() override { DisableShaderReplacement(); }
};

}  // namespace karn
