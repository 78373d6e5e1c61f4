/*
 * Shows or hides a set of machines when the player jumps on a button, and plays the button's push.
 * Setup waits for the level to finish its own, then reads the button's rest position and looks up
 * the named machines. From then on each jump goes through FlipState to SetState, which changes the
 * machines at once while the button is still going down.
 */
#include "game/machines/machine_switch.h"

#include "engine/content/fields.h"
#include "engine/graphics/graphics_tweens.h"
#include "engine/graphics/renderer.h"
#include "engine/tween/object_tweens.h"
#include "game/control/player/char_player.h"
#include "game/core/level/level_manager.h"
#include "game/core/utils/search.h"
#include "game/machines/follow_object_machine.h"
#include "game/machines/platforms/base_platform.h"

namespace karn {
namespace {

constexpr float kPushDur = 0.2f;

// A platform that is off belongs to the level for now, and stays.
void SetMachinePresent(Object& go, bool present) {
    if (const Ref<FollowObjectMachine> machine = go.Get<FollowObjectMachine>()) {
        machine->ResetFollowObjects();
        for (const Ref<Object>& carried : machine->followObjects) {
            const Ref<BasePlatform> platform = carried->Get<BasePlatform>();
            // Hiding takes only carried objects whose platform is enabled, while showing activates
            // all of them.
            if (present || (platform && platform->GetEnabled())) carried->SetActive(present);
        }
    }
    go.SetActive(present);
}

}  // namespace

void MachineSwitch::Describe(Fields& fields) {
    fields("machines", machines);
    fields("defaultState", defaultState);
    fields("machineNames", machineNames);
    fields("button", button);
    fields("buttonPushDepth", buttonPushDepth);
    fields("onColor", onColor);
    fields("offColor", offColor);
}

void MachineSwitch::OnEnabled() {
    BaseBehavior::OnEnabled();
    Listen(LevelManager::levelInitCompleted, &MachineSwitch::InitSwitch);
}

void MachineSwitch::InitSwitch() {
    // Has to be read before SetState, whose tweens work from this position.
    _defaultButtonPos = button->localPosition();
    if (!machineNames) return;
    machines = Utils::FindNamedObjects(*machineNames, *object().parent());
    SetState(defaultState);
}

void MachineSwitch::OnVolumeEntered(Collider& col) {
    if (IsPlayer(col)) CharPlayer::Instance().NewPlayerJumpRoutine({this, &MachineSwitch::FlipState});
}

void MachineSwitch::SetState(bool state) {
    _state = state;
    for (const Ref<Object>& go : machines) SetMachinePresent(*go, state);
    // The target is worked out from the rest position, not the current one, so repeated pushes
    // can't sink the button. At rest height 1 and depth 0.4 it goes to 0.6 and back.
    TweenLocalPosition(button, _defaultButtonPos - kUp * buttonPushDepth, kPushDur)
        .OnComplete(this, &MachineSwitch::MoveButtonBack);
}

void MachineSwitch::MoveButtonBack() {
    TweenLocalPosition(button, _defaultButtonPos, kPushDur);
    // The colour follows _state, and changes only as the button rises.
    TweenColor(button->Get<Renderer>()->material(), _state ? onColor : offColor, kPushDur);
}

}  // namespace karn
