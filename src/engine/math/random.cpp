/*
 * Draws numbers, directions and rotations from one shared sequence. Each draw moves it on, so
 * adding or reordering calls changes whatever is drawn afterwards.
 */
#include "engine/math/random.h"

#include "engine/system/service.h"

namespace karn {

uint32_t RandomSequence::Next() {
    // The state only steps forward, wrapping on overflow; the mixing works on a copy.
    uint64_t mixed = _state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return static_cast<uint32_t>(mixed >> 32);
}

float RandomSequence::Float(float low, float high) {
    // A float holds whole numbers of 24 bits exactly, so both ends can be reached.
    constexpr uint32_t kSteps = (1 << 24) - 1;
    return Lerp(low, high, static_cast<float>(Next() & kSteps) / kSteps);
}

int RandomSequence::Int(int low, int high) {
    // Int(3, 7) takes a remainder of 0 to 3 and gives 3 to 6.
    return high > low ? low + static_cast<int>(Next() % static_cast<uint32_t>(high - low)) : low;
}

Vec3 RandomSequence::UnitVector() {
    // Even heights cover a sphere evenly, where even pitch angles would crowd the poles.
    const float y = Float(-1, 1);
    const float bearing = Float(0, 360);
    const float radius = std::sqrt(std::max(1 - y * y, 0.0f));
    return {radius * SinDegrees(bearing), y, radius * CosDegrees(bearing)};
}

void SeedRandom(uint64_t seed) {
    Service<RandomSequence>() = RandomSequence(seed);
}
float RandomFloat(float low, float high) {
    return Service<RandomSequence>().Float(low, high);
}
int RandomInt(int low, int high) {
    return Service<RandomSequence>().Int(low, high);
}
Vec3 RandomUnitVector() {
    return Service<RandomSequence>().UnitVector();
}

Quat RandomRotation() {
    const Quat facing = Quat::Look(RandomUnitVector());
    return facing * Quat::AngleAxis(RandomFloat(0, 360), kForward);
}

}  // namespace karn
