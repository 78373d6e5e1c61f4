/*
 * Builds tweens for materials, sprites, lights, outlines, cameras and projectors. Material
 * properties go through a getter and a setter by name, while the others hand a plain member to
 * `TweenField`.
 */
#include "engine/graphics/graphics_tweens.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/outline.h"
#include "engine/graphics/projector.h"
#include "engine/graphics/sprite_renderer.h"

namespace karn {
namespace {

// `T` is given explicitly by the callers, which picks the matching getter and setter pair. Both
// are called by name each time, so the tween works on the material's current value.
template <class T>
Tween TweenProperty(Material& material, std::string_view property, T (Material::*get)(std::string_view) const,
                    void (Material::*set)(std::string_view, T), T end, float seconds) {
    // The lambdas outlive this call, and the caller's text may not, so they carry their own copy
    // of the name.
    const std::string name(property);
    return TweenValue(
        material, [&material, name, get] { return (material.*get)(name); },
        [&material, name, set](T value) { (material.*set)(name, value); }, end, seconds);
}

}  // namespace

Tween TweenFloat(Material& material, std::string_view property, float end, float seconds) {
    // If the shader lacks the property, the getter gives 0 and the setter does nothing: the tween
    // runs without a visible result.
    return TweenProperty<float>(material, property, &Material::GetFloat, &Material::SetFloat, end, seconds);
}

Tween TweenColor(Material& material, std::string_view property, Color end, float seconds) {
    return TweenProperty<Color>(material, property, &Material::GetColor, &Material::SetColor, end, seconds);
}

Tween TweenColor(Material& material, Color end, float seconds) {
    return TweenColor(material, "_Color", end, seconds);
}

Tween TweenOffset(Material& material, std::string_view property, Vec2 end, float seconds) {
    // Moves the offset alone; the picture, scale and repeat of that texture stay as they are.
    return TweenProperty<Vec2>(material, property, &Material::GetTextureOffset, &Material::SetTextureOffset,
                               end, seconds);
}

Tween TweenOffset(Material& material, Vec2 end, float seconds) {
    return TweenOffset(material, "_MainTex", end, seconds);
}

Tween TweenColor(SpriteRenderer& sprite, Color end, float seconds) {
    return TweenField(sprite, sprite.color, end, seconds);
}

Tween TweenAlpha(SpriteRenderer& sprite, float end, float seconds) {
    // Writes the same alpha that a `TweenColor` of this sprite writes, so the two should not
    // overlap.
    return TweenField(sprite, sprite.color.a, end, seconds);
}

Tween TweenAlpha(Outline& outline, float end, float seconds) {
    return TweenField(outline, outline.color.a, end, seconds);
}

Tween TweenColor(Light& light, Color end, float seconds) {
    return TweenField(light, light.color, end, seconds);
}

Tween TweenColor(LightBeam& beam, Color end, float seconds) {
    return TweenField(beam, beam.color, end, seconds);
}

Tween TweenFieldOfView(Camera& camera, float end, float seconds) {
    // Has no effect on the view of a camera that follows another, because `slope()` reads the
    // field of the one it follows.
    return TweenField(camera, camera.fieldOfView, end, seconds);
}

Tween TweenFieldOfView(Projector& projector, float end, float seconds) {
    return TweenField(projector, projector.fieldOfView, end, seconds);
}

}  // namespace karn
