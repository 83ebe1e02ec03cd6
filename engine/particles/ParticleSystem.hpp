#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/EnumNames.hpp"
#include "engine/Math.hpp"
#include "engine/render/Renderer.hpp"

namespace Engine {
template <class T> class TypeBuilder;

/// A value drawn uniformly between two bounds each time it is used (both the same: a constant).
struct ParticleRange {
    static void Describe(Engine::TypeBuilder<ParticleRange>& t);

    float min = 0;
    float max = 0;
    constexpr ParticleRange() = default;
    constexpr ParticleRange(float value) : min(value), max(value) {}
    constexpr ParticleRange(float lo, float hi) : min(lo), max(hi) {}
    constexpr float At(float t01) const { return min + (max - min) * t01; }
};

/// A number of particles emitted at once, `time` seconds into each pass of the system.
struct ParticleBurst {
    static void Describe(Engine::TypeBuilder<ParticleBurst>& t);

    float time = 0;
    int count = 1;
};

PIXELRUN_ENUM(ParticleSimulationSpace, int,
    Local,  // particles move with the system's object
    World  // particles stay where they were emitted while the object moves on
)

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

/// What the system does to its object once it has stopped and its last particle has died.
PIXELRUN_ENUM(ParticleStopAction, int, None, Disable, Destroy)

struct Particle {
    Vec2 position;  // in the simulation space
    Vec2 velocity;  // units per second, in the simulation space
    float lifetime = 1;
    float age = 0;
    float size = 0.125f;  // world units across
    Color color;

    float RemainingLifetime() const { return lifetime - age; }
};

/// Small square particles drawn straight into the picture. Playing, the system runs passes of
/// `duration` seconds (one, or one after another when `looping`) and emits `rateOverTime`
/// particles a second plus its bursts while emission is on; Emit adds particles at any time.
/// Each particle starts at a random point of a circle of `shapeRadius` around the object,
/// moving in a random direction within `emitSpread` degrees around `emitAngle` (0 is right, 90
/// up) at a start speed, with a start lifetime, size and colour, falls with `gravity` and takes
/// the colour over its lifetime. With a fixed seed a system does the same thing every time it
/// is played.
///
/// It moves on in its late frame step, after the game has moved its object.
class ParticleSystem : public Renderer {
public:
    static void Describe(Engine::TypeBuilder<ParticleSystem>& t);

    // --- main ---
    float duration = 1;
    bool looping = true;
    bool playOnAwake = true;
    ParticleRange startLifetime{1};
    ParticleRange startSpeed{2};
    ParticleRange startSize{0.125f};
    Color startColor = Color::White();
    /// Units per second squared, in the simulation space.
    Vec2 gravity{0, 0};
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    bool useUnscaledTime = false;
    int maxParticles = 1000;
    uint32_t randomSeed = 0;
    /// A different seed each time it plays (still the same sequence from run to run).
    bool useAutoRandomSeed = false;
    ParticleStopAction stopAction = ParticleStopAction::None;

    // --- emission ---
    bool emissionEnabled = true;
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;

    // --- shape ---
    float shapeRadius = 0;
    float emitAngle = 90;
    float emitSpread = 360;

    // --- colour over lifetime (multiplies the start colour from birth to death) ---
    bool colorOverLifetimeEnabled = false;
    Color colorOverLifetimeStart = Color::White();
    Color colorOverLifetimeEnd = Color::White();

    /// Starts playing from the start of a pass (a paused system goes on where it was). Playing
    /// systems are left alone. With `withChildren`, so do the systems on the object's
    /// descendants.
    void Play(bool withChildren = true);
    /// Stops emitting; the particles already out live on unless asked to clear them.
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    /// Freezes the system and its particles until Play.
    void Pause(bool withChildren = true);
    /// Removes every particle.
    void Clear(bool withChildren = true);
    /// Emits `count` particles now, playing or not.
    void Emit(int count);

    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return paused_; }
    /// Playing and still in its passes (a finished pass of a non-looping system emits no more).
    bool IsEmitting() const { return playing_ && !paused_ && emitting_; }
    /// Playing or with particles out.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }
    /// Seconds into the current pass.
    float Time() const { return static_cast<float>(time_); }

    /// Moves the system on by `seconds`: what each frame does with its frame time.
    void Simulate(float seconds);
    /// The world position of a particle.
    Vec2 WorldPosition(const Particle& p) const;
    /// The colour a particle shows now.
    Color CurrentColor(const Particle& p) const;

    void Draw(RenderView& view) override;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void PlayOne();
    void StopOne(ParticleStopBehavior behavior);
    void EmitOne();
    void RunEmission(double seconds);
    float Random01();
    void Seed(uint64_t seed);
    template <class F> void ForSelfAndChildren(bool withChildren, F&& fn);

    std::vector<Particle> particles_;
    double time_ = 0;
    double rateCarry_ = 0;  // fractions of a particle owed by the rate
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    bool wasAlive_ = false;
    uint64_t rng_ = 0;
    bool seeded_ = false;
};

}  // namespace Engine
