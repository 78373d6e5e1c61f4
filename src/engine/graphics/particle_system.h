#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/math/curve.h"
#include "engine/math/random.h"

namespace karn {

struct Particle {
    Vec3 position;  // in the world, or in the system's object when it is not `worldSpace`
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float angle = 0;  // degrees
    float spin = 0;   // degrees a second
    float seed = 0;   // 0 to 1, its own for life
};

/// Emits, moves and draws particles in game time. A pair of numbers is a range to draw from. It has its own
/// random numbers, so decoration never changes the course of a game.
///
/// `Play`, `Stop`, `Pause` and `Clear` also reach the systems of the subtree, unless told otherwise.
class ParticleSystem : public Tracked<ParticleSystem> {
public:
    enum class Shape { Sphere, Box, Disc, Ring };

    bool autoPlay = true;  // whenever it becomes live
    bool loop = true;
    bool prewarm = false;  // starts as if it had long been running
    float duration = 1;    // seconds of one round
    float delay = 0;
    float rate = 10;  // a second
    int burst = 0;    // at the start of each round
    int maxParticles = 200;

    Shape shape = Shape::Sphere;
    Vec3 area;             // half the size of the shape in which they start
    Vec3 direction = kUp;  // in the object's space
    float spread = 0;      // degrees around `direction`; 180 is every way
    Vec2 speed{1, 1};
    float outward = 0;  // further speed away from the centre
    Vec2 lifetime{1, 1};
    Vec2 size{0.3f, 0.3f};
    Vec2 spin;

    bool worldSpace = true;  // they stay behind when the object moves
    float gravity = 0;       // units a second squared, downward
    float drag = 0;
    float wander = 0;  // the speed of each one's own lazy drift

    Figure figure = Figure::Glow;
    Ref<Picture> picture;  // in place of the figure
    Color color = kWhite;
    Paint paint = Paint::None;
    Gradient colorOverLife{{{0, kClearWhite}, {0.15f, kWhite}, {0.6f, kWhite}, {1, kClearWhite}}};
    Curve sizeOverLife{{{0, 1}}};
    float additive = 1;  // 0 covers what is behind, 1 adds light to it
    float stretch = 0;   // seconds of its way that a particle is drawn out along
    bool flat = false;   // lies level, like a ripple, instead of facing the camera

    /// Starts a round, or goes on after a pause. A system that is emitting carries on undisturbed.
    void Play(bool withChildren = true);
    /// Emits no more; the particles live out their time.
    void Stop(bool withChildren = true);
    void SetPlaying(bool playing) { playing ? Play() : Stop(); }
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);

    /// Not paused, and emitting.
    bool IsPlaying() const { return _emitting && !_paused; }
    bool IsPaused() const { return _paused; }

    const std::vector<Particle>& particles() const { return _particles; }
    void SetParticles(std::vector<Particle> particles) { _particles = std::move(particles); }

    /// The engine calls this once a frame.
    void Advance(float seconds);

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::vector<Ref<ParticleSystem>> Family(bool withChildren);
    void Start();
    void Move(float seconds);
    void Emit(int count);
    Vec3 DrawStart();
    Vec3 DrawHeading();

    std::vector<Particle> _particles;
    RandomSequence _random;
    float _time = 0;  // within the round; negative during the delay
    float _owed = 0;  // the fraction of a particle not yet emitted
    bool _burstDue = false;
    bool _warmUpDue = false;
    bool _emitting = false;
    bool _paused = false;
};
KARN_ENUM_NAMES(ParticleSystem::Shape, "Sphere", "Box", "Disc", "Ring")

}  // namespace karn
