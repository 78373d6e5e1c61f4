#pragma once

#include "game/core/base_behavior.h"

namespace karn {

/// The frame of everything that stops the player to show her something. When she walks in, it takes control
/// and runs `PreShow`, `Show` and `PostShow`; each tap then calls `NextLine`, until that calls `DoClose`,
/// which runs `Close` and gives control back. It opens once.
class BaseDialogTrigger : public BaseBehavior {
public:
    bool triggerOnce = true;

    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnVolumeEntered(Collider& col) override;

    /// A dialog that is picked up never opens.
    void SetPickedUp(bool state) { _pickedUp = state; }

protected:
    /// The lead-in, which walks her up to the object.
    virtual Routine PreShow();
    // A step that returns seconds makes the frame wait for them.
    virtual float DoPreShowFx() { return 0; }
    virtual float Show() { return 0; }
    virtual void PostShow() {}
    virtual float Close() { return 0; }
    virtual void NextLine() {}

    void DoClose();

    bool _opened = false;
    bool _pickedUp = false;
    // What the close gives back.
    bool _resetPlayer = true;
    bool _resetCamera = true;

private:
    Routine ShowRoutine();
    Routine LeadIn();
    Routine CloseRoutine();
    void DoNextLine(Ref<Object> obj);

    bool _tookControl = false;
    bool _preShowing = false;
    bool _closing = false;
    bool _triggeredOnce = false;
    bool _oldCamEnabled = false;
    RoutineId _showRoutine;
    RoutineId _closeRoutine;
};

}  // namespace karn
