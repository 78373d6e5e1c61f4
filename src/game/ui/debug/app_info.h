// The application's version and frame rate.
#pragma once

#include "engine/scene/behaviour.h"

namespace karn {

class Text;

/// Writes the version into a text.
class GameVersion : public Behaviour {
public:
    Ref<Text> versionText;

    void Describe(Fields& fields) override;

private:
    void OnStarted() override;
};

/// Shows the frame rate twice a second, also in a pause.
class FrameRate : public Behaviour {
public:
    Ref<Text> rate;

    void Describe(Fields& fields) override;

private:
    void OnStarted() override { ScheduleMeasurement(); }

    void ScheduleMeasurement();
};

/// Asks for 60 frames a second, in place of the boot scene's 30.
class TargetFrameRate : public Behaviour {
    void OnStarted() override;
};

}  // namespace karn
