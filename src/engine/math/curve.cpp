/*
 * Finds the two keys around a time and blends them, smoothly for numbers and evenly for colours.
 * Beyond the ends the nearest key holds; no keys gives 0 or white.
 */
#include "engine/math/curve.h"

#include "engine/math/scalar.h"

namespace karn {
namespace {

/// Calls `blend` with the keys on either side of `time` and how far it lies between them.
template <class Key, class Blend>
auto Between(const std::vector<Key>& keys, float time, Blend blend) {
    // Strictly later, so of two keys at one time the last counts and the division below never
    // meets a zero gap.
    const auto next =
        std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return blend(*next, *next, 0.0f);
    const Key& last = *(next - 1);
    if (next == keys.end()) return blend(last, last, 0.0f);
    return blend(last, *next, (time - last.time) / (next->time - last.time));
}

}  // namespace

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    return Between(keys, time, [](const Key& a, const Key& b, float t) {
        // Scaling by the gap makes a slope mean value per unit of time, however far apart the keys
        // are.
        const float bend = (b.time - a.time) * t * (1 - t) * (a.slope * (1 - t) - b.slope * t);
        return Lerp(a.value, b.value, t * t * (3 - 2 * t)) + bend;
    });
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return kWhite;
    return Between(keys, time, [](const Key& a, const Key& b, float t) { return Lerp(a.color, b.color, t); });
}

}  // namespace karn
