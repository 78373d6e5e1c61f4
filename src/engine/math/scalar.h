#pragma once

#include <algorithm>
#include <cmath>

namespace karn {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// The point `t` of the way from `a` to `b`; `t` may leave [0, 1]. Serves numbers, vectors and colours.
template <class T>
constexpr T Lerp(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}

/// The same angle in [0, 360).
inline float WrapDegrees(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    return wrapped < 360 ? wrapped : 0;
}

/// The shortest signed turn from one angle to another, in [-180, 180).
inline float DeltaDegrees(float from, float to) {
    return WrapDegrees(to - from + 180) - 180;
}

/// The nearest whole number; a half goes to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::nearbyint(value));
}

inline float SinDegrees(float degrees) {
    return std::sin(degrees * kRadiansPerDegree);
}
inline float CosDegrees(float degrees) {
    return std::cos(degrees * kRadiansPerDegree);
}

}  // namespace karn
