// Small changes of look that many behaviours share.
#pragma once

#include "engine/math/curve.h"
#include "engine/routine/routine.h"
#include "engine/scene/callback.h"
#include "engine/scene/object.h"

namespace karn {
class Picture;
class Renderer;
class SpriteRenderer;
}  // namespace karn

namespace karn::Utils {

/// A tween id that no other object shares, whatever its name.
std::string GetObjectTweenID(const Object& go, std::string_view suffix);

/// The colour of the object's material; white when it has none.
Color GetColor(Object& go);
void BlendColorTo(Object& go, Color color, float duration);
void BlendColorTo(Renderer& renderer, Color color, float duration, float delay);

/// Pulses the alpha of the object's outline between the ends of `range`, until it is stopped.
void StartOutlineGlow(Object& obj, const std::string& id, Vec2 range, bool toMax, float width);
void StopOutlineGlow(Object& obj, const std::string& id);

void SetScrollableTextureEnabled(Object& go, bool state, bool blend);
/// Sets "enabled" on the topmost animator of each branch.
void SetAnimatorEnabled(Object& go, bool state);

/// Shows each picture in turn over `dur` seconds, then none.
Routine PlaySpriteAnim(Ref<SpriteRenderer> renderer, std::vector<Ref<Picture>> sequence, float dur,
                       Action postFunc);

/// Makes a curve fit to be an ease: from 0 to 1.
void ClampCurve(Curve& curve);

}  // namespace karn::Utils
