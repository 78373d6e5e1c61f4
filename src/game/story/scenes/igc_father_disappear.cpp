/*
 * Plays the father's struggle from the moment the level has loaded, and dissolves him when the
 * girl comes near. The struggle and the search for the focus machine both hang on the level-loaded
 * event, so they are ready before TriggerRoutine needs them. The routine then drives the look
 * through material values, and may glance at the machine and wake the power walls before it gives
 * control back. The data class carries the settings between the level and the scene object.
 */
#include "game/story/scenes/igc_father_disappear.h"

#include "engine/content/fields.h"
#include "engine/graphics/graphics_tweens.h"
#include "engine/graphics/renderer.h"
#include "game/core/level/level_manager.h"
#include "game/core/utils/search.h"
#include "game/story/stagecraft.h"

namespace karn {

void FatherDisappearSettings::Describe(Fields& fields) {
    fields("enablePowerWall", enablePowerWall);
    fields("struggleType", struggleType);
    fields("focusMachineName", focusMachineName);
}

void IGCFatherDisappear::Describe(Fields& fields) {
    // Scene and level data describe these settings through the same function, so their field names
    // agree.
    FatherDisappearSettings::Describe(fields);
    fields("father", father);
    fields("fatherRenderer", fatherRenderer);
    fields("crystal", crystal);
    fields("highlight", highlight);
    fields("focusMachine", focusMachine);
}

void IGCFatherDisappear::OnEnabled() {
    Listen(LevelManager::levelLoadedEvent, &IGCFatherDisappear::PlayAnim);
    Listen(LevelManager::levelLoadedEvent, &IGCFatherDisappear::FindMachine);
}

Animator& IGCFatherDisappear::GetAnim() const {
    return AnimatorOfFather(*father);
}

void IGCFatherDisappear::SetStruggleAnimState(StruggleType type, bool state) {
    GetAnim().SetBool(type == StruggleType::A ? "struggleA" : "struggleB", state);
}

float IGCFatherDisappear::GetAnimDur(StruggleType type) const {
    return GetAnim().ClipLength(type == StruggleType::A ? "struggleEndA" : "struggleEndB");
}

void IGCFatherDisappear::PlayAnim() {
    SetStruggleAnimState(struggleType, true);
    // Stops an earlier spin, so that a second load event does not stack another on top.
    KillTweens(object());
    if (struggleType == StruggleType::B) Spin(object(), 4);
}

void IGCFatherDisappear::FindMachine() {
    // With no name given, focusMachine keeps the value it already has.
    if (!focusMachineName.empty())
        focusMachine = Utils::FindObject(focusMachineName, *LevelManager::Instance().CurLevelTop());
}

Routine IGCFatherDisappear::TriggerRoutine() {
    const Ref<Material> glass = crystal->material();
    TheCamera().SetEnabled(false);
    // She is switched off only after this walk is over.
    co_await WalkPlayerTo(object());
    TheGirl().OnCompleteMove(false);
    TheGirl().SetEnabled(false);
    FrameBetween(-crystal->object().right(), crystal->object().forward(),
                 {.weight = 0.9f, .tilt = 20, .at = object().position() + kUp * 2, .dur = 1, .fov = 32});
    co_await Seconds(1);

    // The crystal flickers, and he is gone.
    NewSequence(glass)
        .Append(TweenFloat(*glass, "_refractionAmt", 0.05f, 0.25f))
        .Append(TweenFloat(*glass, "_refractionAmt", 0.65f, 0.25f));
    TheSound().PlayStorySound("father_disappear_501");
    co_await Seconds(1.5f);
    TweenFloat(fatherRenderer->material(), "_Limit", 4, 0.4f).Ease(Ease::InQuad);
    TweenOffset(highlight->material(), {0.3f, -0.09f}, 0.5f);
    // Covers both the 0.4 s dissolve and the 0.5 s slide, so he is switched off only when neither
    // can be seen to break off.
    co_await Seconds(0.5f);
    father->SetActive(false);

    if (focusMachine) {
        TweenFloat(*glass, "_refractionAmt", 0.15f, 1.5f);
        MoveViewTo(focusMachine->position(), 32, 1.5f);
        co_await Seconds(1.5f);
    }
    if (TheCamera().IsFirstPowerWallLevel()) WakePowerWalls();
    co_await Seconds(2);

    // This fade is not waited for; it runs on while control is given back.
    TweenFloat(*glass, "_refractionAmt", 0, 2);
    co_await GiveControlBack();
}

void IGCFatherDisappear::WakePowerWalls() {
    TheCamera().SetPowerWallEnabled(true, true);
    DelayedCall(0.6f, {this, [] { TheSound().PlayStorySound("ghost_appear_2"); }});
    TheSound().SetLevelAmbientClips(0);
    TheCamera().SetMachineEnabledStates(true);
    TheCamera().SetPwMachineEnabled(true);
}

void IGCFatherDisappearData::DescribeSettings(Fields& fields) {
    FatherDisappearSettings::Describe(fields);
}

void IGCFatherDisappearData::GetData(Object& go) {
    ObjectData::GetData(go);
    // The machine is saved by name, and FindMachine looks it up again after loading, so the name
    // has to single it out within the level. The object must carry an IGCFatherDisappear.
    const Ref<Object> machine = go.Get<IGCFatherDisappear>()->focusMachine;
    focusMachineName = machine ? machine->name : "";
}

}  // namespace karn
