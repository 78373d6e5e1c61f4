// The run's one seeded generator: the same seed and the same touches give the same run.
#pragma once

#include <cstdint>

#include "engine/math/quaternion.h"

namespace karn {

/// A small generator that gives the same numbers on every platform.
class RandomSequence {
public:
    explicit RandomSequence(uint64_t seed = 0) : _state(seed) {}

    /// From `low` to `high`, both included.
    float Float(float low, float high);
    /// From `low` up to but not including `high`; `low` when the range is empty.
    int Int(int low, int high);
    Vec3 UnitVector();

private:
    uint32_t Next();

    uint64_t _state;
};

void SeedRandom(uint64_t seed);
float RandomFloat(float low, float high);
int RandomInt(int low, int high);
Vec3 RandomUnitVector();
Quat RandomRotation();

}  // namespace karn
