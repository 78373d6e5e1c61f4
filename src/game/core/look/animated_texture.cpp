/*
 * Plays sequences of pictures by writing one at a time into a named texture of a material. Both
 * players keep their position in the FlipBook base: their Tick decides whether to go on, and
 * Advance turns the elapsed time into an index and shows that picture. AnimatedTexture plays one
 * list, while the controller copies the chosen sequence's pictures and rate into the base before
 * it plays.
 */
#include "game/core/look/animated_texture.h"

#include "engine/content/fields.h"
#include "engine/graphics/graphics_tweens.h"
#include "engine/graphics/material.h"
#include "engine/graphics/picture.h"
#include "engine/system/clock.h"

namespace karn {

void FlipBook::Describe(Fields& fields) {
    fields("_material", _material);
    fields("loopTime", loopTime);
    fields("shaderTextureName", shaderTextureName);
}

void FlipBook::DoColor(Color color, float dur, Action onComplete) {
    TweenColor(*_material, color, dur).OnComplete(std::move(onComplete));
}

void FlipBook::Rewind() {
    index = 0;
    time = 0;
}

void FlipBook::Show(const Frames& frames) {
    // The checked at() throws for an index past the end, so the lists shown from outside Advance
    // need at least one picture.
    _material->SetTexture(shaderTextureName, frames.at(static_cast<size_t>(index)));
}

void FlipBook::Advance() {
    // A long frame must not carry a book that plays once past its last picture and round again.
    const int due = static_cast<int>(time * _frameRate);
    const int count = static_cast<int>(_textures.size());
    // Keeps the modulo below from dividing by zero, and the clamp from giving an index of -1.
    if (count == 0) return;
    // At 16 frames a second, 0.5 seconds makes picture 8 due. With five pictures a looping book
    // shows 8 % 5 = 3, and one that plays once rests on 4.
    index = loopTime ? due % count : std::min(due, count - 1);
    Show(_textures);
    // Added after the picture is shown, so the first call after a Rewind shows picture 0 however
    // long the frame was.
    time += Time().delta;
}

void AnimatedTexture::Describe(Fields& fields) {
    FlipBook::Describe(fields);
    fields("_textures", _textures);
    fields("_frameRate", _frameRate);
}

void AnimatedTexture::OnStarted() {
    index = 0;
    Show(_textures);
}

void AnimatedTexture::Tick() {
    // A book that plays once halts here with _shouldAnimate still true, so StartAnimation alone
    // does not replay it: Reset has to rewind it first.
    if (_shouldAnimate && (loopTime || !AtLastFrame())) Advance();
}

void AnimatedTexture::StopAnimation() {
    _shouldAnimate = false;
    KillTweens(object());
}

void AnimatedTexture::Reset() {
    StopAnimation();
    Rewind();
    Show(_textures);
}

void TextureAnimation::Describe(Fields& fields) {
    fields("Textures", Textures);
    fields("Name", Name);
    fields("FrameRate", FrameRate);
}

void AnimatedTextureController::Describe(Fields& fields) {
    FlipBook::Describe(fields);
    fields("textureAnimations", textureAnimations);
    fields("repeatable", repeatable);
    fields("startSequenceName", startSequenceName);
}

TextureAnimation* AnimatedTextureController::Find(std::string_view name) {
    for (TextureAnimation& sequence : textureAnimations) {
        if (EqualsIgnoringCase(sequence.Name, name)) return &sequence;
    }
    return nullptr;
}

void AnimatedTextureController::OnStarted() {
    index = 0;
    if (const TextureAnimation* sequence = Find(startSequenceName)) Show(sequence->Textures);
}

void AnimatedTextureController::StartAnimation(const std::string& name) {
    if (repeatable || name != lastSequenceName) ForceStartAnimation(name);
}

void AnimatedTextureController::ForceStartAnimation(const std::string& name) {
    // Comes before the lookup, so an unknown name still stops and rewinds whatever was playing.
    Reset();
    const TextureAnimation* sequence = Find(name);
    if (!sequence) return;
    _shouldAnimate = name;
    lastSequenceName = name;
    // A copy, so SetTextures on the sequence that is playing takes effect only at its next start.
    _textures = sequence->Textures;
    _frameRate = sequence->FrameRate;
    Show(_textures);
}

void AnimatedTextureController::SetTextures(std::string_view name, Frames textures) {
    if (TextureAnimation* sequence = Find(name)) sequence->Textures = std::move(textures);
}

void AnimatedTextureController::Reset() {
    StopAnimation();
    Rewind();
}

void AnimatedTextureController::Tick() {
    // An index equal to the picture count marks a sequence that has finished and been reported.
    if (_shouldAnimate.empty() || index >= static_cast<int>(_textures.size())) return;
    if (loopTime || !AtLastFrame()) return Advance();
    // With three pictures the index goes from 2 to 3, which the check above then rejects, so
    // completion is reported once per start.
    ++index;  // first, so that the listener may start another sequence
    OnAnimaionComplete();
}

}  // namespace karn
