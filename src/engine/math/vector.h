// Space is left-handed: +x right, +y up, +z forward. Angles are in degrees.
#pragma once

#include "engine/math/scalar.h"

namespace karn {

struct Vec2 {
    float x = 0, y = 0;

    bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    static constexpr Vec3 All(float value) { return {value, value, value}; }
    constexpr Vec3 WithX(float value) const { return {value, y, z}; }
    constexpr Vec3 WithY(float value) const { return {x, value, z}; }
    constexpr Vec3 WithZ(float value) const { return {x, y, value}; }
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

    bool operator==(const Vec3&) const = default;
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vec3 operator*(Vec3 v) const { return {x * v.x, y * v.y, z * v.z}; }
    constexpr Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
    constexpr Vec3 operator/(float k) const { return {x / k, y / k, z / k}; }
    constexpr Vec3& operator+=(Vec3 v) { return *this = *this + v; }
    constexpr Vec3& operator-=(Vec3 v) { return *this = *this - v; }
    constexpr Vec3& operator*=(float k) { return *this = *this * k; }
};

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

constexpr Vec3 ToVec3(Vec2 v, float z = 0) {
    return {v.x, v.y, z};
}
constexpr float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr Vec3 Min(Vec3 a, Vec3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
constexpr Vec3 Max(Vec3 a, Vec3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}
inline Vec3 Abs(Vec3 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}
inline float Length(Vec3 v) {
    return std::sqrt(Dot(v, v));
}
inline float Length(Vec2 v) {
    return Length(ToVec3(v));
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}

/// The vector at length one; zero for a vector too short to have a direction.
inline Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > 1e-6f ? v / length : kZero;
}

/// The same place, but for rounding.
inline bool NearlyEqual(Vec3 a, Vec3 b) {
    return Distance(a, b) < 1e-4f;
}

/// The unsigned angle between two directions; 0 when either is zero.
float Angle(Vec3 a, Vec3 b);

/// The part of `v` that lies along `axis`.
Vec3 Project(Vec3 v, Vec3 axis);

/// `from` moved at most `maxStep` toward `to`.
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// `from` turned at most `maxDegrees` toward `to`, at its own length.
Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees);

/// Blends direction and length apart; `t` is held to [0, 1].
Vec3 Slerp(Vec3 a, Vec3 b, float t);

}  // namespace karn
