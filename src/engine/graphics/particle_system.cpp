/*
 * Emits and moves particles step by step. Advance ages and moves the living ones first and emits
 * afterwards, so a new particle stays at age 0 until the next step. Two flags decide what a step
 * does: a pause freezes the system, while a stop ends emission and lets the living particles
 * finish.
 */
#include "engine/graphics/particle_system.h"

#include <utility>

#include "engine/content/fields.h"

namespace karn {

namespace {

constexpr int kMostParticles = 10'000;  // in one system, whatever its fields say

/// Hands each new system a different seed, in an order that repeats from run to run.
struct Seeds {
    uint64_t next = 1;
};

Vec3 Drift(const Particle& particle) {
    // The seed shifts the phases, so particles of the same age drift differently.
    const float phase = particle.seed * 100;
    return {std::sin(particle.age * 0.9f + phase), 0.6f * std::sin(particle.age * 0.7f + phase * 2),
            std::cos(particle.age * 1.1f + phase * 3)};
}

}  // namespace

void ParticleSystem::Play(bool withChildren) {
    for (const Ref<ParticleSystem>& system : Family(withChildren)) {
        // Coming back from a pause ends here, so the round goes on where it was instead of
        // starting again.
        if (std::exchange(system->_paused, false)) continue;
        if (!system->_emitting && system->IsLive()) system->Start();
    }
}

void ParticleSystem::Stop(bool withChildren) {
    for (const Ref<ParticleSystem>& system : Family(withChildren))
        system->_emitting = system->_paused = false;
}

void ParticleSystem::Pause(bool withChildren) {
    // An idle system without particles is not marked paused, or the next Play would merely lift
    // the pause and start nothing.
    for (const Ref<ParticleSystem>& system : Family(withChildren))
        system->_paused = system->_emitting || !system->_particles.empty();
}

void ParticleSystem::Clear(bool withChildren) {
    for (const Ref<ParticleSystem>& system : Family(withChildren)) system->_particles.clear();
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Family(bool withChildren) {
    if (withChildren) return object().GetAllBelow<ParticleSystem>(true);
    return {this};
}

void ParticleSystem::Start() {
    _emitting = _burstDue = true;
    _time = -delay;
    _owed = 0;
    _warmUpDue = prewarm;
}

void ParticleSystem::Advance(float seconds) {
    if (_paused) return;
    // Not done in `Start`: whoever made the object has yet to put it in its place then.
    if (std::exchange(_warmUpDue, false)) {
        // The flag is already cleared, so these inner calls do not warm up again. A lifetime of 2
        // runs 40 steps of 0.05 seconds.
        constexpr int kSteps = 40;
        for (int i = 0; i < kSteps; ++i) Advance(lifetime.y / kSteps);
    }
    Move(seconds);
    if (!_emitting) return;

    _time += seconds;
    if (_time < 0) return;
    // Time within the delay earns nothing: a 0.05 second frame that ends at _time 0.01 earns 0.01
    // seconds of rate. Whole particles are emitted and the fraction is carried over.
    _owed = std::clamp<float>(_owed + rate * std::min(seconds, _time), 0, kMostParticles);
    const int due = static_cast<int>(_owed);
    _owed -= static_cast<float>(due);
    Emit(due + (std::exchange(_burstDue, false) ? std::min(burst, kMostParticles) : 0));
    if (_time < duration) return;
    // The overshoot is kept, so that rounds do not drift.
    _time -= duration;
    _emitting = _burstDue = loop;
}

void ParticleSystem::Move(float seconds) {
    if (_particles.empty()) return;
    // Local particles need the world's down turned into the object's space.
    const Vec3 down = worldSpace ? -kUp : object().rotation().inverse() * -kUp;
    // Exponential decay keeps drag independent of the frame length: two half steps multiply to the
    // same factor as a whole one.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.angle += particle.spin * seconds;
        particle.velocity = (particle.velocity + down * (gravity * seconds)) * kept;
        particle.position += particle.velocity * seconds;
        if (wander != 0) particle.position += Drift(particle) * (wander * seconds);
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Emit(int count) {
    const auto draw = [this](Vec2 range) { return _random.Float(range.x, range.y); };
    // With a limit of 200 and 195 alive, 8 due become 5 and the rest are dropped. A negative room
    // emits nothing.
    const int room = std::clamp(maxParticles, 0, kMostParticles) - static_cast<int>(_particles.size());
    for (count = std::min(count, room); count > 0; --count) {
        Particle particle{.position = DrawStart()};
        particle.velocity = DrawHeading();
        // The position is still relative to the centre here, which outward relies on, so the step
        // into world space must come later.
        particle.velocity = particle.velocity * draw(speed) + Normalized(particle.position) * outward;
        particle.lifetime = draw(lifetime);
        particle.size = draw(size);
        particle.spin = draw(spin);
        particle.angle = spin == Vec2{} ? 0 : draw({0, 360});
        particle.seed = draw({0, 1});
        if (worldSpace) {
            particle.position = object().localToWorld().Point(particle.position);
            particle.velocity = object().rotation() * particle.velocity;
        }
        _particles.push_back(particle);
    }
}

Vec3 ParticleSystem::DrawStart() {
    if (shape == Shape::Box)
        return area * Vec3{_random.Float(-1, 1), _random.Float(-1, 1), _random.Float(-1, 1)};
    const float share = _random.Float(0, 1);
    // The cube root spreads starts evenly through the volume: a share of 0.125 gives half the
    // radius, which holds an eighth of the ball. The disc does the same with a square root.
    if (shape == Shape::Sphere) return area * _random.UnitVector() * std::cbrt(share);
    const float bearing = _random.Float(0, 360);
    const float reach = shape == Shape::Ring ? 1 : std::sqrt(share);
    return area * Vec3{SinDegrees(bearing), 0, CosDegrees(bearing)} * reach;
}

Vec3 ParticleSystem::DrawHeading() {
    // Drawing the cosine evenly covers the cap of directions evenly. A spread of 0 gives along 1
    // and across 0, straight along the direction.
    const float along = _random.Float(CosDegrees(spread), 1);
    const float across = std::sqrt(std::max(0.0f, 1 - along * along));
    const float bearing = _random.Float(0, 360);
    return Quat::Look(direction) * Vec3{across * SinDegrees(bearing), across * CosDegrees(bearing), along};
}

void ParticleSystem::OnCreated() {
    _random = RandomSequence(Service<Seeds>().next++);
}

void ParticleSystem::OnEnabled() {
    if (autoPlay) Play(false);
}

void ParticleSystem::OnDisabled() {
    // Stopping lifts a pause too, so that Play starts a fresh round once the system is enabled
    // again.
    Stop(false);
    Clear(false);
}

void ParticleSystem::Describe(Fields& fields) {
    fields("autoPlay", autoPlay);
    fields("loop", loop);
    fields("prewarm", prewarm);
    fields("duration", duration);
    fields("delay", delay);
    fields("rate", rate);
    fields("burst", burst);
    fields("maxParticles", maxParticles);
    fields("shape", shape);
    fields("area", area);
    fields("direction", direction);
    fields("spread", spread);
    fields("speed", speed);
    fields("outward", outward);
    fields("lifetime", lifetime);
    fields("size", size);
    fields("spin", spin);
    fields("worldSpace", worldSpace);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("wander", wander);
    fields("figure", figure);
    fields("picture", picture);
    fields("color", color);
    fields("paint", paint);
    fields("colorOverLife", colorOverLife);
    fields("sizeOverLife", sizeOverLife);
    fields("additive", additive);
    fields("stretch", stretch);
    fields("flat", flat);
}

}  // namespace karn
