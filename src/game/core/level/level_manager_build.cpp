/*
 * Turns a level description into live objects under one top object, or brings back a level that
 * was hidden earlier. A new build creates the entrance and exits first, then the papers, then the
 * remaining records, and hands back references to the top, the entrance and the move exits. The
 * load calls this after the old levels have been cleared away and before it raises
 * `levelInitEvent`.
 */
#include "game/control/records.h"
#include "game/core/level/level_manager.h"
#include "game/core/sound/music_trigger.h"
#include "game/core/utils/search.h"
#include "game/machines/records.h"
#include "game/story/records.h"
#include "game/ui/records.h"

namespace karn {
namespace {

// Rebuilds the references by searching under the top object for the names in the records, so an
// entrance or move exit must keep its recorded name while the level is hidden. `Init` doesn't run
// a second time on behaviours whose `_initCalled` is already set.
LevelManager::LevelObj Reactivate(const LevelData& data, Object& top) {
    top.SetActive(true);
    LevelManager::LevelObj level{.topNode = top};
    if (data.entrance) level.entrance = Utils::FindObject(data.entrance->name, top);
    for (const MoveExitData& exit : data.moveExits)
        level.moveExits.push_back(Utils::FindObject(exit.name, top));
    return level;
}

}  // namespace

LevelManager::LevelObj LevelManager::CreateLevelObjects(LevelData& data, Object& parent) {
    // The search key is the name given to the top object below, so the two must stay the same.
    if (const Ref<Object> hidden = Utils::FindObject(data.levelName, *levelRoot, /*quiet=*/true))
        return Reactivate(data, *hidden);

    Object& top = data.levelRoot.CreateObject();
    top.name = data.levelName;
    top.SetParent(parent);
    LevelObj level{.topNode = top};

    const auto place = [&top](Object& created) -> Object& {
        // Keeps the pose relative to the parent, so a recorded position counts from the level's
        // top object.
        created.SetParent(top, Keep::LocalPose);
        return created;
    };
    // Takes lists of different record types; the comma fold handles them strictly from left to
    // right, so the order of the arguments is the order of creation.
    const auto createEach = [&place](auto&... kinds) {
        const auto createAll = [&place](auto& records) {
            for (ObjectData& record : records) place(record.CreateObject());
        };
        (createAll(kinds), ...);
    };

    // The order of creation is the order of the children, and so of every search and every Init.
    if (data.entrance) level.entrance = place(data.entrance->CreateObject());
    // Written out, unlike the other exits, because these objects are also kept in the result.
    for (MoveExitData& exit : data.moveExits) level.moveExits.emplace_back(place(exit.CreateObject()));
    createEach(data.blendExits, data.chapterExits);
    // Papers need the level's name as well, which `createEach` has no way to pass.
    for (PaperDialogData& paper : data.paperDialogs) place(paper.CreateObject(data.levelName));
    _currentCollectableCount = static_cast<int>(data.paperDialogs.size());
    createEach(data.ghostDialogs, data.offsetMachines, data.rotateMachines, data.visMachines, data.elevators,
               data.machines, data.targetMachines, data.pendulumMachines, data.treeElevators,
               data.camDirectionTriggers, data.godShadowTriggers, data.cameraZoomTriggers, data.musicTriggers,
               data.particleTriggers, data.expressionTriggers, data.tutorialTriggers, data.pwTriggers,
               data.pwGhosts, data.fatherTriggers, data.objects);
    return level;
}

}  // namespace karn
