/*
 * Hides or fades an object's meshes by the distance from the camera to the object's position. It
 * recalculates when the camera reports moving or rotating, not every frame.
 */
#include "game/control/camera/camera_fade.h"

#include "engine/content/fields.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "game/control/camera/game_camera.h"
#include "game/core/utils/search.h"

namespace karn {

void CameraFade::Describe(Fields& fields) {
    fields("hardClip", hardClip);
    fields("clipDist", clipDist);
    fields("clipTol", clipTol);
}

void CameraFade::OnStarted() {
    renderers = Utils::GetMeshRenderers(object(), true);
    if (hardClip) return;
    for (const Ref<MeshRenderer>& renderer : renderers) {
        const Material& material = renderer->material();
        // A material without the colour still gets an entry, so that `colors` and `renderers`
        // share their indices. With `hardClip` the list stays empty, so that mode must not be
        // turned off after the start.
        colors.push_back(material.Has("_Color") ? material.GetColor("_Color") : kClear);
    }
}

void CameraFade::OnEnabled() {
    Listen(GameCamera::cameraMovingEvent, &CameraFade::UpdateColor);
    Listen(GameCamera::cameraRotatingEvent, &CameraFade::UpdateColor);
}

void CameraFade::UpdateColor() {
    const float distance =
        Distance(GameCamera::Instance().CurCamera().object().position(), object().position());
    // With the defaults, 30 or nearer gives 0, 35 gives 0.5 and 40 or farther gives 1.
    const float opacity = Clamp01((distance - clipDist) / clipTol);
    for (size_t i = 0; i < renderers.size(); ++i) {
        MeshRenderer& renderer = *renderers[i];
        if (hardClip) {
            renderer.Switch(distance > clipDist);
        } else if (renderer.material().Has("_Color")) {
            // Scales the alpha from the start, not the present one, so repeated updates do not add
            // up: 0.8 at half opacity is 0.4 each time.
            renderer.material().SetColor("_Color", colors.at(i).WithAlpha(colors.at(i).a * opacity));
        }
    }
}

}  // namespace karn
