/*
 * Sets off one of the god's actions when the player enters its volume, switching named objects on
 * and off at the same moment. `SetAnimation` then times the pose, the sound of his hands and the
 * bending of the trees. A camera trigger that `ArmsCameraTrigger` accepts is held off and fired by
 * the god's `OnDodgeTurnCamera` event instead. `GodShadowTriggerData` also copies the camera
 * trigger's settings to and from the object.
 */
#include "game/story/god/god_shadow_trigger.h"

#include "engine/content/fields.h"
#include "engine/system/text.h"
#include "game/control/camera/camera_direction_trigger.h"
#include "game/core/level/level_manager.h"
#include "game/story/scenery/trees.h"
#include "game/story/stagecraft.h"

namespace karn {

void GodShadowSettings::Describe(Fields& fields) {
    fields("animType", animType);
    fields("triggerOnce", triggerOnce);
    fields("enableObjects", enableObjects);
    fields("disableObjects", disableObjects);
}

void GodShadowTrigger::Describe(Fields& fields) {
    GodShadowSettings::Describe(fields);
    fields("camTrigger", camTrigger);
}

void GodShadowTrigger::OnStarted() {
    if (ArmsCameraTrigger()) camTrigger->Switch(false);
}

void GodShadowTrigger::OnEnabled() {
    Listen(LevelManager::levelLoadedEvent, &GodShadowTrigger::OnLevelLoaded);
}

void GodShadowTrigger::OnLevelLoaded() {
    if (ArmsCameraTrigger()) Listen(GodShadow::OnDodgeTurnCamera, &GodShadowTrigger::OnDodgeTurnCamera);
}

void GodShadowTrigger::OnDodgeTurnCamera() {
    camTrigger->Switch(true);
    // Called directly, so the camera turns without a fresh entry into the volume.
    camTrigger->OnPlayerEnter();
    if (triggerOnce) camTrigger->Switch(false);
}

void GodShadowTrigger::OnVolumeEntered(Collider& col) {
    if (_triggered || !IsPlayer(col)) return;
    if (triggerOnce) {
        // Set before the routine starts, so coming back during its waits does not play it twice.
        // Without `triggerOnce`, every entry plays it again.
        _triggered = true;
        // A dodge still needs its camera trigger later, in `OnDodgeTurnCamera`.
        if (animType != AnimType::Dodge && camTrigger) camTrigger->Switch(false);
    }
    SwitchObjects(enableObjects, true);
    // Runs second, so a name in both lists ends up inactive.
    SwitchObjects(disableObjects, false);
    StartRoutine(SetAnimation());
}

void GodShadowTrigger::SwitchObjects(const std::vector<std::string>& names, bool active) {
    for (const std::string& name : names) {
        // Tree groups come and go by growing.
        const Ref<Object> found = FindNamedNear(name, object());
        if (found && !found->Get<MovingBgTrees>()) found->SetActive(active);
    }
}

Routine GodShadowTrigger::SetAnimation() {
    switch (animType) {
        case AnimType::Watch:
            co_await NextFrame();
            TheGod().SetWatch(true);
            break;
        case AnimType::Dodge:
            co_await NextFrame();
            TheGod().SetDodge(true);
            break;
        case AnimType::Grab:
            co_await Seconds(1);
            // Read before the flags are cleared: the sound plays if either pose was on. It has a
            // routine of its own, so its 1.5 s do not hold up the pose.
            if (TheGod().trap() || TheGod().retract()) StartRoutine(PlayHandsSound(true, 1.5f));
            TheGod().SetTrap(false);
            TheGod().SetRetract(false);
            break;
        case AnimType::Retract:
            // The sound starts at once and the pose a second later. If he is already retracted and
            // not in the trap pose, it is silent.
            if (TheGod().trap() || !TheGod().retract()) StartRoutine(PlayHandsSound(false, 0));
            co_await Seconds(1);
            TheGod().SetTrap(false);
            TheGod().SetRetract(true);
            break;
        case AnimType::Trap:
            if (!TheGod().trap()) StartRoutine(PlayHandsSound(false, 0));
            co_await Seconds(1);
            TheGod().SetTrap(true);
            break;
    }
    // Raised after the switch, so listeners find the action's flags already set.
    TheGod().OnTriggered(std::string(EnumName(animType)));

    // The trees bend when his hands get there.
    if (animType == AnimType::Dodge) {
        co_await Seconds(4);
        HoldTrees("left");
        HoldTrees("right");
    }
    co_await Seconds(1.1f);
    // The pose may have changed during the wait, so it is checked again. A retract reaches this
    // point about 1 + 1.1 = 2.1 s after entry.
    if (animType == AnimType::Retract && TheGod().retract()) HoldTrees("back");
    if (animType == AnimType::Grab && !TheGod().retract()) UnholdTrees("back");
}

Routine GodShadowTrigger::PlayHandsSound(bool areHandsOn, float delay) {
    co_await Seconds(delay);
    TheSound().PlayGodSound(areHandsOn ? "god_hands_on" : "god_hands_off");
}

bool GodShadowTrigger::FindTrees() {
    // Found groups are kept for later calls; an empty result is searched for again next time.
    if (treeGroups.empty()) treeGroups = FindAll<MovingBgTrees>();
    return !treeGroups.empty();
}

Ref<MovingBgTrees> GodShadowTrigger::FindTreeGroup(std::string_view treeGroupName) {
    if (!FindTrees()) return nullptr;
    for (const Ref<MovingBgTrees>& group : treeGroups) {
        // The group's name is lowered but the argument is not, so callers must pass lower case:
        // "back" finds "BackTrees". The first match wins.
        if (Contains(ToLower(group->object().name), treeGroupName)) return group;
    }
    return nullptr;
}

void GodShadowTrigger::HoldTrees(std::string_view treeGroupName) {
    if (const Ref<MovingBgTrees> group = FindTreeGroup(treeGroupName)) {
        group->ForceBranches(false);
        group->DoHoldTrees();
    }
}

void GodShadowTrigger::UnholdTrees(std::string_view treeGroupName) {
    if (const Ref<MovingBgTrees> group = FindTreeGroup(treeGroupName)) group->DoUnholdTrees();
}

void GodShadowTriggerData::DescribeSettings(Fields& fields) {
    fields("directions", directions);
    fields("enable", enable);
    GodShadowSettings::Describe(fields);
}

void GodShadowTriggerData::SetData(Object& go) {
    ObjectData::SetData(go);
    // An object without this component takes the base settings alone.
    if (const Ref<CameraDirectionTrigger> camTrigger = go.Get<CameraDirectionTrigger>()) {
        camTrigger->directions = directions;
        camTrigger->enable = enable;
    }
}

void GodShadowTriggerData::GetData(Object& go) {
    ObjectData::GetData(go);
    // Without the component, the stored values stay as they were.
    if (const Ref<CameraDirectionTrigger> camTrigger = go.Get<CameraDirectionTrigger>()) {
        directions = camTrigger->directions;
        enable = camTrigger->enable;
    }
}

}  // namespace karn
