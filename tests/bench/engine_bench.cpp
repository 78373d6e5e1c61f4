// Times the frames of a busy scene, and of ten times that scene.
#include <chrono>
#include <cstdio>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"
#include "engine/tween/object_tweens.h"

namespace karn {
namespace {

// Counts for one floor. `kObjects` includes the tiles: 600 tiles with 3000 / 600 - 1 = 4
// decorations each. The divisions below are whole, so a count that doesn't divide evenly gives a
// scene of another size.
constexpr int kObjects = 3000;
constexpr int kColliders = 600;
constexpr int kMovingColliders = 30;
constexpr int kTweens = 300;
constexpr int kRoutines = 50;

constexpr int kTilesInRow = 25;
constexpr float kTileSize = 4;
constexpr float kFrameSeconds = 1.0f / 60;

class Spinner : public Behaviour {
public:
    // Never ends by itself: each frame resumes it for one step, so its cost recurs in every frame
    // that is timed.
    Routine Spin() {
        while (true) {
            object().Rotate({0, 1, 0});
            co_await NextFrame();
        }
    }
};

/// Tiles with their decorations. The ones that move slide through their neighbours.
void BuildFloor(float height) {
    std::vector<Ref<Object>> decorations;
    int tweens = 0;
    for (int i = 0; i < kColliders; ++i) {
        const int row = i / kTilesInRow;
        Object& tile = NewObject("tile");
        tile.SetPosition(
            {static_cast<float>(i % kTilesInRow) * kTileSize, height, static_cast<float>(row) * kTileSize});
        tile.Add<BoxCollider>().size = {kTileSize, 1, kTileSize};
        for (int k = 1; k < kObjects / kColliders; ++k)
            decorations.emplace_back(NewObject("decoration", tile));
        // 600 / 30 = 20, so tiles 0, 20, 40 and so on move, 30 in all. Each slides three tile
        // lengths and back without end, which keeps the physics busy throughout.
        if (i % (kColliders / kMovingColliders) != 0) continue;
        TweenPosition(tile, tile.position() + kForward * 3 * kTileSize, 2).Loops(-1, LoopType::Yoyo);
        ++tweens;
    }
    // The moving tiles have used 30 of the 300 tweens; the other 270 take one decoration each,
    // alternating scale and rotation. The iterator is shared with the routines below, so no
    // decoration gets both, and 270 + 50 must not exceed the 2400 decorations.
    auto decoration = decorations.begin();
    for (; tweens < kTweens; ++tweens) {
        const Tween tween = tweens % 2 == 0 ? TweenScale(*decoration, kZero, 1)
                                            : TweenLocalRotation(*decoration, {0, 90, 0}, 1);
        tween.Loops(-1, LoopType::Yoyo);
        ++decoration;
    }
    for (int i = 0; i < kRoutines; ++i) {
        auto& spinner = (*decoration++)->Add<Spinner>();
        spinner.StartRoutine(spinner.Spin());
    }
}

/// The median of many one-second stretches, so that other work on the machine counts for little.
double MillisecondsPerFrame(int floors) {
    constexpr int kStretches = 101;
    constexpr int kFramesInStretch = 60;
    constexpr float kFloorHeight = 16;

    // A fresh engine for each call, so the larger scene holds nothing of the smaller one.
    Engine engine({});
    for (int floor = 0; floor < floors; ++floor) BuildFloor(static_cast<float>(floor) * kFloorHeight);
    std::vector<double> times;
    for (int stretch = 0; stretch < kStretches; ++stretch) {
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kFramesInStretch; ++frame) engine.Frame(kFrameSeconds);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        times.push_back(took.count() / kFramesInStretch);
    }
    std::sort(times.begin(), times.end());
    // With 101 stretches this is element 50, which has as many times before it as after.
    return times[times.size() / 2];
}

}  // namespace
}  // namespace karn

int main() {
    const double busy = karn::MillisecondsPerFrame(1);
    const double tenfold = karn::MillisecondsPerFrame(10);
    std::printf("%-32s %10.3f ms  (budget 0.3)\n", "a frame of a busy scene", busy);
    std::printf("%-32s %10.3f ms\n", "a frame of ten times that", tenfold);
    // The budgets are only printed: exceeding one doesn't change the exit code. Growth in step
    // with the scene would give 10.
    std::printf("%-32s %10.1f x   (budget 12)\n", "growth", tenfold / busy);
}
