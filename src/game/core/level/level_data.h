/*
 * Holds what a level is made of: its settings, its root, and lists of records from which its
 * objects are created. The level manager reads it in two steps: the build turns the records into
 * objects under one top object, and the load later applies settings such as light, directions and
 * camera. The element types of most lists are only declared here, which keeps this header free of
 * the other subsystems.
 */
#pragma once

#include <optional>

#include "engine/content/asset.h"
#include "game/core/level/object_data.h"
#include "game/core/state_machine.h"

namespace karn {

/// The description of one level, a file of content/levels. Play never changes it.
class LevelData : public Asset {
public:
    static constexpr std::string_view kFolder = "levels";
    static constexpr std::string_view kExtension = ".json";

    // Serves as the level's key: `FindLevel` searches by it, progress is saved under it, and the
    // built top object bears it, which is how a hidden level is found again.
    std::string levelName;  // "level_02_01"
    EnvType envType = EnvType::Mine;
    // The chapter's number, not its place in `levelEntries`. The title card shown between chapters
    // is asked for with this number plus one.
    int chapterId = 0;
    std::string subName;

    std::vector<CameraDirection> enabledDirections;
    // When this isn't empty, the load keeps the finished level covered for longer, 1.5 seconds
    // against 0.6.
    std::vector<CameraDirection> enabledPowerWalls;
    bool hasLight = false;
    float envLightIntensity = 0;
    bool cameraEnabled = false;
    float cameraFOV = 0;  // 0 or less keeps the camera's own
    Vec3 cameraLocalPosition;
    bool useDefaultPerspTilt = false;
    Vec3 cameraPerspTilt;

    ObjectData levelRoot;
    std::optional<ObjectData> background;
    // A level without one leaves the player wherever the load parked her.
    std::optional<ObjectData> entrance;

    // Writing `class` inside the angle brackets also declares the type in this namespace. A vector
    // may name an incomplete element type, provided the type is complete wherever the vector's
    // members are used.
    std::vector<class ChapterExitData> chapterExits;
    std::vector<class MoveExitData> moveExits;
    std::vector<class BlendExitData> blendExits;
    std::vector<ObjectData> objects;
    std::vector<class PaperDialogData> paperDialogs;
    std::vector<class GhostDialogData> ghostDialogs;
    std::vector<class OffsetMachineData> offsetMachines;
    std::vector<class RotateMachineData> rotateMachines;
    std::vector<class VisMachineData> visMachines;
    std::vector<class ElevatorData> elevators;
    std::vector<class CameraDrivenMachineData> machines;
    std::vector<class TargetMachineData> targetMachines;
    std::vector<class PendulumMachineData> pendulumMachines;
    std::vector<class TreeElevatorData> treeElevators;
    std::vector<class CamDirTriggerData> camDirectionTriggers;
    std::vector<class GodShadowTriggerData> godShadowTriggers;
    std::vector<class CamZoomTriggerData> cameraZoomTriggers;
    std::vector<class MusicTriggerData> musicTriggers;
    std::vector<class ParticleTriggerData> particleTriggers;
    std::vector<class ExpressionTriggerData> expressionTriggers;
    std::vector<class TutorialTriggerData> tutorialTriggers;
    std::vector<class PWTriggerData> pwTriggers;
    std::vector<class PWGhostData> pwGhosts;
    std::vector<class IGCFatherDisappearData> fatherTriggers;

    // Out of line, so that this header need not know the records of the other subsystems.
    LevelData();
    ~LevelData() override;

    void Describe(Fields& fields) override;
};

}  // namespace karn
