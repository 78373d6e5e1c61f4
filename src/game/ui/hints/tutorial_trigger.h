#pragma once

#include "engine/scene/behaviour.h"
#include "game/core/level/object_data.h"
#include "game/ui/hints/tutorial_data.h"

namespace karn {

/// Asks for a hint when the player walks in, and for another when she walks out.
class TutorialTrigger : public Behaviour {
public:
    TutorialData enterTtutorial;
    TutorialData exitTtutorial;
    bool alignXform = false;  // place the hint over this object
    bool useOnce = false;

    void Describe(Fields& fields) override;

private:
    void OnVolumeEntered(Collider& col) override { Request(col, enterTtutorial, _enterUsed); }
    void OnVolumeExited(Collider& col) override { Request(col, exitTtutorial, _exitUsed); }

    void Request(Collider& col, const TutorialData& tutorial, bool& used);

    bool _enterUsed = false;
    bool _exitUsed = false;
};

class TutorialTriggerData : public ObjectData {
public:
    TutorialData enterTtutorial;
    TutorialData exitTtutorial;
    bool useOnce = false;
    bool alignXform = false;

protected:
    void DescribeSettings(Fields& fields) override;
    Ref<Component> GetScript(Object& go) override {
        return RequireScript<TutorialTrigger>(go, "TutorialTrigger");
    }
};

}  // namespace karn
