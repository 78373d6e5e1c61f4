/*
 * Edits the list of allowed camera directions that the state machine holds, when the player enters
 * a volume. Names from the level become object references in Init, and GetData turns the
 * references back into names.
 */
#include "game/control/camera/camera_direction_trigger.h"

#include "engine/content/fields.h"
#include "engine/system/log.h"
#include "game/control/camera/game_camera.h"
#include "game/core/utils/search.h"

namespace karn {
namespace {

constexpr float kTurnAwayDur = 0.7f;

}  // namespace

void DirectionTriggerSettings::Describe(Fields& fields) {
    fields("directions", directions);
    fields("enable", enable);
    fields("enableObjectNames", enableObjectNames);
    fields("disableObjectNames", disableObjectNames);
}

void CameraDirectionTrigger::Describe(Fields& fields) {
    DirectionTriggerSettings::Describe(fields);
    fields("enableObjects", enableObjects);
    fields("disableObjects", disableObjects);
}

void CameraDirectionTrigger::Init() {
    BasePickable::Init();
    enableObjects = Utils::FindNamedObjects(enableObjectNames, *object().parent());
    disableObjects = Utils::FindNamedObjects(disableObjectNames, *object().parent());
}

// The inherited reaction, which deactivates the object, is not called, so the volume stays and can
// act again on the next entry.
void CameraDirectionTrigger::OnPlayerEnter() {
    if (switchedOn()) UpdateDirection();
}

void CameraDirectionTrigger::UpdateDirection() {
    // A reference, so the edits below act on the state machine's own list.
    std::vector<CameraDirection>& allowed = StateMachine::Instance().enabledDirections;
    const auto find = [&](CameraDirection dir) { return std::find(allowed.begin(), allowed.end(), dir); };

    std::string names;
    for (const CameraDirection dir : directions) {
        // Looked up afresh for each direction, because adding or erasing invalidates earlier
        // iterators. Adding only what is absent brings in no duplicates, and forbidding an absent
        // direction does nothing.
        const auto entry = find(dir);
        if (entry == allowed.end()) {
            if (enable) allowed.push_back(dir);
        } else if (!enable) {
            allowed.erase(entry);
        }
        names += Format("{}, ", EnumName(dir));
    }
    LogInfo("{} camera directions: {}", enable ? "Enabled" : "Disabled", names);

    // With no direction left to turn to, the camera stays where it is.
    if (!enable && !allowed.empty() && find(StateMachine::Instance().cameraDirection) == allowed.end())
        GameCamera::Instance().RotateToDirection(GameCamera::FindClosestDirection(allowed),
                                                 {.dur = kTurnAwayDur});

    // Both lists are applied whether the trigger allows or forbids; an object in both ends up
    // hidden.
    for (const Ref<Object>& shown : enableObjects) shown->SetActive(true);
    for (const Ref<Object>& hidden : disableObjects) hidden->SetActive(false);
}

void CamDirTriggerData::DescribeSettings(Fields& fields) {
    DirectionTriggerSettings::Describe(fields);
}

void CamDirTriggerData::GetData(Object& go) {
    ObjectData::GetData(go);
    const CameraDirectionTrigger& trigger = *go.Get<CameraDirectionTrigger>();
    enableObjectNames = Utils::NamesOf(trigger.enableObjects);
    disableObjectNames = Utils::NamesOf(trigger.disableObjects);
}

}  // namespace karn
