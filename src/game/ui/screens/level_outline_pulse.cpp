/*
 * Counts up in Tick and starts a pulse whenever the interval is reached. The level picture dips,
 * its completion starts the spring back, and a delayed call sends out the ring while the picture
 * is still springing. Reset runs on enabling and on disabling, so each showing begins from the
 * same state.
 */
#include "game/ui/screens/level_outline_pulse.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/system/clock.h"
#include "engine/tween/object_tweens.h"
#include "game/control/camera/game_camera.h"

namespace karn {

void LevelOutlinePulse::Describe(Fields& fields) {
    fields("outlineImage", outlineImage);
    fields("levelImage", levelImage);
    fields("_interval", _interval);
    fields("_startDur", _startDur);
    fields("_outlineDur", _outlineDur);
}

void LevelOutlinePulse::OnCreated() {
    _delayedCallId = object().name + "_delayedCall";
    _defaultScale = Vec3::All(GameCamera::Instance().ui_scaler());
}

void LevelOutlinePulse::Reset() {
    // A full counter makes the first Tick after enabling pulse at once.
    _timeCounter = _interval;
    KillTweens(_delayedCallId);
    for (const Ref<Image>& image : {outlineImage, levelImage}) {
        if (!image) continue;
        // Colour tweens run on the image and scale tweens on its object, so both have to be
        // killed.
        KillTweens(image);
        KillTweens(image->object());
    }
    // A pulse that is cut short leaves nothing behind.
    if (levelImage) levelImage->object().SetLocalScale(_defaultScale);
    if (outlineImage) outlineImage->color = kClearWhite;
}

void LevelOutlinePulse::Tick() {
    if (_timeCounter >= _interval) {
        Pulse();
        _timeCounter = 0;
    } else {
        _timeCounter += Clock::kPhysicsStep;  // a step for each frame, so that it counts on in a pause
    }
}

void LevelOutlinePulse::Pulse() {
    const auto springBack = [this] {
        TweenScale(levelImage->object(), _defaultScale, 0.7f * _startDur).Ease(Ease::OutBack).RealTime();
        // The id lets Reset cancel a ring that is still waiting. With the default half second, the
        // dip takes 0.15 s and this wait 0.1 s, so the ring starts 0.25 s into the pulse.
        DelayedCall(0.2f * _startDur, {this, &LevelOutlinePulse::PulseOutline}).Id(_delayedCallId);
    };
    TweenScale(levelImage->object(), _defaultScale * 0.8f, 0.3f * _startDur)
        .Ease(Ease::InQuad)
        .RealTime()
        .OnComplete(this, springBack);
}

void LevelOutlinePulse::PulseOutline() {
    Object& outline = outlineImage->object();
    outlineImage->color = kWhite;
    outline.SetLocalScale(levelImage->object().localScale());
    TweenScale(outline, _defaultScale * 1.5f, _outlineDur).RealTime();
    // With the default 1.5 s the ring stays solid for 0.75 s and has faded by 1.125 s, before its
    // growth ends.
    TweenColor(*outlineImage, kClearWhite, 0.25f * _outlineDur)
        .Delay(0.5f * _outlineDur)
        .Ease(Ease::InOutQuad)
        .RealTime();
}

}  // namespace karn
