#include "engine/tween/ease.h"

#include "engine/math/scalar.h"

namespace karn {
namespace {

/// In the order of `Ease`, which lists each family as In, Out, InOut.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Side { In, Out, InOut };
constexpr int kSides = 3;

/// A ball dropped from height 1 at `t` = 0, which bounces three times, each a quarter as high as the last.
float BallHeight(float t) {
    constexpr float kFallsInAll = 2.75f;
    float sinceTop = t * kFallsInAll;
    float fall = 1;  // how long this arc takes from its top to the ground
    for (int bounce = 0; bounce < 3 && sinceTop > fall; ++bounce) {
        sinceTop -= fall * 1.5f;
        fall /= 2;
    }
    return fall * fall - sinceTop * sinceTop;
}

float EasedIn(Family family, float t, float overshoot) {
    switch (family) {
        case Family::Sine: return 1 - CosDegrees(90 * t);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Elastic: {
            constexpr float kPeriod = 0.3f;
            return std::exp2(10 * (t - 1)) * CosDegrees(360 * (t - 1) / kPeriod);
        }
        case Family::Back: return t * t * (t + overshoot * (t - 1));
        case Family::Bounce: return BallHeight(1 - t);
    }
    return t;
}

}  // namespace

float Eased(Ease ease, float t) {
    // Each makes Back overshoot by a tenth of the whole way.
    constexpr float kOvershoot = 1.70158f;
    constexpr float kHalfWayOvershoot = 2.59491f;

    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / kSides);
    const auto side = static_cast<Side>(index % kSides);
    if (side == Side::In) return EasedIn(family, t, kOvershoot);
    if (side == Side::Out) return 1 - EasedIn(family, 1 - t, kOvershoot);
    if (t < 0.5f) return EasedIn(family, 2 * t, kHalfWayOvershoot) / 2;
    return 1 - EasedIn(family, 2 - 2 * t, kHalfWayOvershoot) / 2;
}

}  // namespace karn
