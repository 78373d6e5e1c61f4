/*
 * Pins the engine's math helpers to worked values: rotations, degenerate vectors, blends, curves
 * and seeded random integers. Each test builds its own inputs and shares no state with the others.
 */
#include "engine/math/curve.h"
#include "engine/math/random.h"
#include "support/engine_test.h"

namespace karn {
namespace {

TEST(Math, EulerAnglesFollowTheGamesConventions) {
    EXPECT_THAT(Quat::Euler({0, 90, 0}) * kForward, IsAt(kRight));
    EXPECT_THAT(Quat::Euler({90, 0, 0}) * kForward, IsAt(-kUp));
    // z takes right to up, x takes up to forward, and y takes forward back to right.
    EXPECT_THAT(Quat::Euler({90, 90, 90}) * kRight, IsAt(kRight)) << "z, then x, then y";
    EXPECT_EQ(Quat::Euler({-30, -90, 0}).euler(), (Vec3{330, 270, 0}));
    // Several angle triples can name one turn, above all at a pitch of 90 or -90, so the turns are
    // compared and not the angles.
    for (const Vec3 angles : {Vec3{20, 200, 310}, Vec3{90, 40, 10}, Vec3{-90, 40, 10}, Vec3{130, 0, 0}})
        EXPECT_LT(Angle(Quat::Euler(Quat::Euler(angles).euler()), Quat::Euler(angles)), 0.01f) << angles;
}

TEST(Math, DegenerateDirectionsStayFinite) {
    EXPECT_EQ(Normalized(kZero), kZero);
    EXPECT_EQ(Quat::Look(kZero), Quat{});
    EXPECT_THAT(Quat::Look(kUp) * kForward, IsAt(kUp));
    EXPECT_THAT(Quat::FromTo(kUp, -kUp) * kUp, IsAt(-kUp));
    EXPECT_NEAR(Length(Slerp(kRight, -kRight, 0.5f)), 1, 1e-4f);
}

TEST(Math, SlerpBlendsDirectionAndLengthApartAndTakesTheShortWay) {
    EXPECT_THAT(Slerp(kRight, kForward * 3, 0.5f), IsAt(Normalized(Vec3{1, 0, 1}) * 2));
    // From 350 to 30 the short way is 40 degrees through 0, so halfway is 10; the long way would
    // give 190.
    EXPECT_THAT(Slerp(Quat::Euler({0, 350, 0}), Quat::Euler({0, 30, 0}), 0.5f).euler(), IsAt({0, 10, 0}));
}

TEST(Math, CurvesFollowTheirSlopesAndLevelOffBeyondTheirEnds) {
    const Curve line{{{0, 0, 2}, {2, 4, 2}}};
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1);
    EXPECT_EQ(line.Evaluate(-1), 0);
    EXPECT_EQ(line.Evaluate(3), 4);
}

TEST(Math, RandomIntegersLeaveOutTheUpperEndAndRepeatWithTheSeed) {
    RandomSequence one(7);
    RandomSequence again(7);
    std::vector<int> drawn;
    for (int i = 0; i < 100; ++i) {
        drawn.push_back(one.Int(-1, 2));
        EXPECT_EQ(drawn.back(), again.Int(-1, 2));
    }
    EXPECT_THAT(drawn, testing::IsSupersetOf({-1, 0, 1}));
    EXPECT_THAT(drawn, testing::Each(testing::AnyOf(-1, 0, 1)));
}

}  // namespace
}  // namespace karn
