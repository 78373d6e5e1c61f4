#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/system/log.h"

namespace karn {

inline constexpr float kFrame = 1.0f / 60;

std::ostream& operator<<(std::ostream& out, Vec3 v);

MATCHER_P2(IsNear, expected, tolerance, "") {
    return Distance(arg, expected) <= tolerance;
}

/// `EXPECT_THAT(object.position(), IsAt({1, 2, 3}))`.
inline auto IsAt(Vec3 expected, float tolerance = 1e-3f) {
    return IsNear(expected, tolerance);
}

/// A fresh engine on the real content folder and an empty data folder. The test fails if an error or a
/// fault was logged that it did not take with `TakeProblems`.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Ends the engine and starts another on `host`, as a new run of the program would.
    void RestartEngine();

    void RunFrames(int count, float seconds = kFrame);
    void RunSeconds(float seconds);

    /// Makes the template that `json` spells out.
    Object& Make(std::string_view json);
    /// Serves `text` as a file of the content folder.
    void Provide(const std::string& file, std::string text);

    bool Logged(std::string_view part) const;
    /// The errors and faults logged since the last call.
    std::vector<std::string> TakeProblems();

    Host host;
    std::optional<Engine> engine;

private:
    std::vector<std::string> _log;
    std::vector<std::string> _problems;
    int _made = 0;
};

}  // namespace karn
