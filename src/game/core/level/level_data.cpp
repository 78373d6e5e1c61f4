/*
 * Maps the fields of a level description to the names they carry in its content file, and gives
 * the class its constructor and destructor. The records headers are included because the lists
 * hold types that the class's own header only declares. Creating, destroying and describing those
 * lists needs the complete types, so that work is done here.
 */
#include "game/core/level/level_data.h"

#include "engine/content/fields.h"
#include "game/control/records.h"
#include "game/core/sound/music_trigger.h"
#include "game/machines/records.h"
#include "game/story/records.h"
#include "game/ui/records.h"

namespace karn {

// Defaulted here and not in the header: even an empty vector's constructor may need its element
// type complete.
LevelData::LevelData() = default;
LevelData::~LevelData() = default;

// A key is the link between file and member, so renaming a member is harmless while its quoted key
// stays the same. A new member needs a line here to take part.
void LevelData::Describe(Fields& fields) {
    fields("levelName", levelName);
    fields("envType", envType);
    fields("chapterId", chapterId);
    fields("subName", subName);
    fields("enabledDirections", enabledDirections);
    fields("enabledPowerWalls", enabledPowerWalls);
    fields("hasLight", hasLight);
    fields("envLightIntensity", envLightIntensity);
    fields("cameraEnabled", cameraEnabled);
    fields("cameraFOV", cameraFOV);
    fields("cameraLocalPosition", cameraLocalPosition);
    fields("useDefaultPerspTilt", useDefaultPerspTilt);
    fields("cameraPerspTilt", cameraPerspTilt);
    fields("levelRoot", levelRoot);
    fields("background", background);
    fields("entrance", entrance);
    fields("chapterExits", chapterExits);
    fields("moveExits", moveExits);
    fields("blendExits", blendExits);
    fields("objects", objects);
    fields("paperDialogs", paperDialogs);
    fields("ghostDialogs", ghostDialogs);
    fields("offsetMachines", offsetMachines);
    fields("rotateMachines", rotateMachines);
    fields("visMachines", visMachines);
    fields("elevators", elevators);
    fields("machines", machines);
    fields("targetMachines", targetMachines);
    fields("pendulumMachines", pendulumMachines);
    fields("treeElevators", treeElevators);
    fields("camDirectionTriggers", camDirectionTriggers);
    fields("godShadowTriggers", godShadowTriggers);
    fields("cameraZoomTriggers", cameraZoomTriggers);
    fields("musicTriggers", musicTriggers);
    fields("particleTriggers", particleTriggers);
    fields("expressionTriggers", expressionTriggers);
    fields("tutorialTriggers", tutorialTriggers);
    fields("pwTriggers", pwTriggers);
    fields("pwGhosts", pwGhosts);
    fields("fatherTriggers", fatherTriggers);
}

}  // namespace karn
