/*
 * Moves a material's mask offset between two ends. OnCreated works out the far end, SetEnabled
 * jumps to an end or prepares a slide, and Tick carries the slide on until the distance covered
 * reaches _totalLength.
 */
#include "game/core/look/scrollable_texture.h"

#include "engine/content/fields.h"
#include "engine/graphics/material.h"
#include "engine/system/clock.h"

namespace karn {
namespace {

constexpr std::string_view kMask = "_GlowMaskTex";

}  // namespace

void ScrollableTexture::Describe(Fields& fields) {
    fields("direction", direction);
    fields("speed", speed);
    fields("scrollableMaterial", scrollableMaterial);
}

void ScrollableTexture::OnCreated() {
    // Normalized, so the far end lies _totalLength away however long direction is: (0, 2) gives
    // (0, 0.5).
    _endOffset = Normalized(ToVec3(direction)).xy() * _totalLength;
    scrollableMaterial->SetTextureOffset(kMask, _startOffset);
}

void ScrollableTexture::SetEnabled(bool state, bool blend) {
    _enabled = state;
    if (!blend) return scrollableMaterial->SetTextureOffset(kMask, state ? _endOffset : _startOffset);
    _currentOffset = state ? _startOffset : _endOffset;
    _currentLength = 0;
    _mult = state ? 1 : -1;
    _update = true;
}

void ScrollableTexture::Tick() {
    if (!_update) return;
    // Here the length of direction does count, as pace: (0, 2) at speed 1 covers the half unit in
    // 0.25 seconds.
    const Vec2 step = direction * (_mult * speed * Time().delta);
    _currentOffset += step;
    _currentLength += Length(step);
    scrollableMaterial->SetTextureOffset(kMask, _currentOffset);
    _update = _currentLength < _totalLength;
}

}  // namespace karn
