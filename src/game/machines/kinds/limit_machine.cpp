/*
 * Reduces switching and turning to one number, the index of the last platform that is out.
 * ShowSwitchedState and MoveMachine choose that index, SetVisState expands the row up to it and
 * contracts the rest, and SetPlatformState handles one platform and its sound. Checks against the
 * player come before a switch or a step, since SetVisState makes none itself.
 */
#include "game/machines/kinds/limit_machine.h"

#include <algorithm>
#include <cstdlib>

#include "engine/content/fields.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/collider.h"
#include "engine/tween/object_tweens.h"
#include "game/control/camera/game_camera.h"
#include "game/control/player/char_player.h"
#include "game/core/utils/search.h"
#include "game/machines/fx/temp_limit_machine_fx.h"
#include "game/machines/platforms/limit_platform.h"

namespace karn {

void LimitMachine::Describe(Fields& fields) {
    CameraDrivenMachine::Describe(fields);
    fields("tempLimitMachineFx", tempLimitMachineFx);
}

void LimitMachine::Init() {
    CameraDrivenMachine::Init();
    _drivePlatform = false;
}

void LimitMachine::SetDefaultStates() {
    CameraDrivenMachine::SetDefaultStates();
    ShowSwitchedState(defaultEnabledState, false);
}

// ---- Switching

bool LimitMachine::PlatformHiddenAndIntersectPlayer(Object& go) {
    const Ref<LimitPlatform> platform = go.Get<LimitPlatform>();
    return platform && !platform->GetEnabled() &&
           platform->boundBox->bounds().Intersects(CharPlayer::Instance().refCollider->bounds());
}

bool LimitMachine::CanSetEnable(bool state) {
    return std::none_of(followObjects.begin(), followObjects.end(), [&](const Ref<Object>& go) {
        // Switching on contracts the row, so nobody may be on a platform; switching off brings it
        // all out, so no hidden one may overlap her.
        return state ? Utils::HasPlayer(*go) : PlatformHiddenAndIntersectPlayer(*go);
    });
}

void LimitMachine::SetEnabled(bool state, SwitchOptions options) {
    // In a power wall chapter the check is skipped. Elsewhere, a refused switch-on of a machine
    // that is off flashes the row, while a refused switch-off shows nothing.
    if (GameCamera::Instance().IsPowerWallChapter() || CanSetEnable(state)) {
        CameraDrivenMachine::SetEnabled(state, options);
        if (options.sound) PlayPlatformSound(state);
    } else if (state && !GetEnabled()) {
        tempLimitMachineFx->ShowAgainstPowerGhost();
    }
}

void LimitMachine::SetEnabledPWLevel(bool has_player) {
    // Here the player's presence switches the machine off; without her it comes on, unless
    // HasPlayerExcludeCheck still finds her.
    if (has_player || !HasPlayerExcludeCheck(object())) SetEnabled(!has_player, {});
}

void LimitMachine::OnEnabledChanged(bool newState, bool blend) {
    ShowSwitchedState(newState, blend);
}

void LimitMachine::ShowSwitchedState(bool state, bool blend) {
    SetVisState(state ? kNoneOut : LastIndex(), blend);
    tempLimitMachineFx->CheckExpandedPlatformEffects(!state);
}

// ---- The row

float LimitMachine::MoveMachine() {
    // With the whole row out, counting starts at -2: one quarter gives -1, which contracts
    // everything, and two give 0, which leaves the first platform out.
    if (_curId >= LastIndex()) _curId = kRestart;
    // The sign is dropped, so turns to either side bring platforms out.
    const int quarters = std::abs(GameCamera::Instance().NumPlanePassed(true));
    if (quarters == 0) return 0;

    int reach = std::min(_curId + quarters, LastIndex());
    for (int i = std::max(_curId + 1, 0); i <= reach; ++i) {
        // Stops short of the first platform that would come out inside the player. From 0 with two
        // quarters reach is 2; if platform 2 is blocked it becomes 1, and if platform 1 is blocked
        // it stays at 0.
        if (PlatformHiddenAndIntersectPlayer(*followObjects[static_cast<size_t>(i)])) reach = i - 1;
    }
    const float dur = SetVisState(reach, true);
    if (reach == LastIndex() && !GameCamera::Instance().IsPowerWallChapter()) SetEnabled(false, {});
    return dur;
}

float LimitMachine::SetVisState(int id, bool blend) {
    float longest = 0;
    int index = 0;
    for (const Ref<Object>& go : followObjects) {
        // Contracting the whole row is blended even when the caller asks for no blend. The index
        // also advances past objects without a LimitPlatform, so it stays in step with
        // followObjects.
        longest = std::max(longest, SetPlatformState(*go, index++ <= id, blend || id == kNoneOut));
    }
    _curId = id;
    return longest;
}

float LimitMachine::SetPlatformState(Object& go, bool state, bool blend, bool fromPlayer) {
    const Ref<LimitPlatform> platform = go.Get<LimitPlatform>();
    if (!platform) return 0;
    // Taken before the calls below, which may alter Expanded; a platform already in the wanted
    // state then makes no sound.
    const bool changes = state != platform->Expanded;
    const float dur = state ? platform->Expand(blend, true) : platform->Contract(blend);
    if (changes && !fromPlayer && Utils::IsVisible(go)) PlayPlatformSound(state);
    return dur;
}

void LimitMachine::PlayPlatformSound(bool state) {
    PlaySound(state ? "machine_limit_platform_open" : "machine_limit_platform_close");
}

// ---- The idle: it breathes

void LimitMachine::IdleMove() {
    if (_idleMoveStarted) return;
    // IdleScale restarts itself for ever, so an earlier loop has to end before a new one begins.
    KillTweens(idleMoveTransform);
    IdleScale(true);
}

void LimitMachine::IdleScale(bool expand) {
    const float size = expand ? 1.02f : 0.9f;
    // Each tween starts its opposite on completion: 0.7 s out to 1.02, then 1 s in to 0.9, with
    // the height left at 1.
    TweenScale(idleMoveTransform, {size, 1, size}, expand ? 0.7f : 1)
        .Ease(Ease::OutQuart)
        .OnComplete(this, [this, expand] { IdleScale(!expand); });
}

void LimitMachine::StopIdleMove() {
    CameraDrivenMachine::StopIdleMove();
    if (idleMoveTransform) TweenScale(idleMoveTransform, kOne, 0.3f).Ease(Ease::InOutBack);
}

}  // namespace karn
