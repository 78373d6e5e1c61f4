/*
 * Checks that the corners of the game's screen are found at the right places on surfaces of other
 * shapes, given as fractions with y running down.
 */
#include "platform/screen_fit.h"

#include "support/engine_test.h"

namespace karn {
namespace {

TEST(ScreenFit, FindsTheGamesCornersOnEverySurface) {
    constexpr Vec2 kScreen{2160, 1080};
    const struct {
        const char* name;
        int width, height;
        bool mayTurn;
        Vec2 bottomLeft, topRight;  // as places on the surface
    } cases[]{
        {"the same shape", 800, 400, true, {0, 1}, {1, 0}},
        {"bars at the sides", 1600, 400, true, {0.25f, 1}, {0.75f, 0}},
        {"a tall window", 400, 800, false, {0, 0.625f}, {1, 0.375f}},
        {"a phone held upright", 400, 1000, true, {0, 0.1f}, {1, 0.9f}},
    };
    // The screen is twice as wide as high, so a surface of 1600 by 400 shows it 800 wide, from
    // 0.25 to 0.75.
    for (const auto& surface : cases) {
        SCOPED_TRACE(surface.name);
        const ScreenFit fit(kScreen, surface.width, surface.height, surface.mayTurn);
        EXPECT_THAT(ToVec3(fit.ToScreen(surface.bottomLeft)), IsAt(kZero, 0.01f));
        EXPECT_THAT(ToVec3(fit.ToScreen(surface.topRight)), IsAt(ToVec3(kScreen), 0.01f));
    }
}

}  // namespace
}  // namespace karn
