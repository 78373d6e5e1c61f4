#pragma once

#include <string>
#include <vector>

#include "game/core/level/object_data.h"
#include "game/story/dialogs/base_dialog_trigger.h"
#include "game/story/dialogs/dialog_line.h"

namespace karn {

class Renderer;

/// A conversation with the ghost in a statue: her crystal flies in, the camera closes in from the side, and
/// the ghost rises. It ends by raising the exit `moveExitName`, or else by loading the next chapter, unless
/// a story scene has taken it over. She cannot walk afterwards. The object needs a box volume.
class GhostDialogTrigger : public BaseDialogTrigger {
public:
    float zoomFOV = 27;
    Ref<Object> moveExit;
    std::string moveExitName;
    std::vector<DialogLine> lines;
    bool cameraZoomToRight = true;
    bool ignoreIGCPos = false;       // a story scene's framing aims between the two, not at her
    Ref<Object> _2DGhost;            // carries a `StatueGhost` and a sprite
    Ref<Renderer> _3DGhostRenderer;  // the statue, if any
    float _2DGhostScale = 0.7f;
    float _2DGhostRaiseDist = 6.2f;  // the local height that the ghost rises to

    // Set by a story scene that takes the dialog over. Its framing counts only with a tilt above 0.
    Action _igcTriggerAction;
    float _igcCenterWeight = 0;
    float _igcTiltAngle = 0;
    float _igcFOV = 0;

    void Describe(Fields& fields) override;
    void Init() override;
    void OnVolumeEntered(Collider& col) override;

    /// Raises the exit, or leaves for the next chapter.
    void TriggerLevel();

protected:
    Routine PreShow() override;
    float Show() override;
    float Close() override;
    void NextLine() override;

    /// Starts the close-up; returns the direction in which it looks at the pair.
    virtual Vec3 CameraZoomIn();
    /// Returns how long the ghost takes to come or go.
    float Set2DGhostEnabled(bool enabled);
    void Start2DGhostFloat(float dur);
    /// Hands over to the story scene if there is one, or else to `TriggerLevel`.
    void Conclude();

    float _zoomDur = 0.9f;
    float _ghostBlendDur = 0.9f;
    float _yOff = 30;  // degrees by which the close-up swings round from the side view

private:
    void Face2DGhostToCamera();
    Routine MoveExitRoutine();
    Routine ToNextChapter();

    Vec3 _moveExitPos;
    float _moveExitDur = 1;
    float _moveExitOff = 20;
    size_t _curId = 0;
};

class GhostDialogData : public ObjectData {
public:
    bool triggerOnce = true;
    std::vector<DialogLine> lines;
    std::string moveExitName;

    /// Also checks that the window holds every line's picture.
    void GetData(Object& go) override;

protected:
    void DescribeSettings(Fields& fields) override;
    Ref<Component> GetScript(Object& go) override {
        return RequireScript<GhostDialogTrigger>(go, "GhostDialogTrigger");
    }
};

}  // namespace karn
