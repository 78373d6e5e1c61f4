/*
 * Puts a replacement shader on the camera of the same object while this component is enabled, and
 * takes it off afterwards; with no shader set, enabling changes nothing.
 */
#include "game/control/camera/camera_replacement_shader.h"

#include "engine/content/fields.h"
#include "engine/graphics/camera.h"

namespace karn {

void CameraReplacementShader::Describe(Fields& fields) {
    fields("ReplacementShader", ReplacementShader);
}

void CameraReplacementShader::EnableShaderReplacement() {
    if (ReplacementShader) object().Get<Camera>()->SetReplacementShader(*ReplacementShader, "RenderType");
}

void CameraReplacementShader::DisableShaderReplacement() {
    if (const Ref<Camera> camera = object().Get<Camera>()) camera->ResetReplacementShader();
}

}  // namespace karn
