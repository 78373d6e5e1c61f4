/*
 * Runs four small timed effects that end in a delayed call or tween, started by a level event, by
 * the object's own start or by the player entering a volume. None of them keeps state between
 * calls. The callbacks are bound to their behaviour, and the object references come from the
 * described fields.
 */
#include "game/story/props/timed_props.h"

#include "engine/content/fields.h"
#include "engine/tween/object_tweens.h"
#include "game/core/level/level_manager.h"
#include "game/story/stagecraft.h"

namespace karn {

void TempTreeDisabler::Describe(Fields& fields) {
    fields("DisableObjects", DisableObjects);
}

void TempTreeDisabler::OnEnabled() {
    Listen(LevelManager::levelInitCompleted, &TempTreeDisabler::LevelInitCompleted);
}

void TempTreeDisabler::Disable() {
    for (const std::string& name : DisableObjects) {
        if (const Ref<Object> found = FindNamedNear(name, object())) found->SetActive(false);
    }
}

void TempAnimationTreeCrystal::Describe(Fields& fields) {
    fields("background", background);
    fields("elevator", elevator);
}

void TempAnimationTreeCrystal::OnStarted() {
    TweenLocalPositionY(background, 320, 8).Delay(7);
    // The waits add up: the lift starts 2 + 7 = 9 seconds in and arrives at 19, while the
    // background moves from 7 to 15. Its goal is 100 above where it stands when the call runs.
    DelayedCall(2, {this, [this] { TweenPositionY(elevator, elevator->position().y + 100, 10).Delay(7); }});
}

void TempFatherFloor::Describe(Fields& fields) {
    fields("delay", delay);
    fields("father", father);
}

void TempFatherFloor::OnVolumeEntered(Collider& col) {
    if (IsPlayer(col)) DelayedCall(delay, {this, [this] { father->SetActive(false); }});
}

void TempNextChapterTrigger::OnVolumeEntered(Collider& col) {
    if (IsPlayer(col)) Invoke(&TempNextChapterTrigger::ToNext, 1.5f);
}

void TempNextChapterTrigger::ToNext() {
    LevelManager::Instance().LoadNextChapter(0, 0);
}

}  // namespace karn
