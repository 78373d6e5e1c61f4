#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

namespace karn {

/// Switches named objects off, half a second after the level is set up.
class TempTreeDisabler : public Behaviour {
public:
    std::vector<std::string> DisableObjects;

    void Describe(Fields& fields) override;

private:
    void OnEnabled() override;
    void LevelInitCompleted() { Invoke(&TempTreeDisabler::Disable, 0.5f); }
    void Disable();
};

/// Lifts a background, and then a lift, some seconds after it starts.
class TempAnimationTreeCrystal : public Behaviour {
public:
    Ref<Object> background;
    Ref<Object> elevator;

    void Describe(Fields& fields) override;

private:
    void OnStarted() override;
};

/// Her father is gone `delay` seconds after she walks in.
class TempFatherFloor : public Behaviour {
public:
    float delay = 0;
    Ref<Object> father;

    void Describe(Fields& fields) override;

private:
    void OnVolumeEntered(Collider& col) override;
};

/// Cuts to the next chapter shortly after she walks in.
class TempNextChapterTrigger : public Behaviour {
private:
    void OnVolumeEntered(Collider& col) override;
    void ToNext();
};

}  // namespace karn
