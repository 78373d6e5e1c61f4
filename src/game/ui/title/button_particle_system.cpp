/*
 * Emits particles from a fixed pool, made once on creation. One routine hands out slots at a
 * steady rate, and each particle then flies in a routine of its own until its lifetime is over. An
 * object's active flag is the only record of whether its slot is taken. The slot number also sets
 * the direction, so the pool as a whole covers the fan.
 */
#include "game/ui/title/button_particle_system.h"

#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/graphics/picture.h"
#include "engine/math/random.h"
#include "engine/scene/scene.h"
#include "engine/system/clock.h"

namespace karn {

void ButtonParticleSystem::Describe(Fields& fields) {
    fields("Particle", Particle);
    fields("Duration", Duration);
    fields("Looping", Looping);
    fields("Lifetime", Lifetime);
    fields("Speed", Speed);
    fields("Size", Size);
    fields("PlayOnAwake", PlayOnAwake);
    fields("Gravity", Gravity);
    fields("EmissionsPerSecond", EmissionsPerSecond);
    fields("EmissionDirection", EmissionDirection);
    fields("EmissionAngle", EmissionAngle);
    fields("ColorOverLifetime", ColorOverLifetime);
    fields("SizeOverLifetime", SizeOverLifetime);
    fields("SpeedOverLifetime", SpeedOverLifetime);
}

void ButtonParticleSystem::Init() {
    // Holds all the particles that can be alive at once, with a tenth to spare and one more. The
    // defaults give 5 * 10 * 1.1 + 1 = 56 for about 50 in flight.
    const int poolSize = static_cast<int>(Lifetime * EmissionsPerSecond * 1.1f + 1);
    for (int i = 0; i < poolSize; ++i) {
        Object& particle = NewObject("Particle", object());
        Image& image = particle.Add<Image>();
        image.picture = Particle;
        image.rect().SetSize({100, 100});
        particle.SetActive(false);
        ParticlePool.emplace_back(image);
    }
    // Half the gap between neighbouring slots, in degrees: 90 / 56 is about 1.6.
    angleInterval = EmissionAngle / static_cast<float>(poolSize);
}

// A particle left active would keep its slot taken for good, as no flight routine remains to free
// it.
void ButtonParticleSystem::OnEnabled() {
    // Being hidden ended the emission and left its particles in mid-air.
    for (const Ref<Image>& particle : ParticlePool) particle->object().SetActive(false);
    if (PlayOnAwake) Play();
}

void ButtonParticleSystem::Play() {
    // Replaces a running emission. Particles already in flight carry on, since their routines are
    // separate.
    RestartRoutine(_emission, EmissionRoutine());
}

Routine ButtonParticleSystem::EmissionRoutine() {
    const float interval = 1 / EmissionsPerSecond;
    const int poolSize = static_cast<int>(ParticlePool.size());
    float timer = 0;
    for (Playtime = 0; Looping || Playtime < Duration;) {
        Playtime += Time().delta;
        // The remainder carries over to the next frame. At 10 a second, a frame of 0.25 s emits
        // two particles and keeps 0.05 s.
        for (timer += Time().delta; timer > interval; timer -= interval) {
            ParticlePoolPointer = (ParticlePoolPointer + 1) % poolSize;
            const int slot = poolSize - 1 - ParticlePoolPointer;
            // A slot that is still flying is passed over and its emission is dropped, not put off.
            if (!ParticlePool[slot]->object().activeByItself()) StartRoutine(FlightRoutine(slot));
        }
        co_await EndOfFrame();
    }
}

Routine ButtonParticleSystem::FlightRoutine(int slot) {
    const Ref<Image> image = ParticlePool[slot];
    const Ref<Object> particle = image->object();
    const float jitter = RandomFloat(-angleInterval, angleInterval);
    // Slot 0 points at about -90 degrees, slot 28 of 56 straight along EmissionDirection and slot
    // 55 at about 87. The jitter reaches halfway to the neighbours, which fills the gaps between
    // the slots.
    const Quat turn =
        Quat::Euler({0, 0, jitter + 2 * angleInterval * static_cast<float>(slot) - EmissionAngle});
    const Vec3 direction = Normalized(turn * ToVec3(EmissionDirection));

    particle->SetActive(true);
    particle->SetLocalPosition(kZero);
    particle->SetLocalRotation(turn);
    for (float age = 0; age < Lifetime;) {
        // Age grows before it is used, so the last frame can hand the curves a life slightly above
        // 1.
        age += Time().delta;
        const float life = age / Lifetime;
        const Vec3 step = direction * (SpeedOverLifetime.Evaluate(life) * Speed) + kUp * (Gravity * age);
        particle->SetPosition(particle->position() + step);
        particle->SetLocalScale(Vec3::All(SizeOverLifetime.Evaluate(life) * Size));
        image->color = ColorOverLifetime.Evaluate(life);
        co_await EndOfFrame();
    }
    // Frees the slot for EmissionRoutine.
    particle->SetActive(false);
}

}  // namespace karn
