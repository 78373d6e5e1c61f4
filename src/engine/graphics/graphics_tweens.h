// Tweens of what is drawn. Each has its first argument as its target.
#pragma once

#include "engine/tween/tween.h"

namespace karn {

// Declarations are enough for references, and they spare users of this header the graphics
// headers.
class Camera;
class Light;
class LightBeam;
class Material;
class Outline;
class Projector;
class SpriteRenderer;

// `property` is copied, so the text need not outlast the call. A name that the material's shader
// lacks changes nothing.
Tween TweenFloat(Material& material, std::string_view property, float end, float seconds);
Tween TweenColor(Material& material, std::string_view property, Color end, float seconds);
/// "_Color".
Tween TweenColor(Material& material, Color end, float seconds);
Tween TweenOffset(Material& material, std::string_view property, Vec2 end, float seconds);
/// "_MainTex".
Tween TweenOffset(Material& material, Vec2 end, float seconds);

Tween TweenColor(SpriteRenderer& sprite, Color end, float seconds);
// Red, green and blue stay free for other changes meanwhile.
Tween TweenAlpha(SpriteRenderer& sprite, float end, float seconds);
Tween TweenAlpha(Outline& outline, float end, float seconds);

Tween TweenColor(Light& light, Color end, float seconds);

Tween TweenColor(LightBeam& beam, Color end, float seconds);

// For a camera with `follows` set, tween the camera it follows instead.
Tween TweenFieldOfView(Camera& camera, float end, float seconds);
Tween TweenFieldOfView(Projector& projector, float end, float seconds);

}  // namespace karn
