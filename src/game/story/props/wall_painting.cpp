/*
 * Reveals a painting when the player enters, in one of two ways chosen by colorOnly. A recolouring
 * is a single tween, while a slide only raises a flag on entry and is then carried out by Tick,
 * frame by frame. The slide's start and pace are fixed at creation.
 */
#include "game/story/props/wall_painting.h"

#include "engine/content/fields.h"
#include "engine/graphics/graphics_tweens.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/story/stagecraft.h"

namespace karn {

namespace {

constexpr std::string_view kMask = "_AlphaMap";

}  // namespace

void TempWallpaintingTrigger::Describe(Fields& fields) {
    fields("_painting", _painting);
    fields("_target", _target);
    fields("_speed", _speed);
    fields("_autoDirection", _autoDirection);
    fields("colorOnly", colorOnly);
    fields("targetColor", targetColor);
}

void TempWallpaintingTrigger::OnCreated() {
    if (!colorOnly) _offset = _painting->material().GetTextureOffset(kMask);
    // The pace is a share of the distance, so its length does not change the duration: from (0, 0)
    // to (-1, 0) at 0.2 it covers 0.2 a second and needs about 5 seconds.
    _delta = (_target - _offset) * _speed;
}

void TempWallpaintingTrigger::OnVolumeEntered(Collider& col) {
    if (!IsPlayer(col)) return;
    if (_autoDirection) FaceCameraDirection(*_painting->object().parent());
    if (colorOnly) {
        TweenColor(*_painting, targetColor, 5).Ease(Ease::InQuad);
    } else {
        _startAnimation = true;
    }
    TheSound().PlayStorySound("wall_painting_show");
}

void TempWallpaintingTrigger::Tick() {
    // Within 0.05 of the target the slide counts as done and the material is left alone.
    if (!_startAnimation || Length(_target - _offset) < 0.05f) return;
    // A long frame must not step over the target.
    _offset = MoveTowards(ToVec3(_offset), ToVec3(_target), Length(_delta) * Time().delta).xy();
    _painting->material().SetTextureOffset(kMask, _offset);
}

}  // namespace karn
