/*
 * Keeps a test's engine and catches what it logs. The sink set at each engine start puts every
 * line in one list, and errors and worse in a second, which must be empty when the test ends. Both
 * lists outlive a restart.
 */
#include "support/engine_test.h"

#include <cstdlib>
#include <filesystem>

#include "engine/content/library.h"
#include "engine/content/template.h"

namespace karn {

std::ostream& operator<<(std::ostream& out, Vec3 v) {
    return out << Format("({}, {}, {})", v.x, v.y, v.z);
}

EngineTest::EngineTest() {
    host.contentFolder = KARN_SOURCE_DIR "/content";
    host.dataFolder = std::filesystem::temp_directory_path() / "karn-test-XXXXXX";
    // mkdtemp fills in the X's in place, so dataFolder then holds the real path.
    EXPECT_NE(mkdtemp(host.dataFolder.data()), nullptr);
    RestartEngine();
}

EngineTest::~EngineTest() {
    engine.reset();
    EXPECT_THAT(_problems, testing::IsEmpty());
    std::filesystem::remove_all(host.dataFolder);
}

void EngineTest::RestartEngine() {
    // emplace destroys the old engine before it builds the next, so two never overlap.
    engine.emplace(host);
    Service<Log>().sink = [this](LogLevel level, const std::string& line) {
        _log.push_back(line);
        if (level >= LogLevel::Error) _problems.push_back(line);
    };
}

void EngineTest::RunFrames(int count, float seconds) {
    for (int i = 0; i < count; ++i) engine->Frame(seconds);
}

void EngineTest::RunSeconds(float seconds) {
    // Rounds to whole frames: 0.5 seconds run 30, even if the division lands just below.
    RunFrames(RoundToInt(seconds / kFrame));
}

Object& EngineTest::Make(std::string_view json) {
    const std::string name = Format("made{}", ++_made);
    Provide(Format("templates/{}.json", name), std::string(json));
    return Instantiate(Load<Template>(name));
}

void EngineTest::Provide(const std::string& file, std::string text) {
    Service<Library>().Provide(file, std::move(text));
}

bool EngineTest::Logged(std::string_view part) const {
    return std::any_of(_log.begin(), _log.end(),
                       [part](const std::string& line) { return Contains(line, part); });
}

std::vector<std::string> EngineTest::TakeProblems() {
    return std::exchange(_problems, {});
}

}  // namespace karn
