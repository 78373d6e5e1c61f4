#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace karn {

class Image;

/// While it is active, a level's picture now and then dips and springs back, and sends out a ring.
class LevelOutlinePulse : public Behaviour {
public:
    Ref<Image> outlineImage;
    Ref<Image> levelImage;
    float _interval = 2.1f;
    float _startDur = 0.5f;  // of the dip and the spring
    float _outlineDur = 1.5f;

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnEnabled() override { Reset(); }
    void OnDisabled() override { Reset(); }
    void Tick() override;

    void Reset();
    void Pulse();
    void PulseOutline();

    float _timeCounter = 0;
    std::string _delayedCallId;
    Vec3 _defaultScale = kOne;
};

}  // namespace karn
