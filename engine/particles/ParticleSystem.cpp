/*
 * Simulates and draws square particles whose births follow a seeded random generator. LateUpdate
 * passes the frame time to Simulate, which ages, removes and moves the living particles, then lets
 * RunEmission add new ones through Emit and EmitOne. Play, Stop, Pause and Clear act on this
 * system or also on those below it. Several flags steer a run: playing_ lasts until the particles
 * of a finished pass are gone, emitting_ ends with the pass, and wasAlive_ makes the stop action
 * fire once when the system dies out.
 */
#include "engine/particles/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

namespace {

// A pass shorter than this is taken as this long, so that a zero duration cannot spin.
constexpr double kMinDuration = 1e-3;
// A frame that spans more passes than this emits for the last ones only.
constexpr int kMaxPassesPerStep = 64;

// Shared by all systems and advanced at each automatically seeded start, so two systems started
// one after the other get different seeds.
uint64_t g_autoSeed = 0x9E3779B97F4A7C15ull;

}  // namespace

// ---------------------------------------------------------------- random numbers

// A permuted congruential generator: small, fast and the same on every platform, unlike the
// standard distributions.
float ParticleSystem::Random01() {
    const uint64_t old = rng_;
    rng_ = old * 6364136223846793005ull + 1442695040888963407ull;
    const uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const uint32_t rot = static_cast<uint32_t>(old >> 59u);
    // Rotates right by the top five bits of the old state. The mask turns a left shift of 32,
    // which is undefined, into 0 when rot is 0.
    const uint32_t r = (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    // The upper 24 bits fit a float exactly, so the result runs from 0 up to but not including 1.
    return static_cast<float>(r >> 8) * (1.0f / 16777216.0f);
}

// ---------------------------------------------------------------- control

template <class F> void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    std::vector<ParticleSystem*> systems;
    Owner().GetComponentsInChildren<ParticleSystem>(systems, true);
    // This system is always handled, even when the search does not return it.
    if (std::find(systems.begin(), systems.end(), this) == systems.end()) systems.insert(systems.begin(), this);
    for (ParticleSystem* s : systems) fn(*s);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s.PlayOne(); });
}

void ParticleSystem::PlayOne() {
    // A paused system only resumes: clock, seed and particles stay as they were.
    if (paused_) {
        paused_ = false;
        return;
    }
    // Still true while the last particles of a finished pass live, so Play does nothing until they
    // are gone or Stop is called.
    if (playing_) return;
    playing_ = true;
    emitting_ = true;
    time_ = 0;
    rateCarry_ = 0;
    Seed(useAutoRandomSeed ? (g_autoSeed += 0x9E3779B97F4A7C15ull) : randomSeed);
    wasAlive_ = true;
}

// Starts from a fixed state, so the same seed gives the same sequence whatever was drawn before.
void ParticleSystem::Seed(uint64_t seed) {
    rng_ = 0;
    Random01();
    rng_ += seed;
    Random01();
    seeded_ = true;
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& s) { s.StopOne(behavior); });
}

void ParticleSystem::StopOne(ParticleStopBehavior behavior) {
    playing_ = false;
    paused_ = false;
    emitting_ = false;
    time_ = 0;
    // Otherwise the living particles move on and die at their own time.
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) particles_.clear();
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) {
        // A system that is not alive stays unpaused; else its next Play would only lift the pause
        // and start nothing.
        if (s.IsAlive()) s.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
    if (!seeded_) Seed(randomSeed);  // emitted before it ever played: still from its seed
    for (int i = 0; i < count; ++i) EmitOne();
    // Lets the stop action follow particles emitted by hand, without a Play.
    if (!particles_.empty()) wasAlive_ = true;
}

void ParticleSystem::OnEnable() {
    // Starts this system alone; those below it have their own playOnAwake.
    if (playOnAwake) Play(false);
}

// ---------------------------------------------------------------- simulation

void ParticleSystem::LateUpdate() {
    const TimeState& t = GetWorld().GetTime();
    Simulate(useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

void ParticleSystem::EmitOne() {
    // A full system returns before drawing any numbers, so a refused particle does not advance the
    // generator.
    if (static_cast<int>(particles_.size()) >= std::max(maxParticles, 0)) return;
    // Always the same draws in the same order, so a seed gives the same particles.
    const float rDirection = Random01(), rAround = Random01(), rOut = Random01();
    const float rSpeed = Random01(), rLife = Random01(), rSize = Random01();
    const float lifetime = startLifetime.At(rLife);
    // Written this way round so that NaN is refused too.
    if (!(lifetime > 0)) return;
    // The spread is centred on the angle: 90 with a spread of 30 gives 75 to 105 degrees.
    const float angle = (emitAngle + (rDirection - 0.5f) * emitSpread) * Deg2Rad;
    const Vec2 direction{std::cos(angle), std::sin(angle)};
    const float around = rAround * 2 * Pi;
    // The square root spreads births evenly over the disc's area: a draw of 0.25 lands at half the
    // radius, which encloses a quarter of the area.
    const float out = shapeRadius * std::sqrt(rOut);
    const Vec2 offset{std::cos(around) * out, std::sin(around) * out};
    const float speed = startSpeed.At(rSpeed);

    Particle p;
    p.lifetime = lifetime;
    p.size = std::max(0.0f, startSize.At(rSize));
    p.color = startColor;
    // Local particles stay in the object's space and follow it; the others are placed in the world
    // once, at birth, and no longer depend on it.
    if (simulationSpace == ParticleSimulationSpace::Local) {
        p.position = offset;
        p.velocity = direction * speed;
    } else {
        const Transform& t = GetTransform();
        p.position = t.TransformPoint(Vec3(offset)).xy();
        p.velocity = t.TransformDirection(direction) * speed;
    }
    particles_.push_back(p);
}

void ParticleSystem::RunEmission(double seconds) {
    const double length = std::max(static_cast<double>(duration), kMinDuration);
    double left = seconds;
    // A step over very many passes of a looping system emits for the last ones only.
    const double passes = looping ? std::floor((time_ + seconds) / length) : 0;
    if (passes > kMaxPassesPerStep) {
        // With length 1, time 0.5 and a step of 100, passes is 100 and 36 are skipped. That leaves
        // 64.5 seconds from time 0, which ends at 0.5, just where the full step would have ended.
        const double skipped = passes - kMaxPassesPerStep;
        left = std::max(0.0, seconds - (skipped * length - time_));
        time_ = 0;
    }
    while (emitting_) {
        // The part of the step that falls in the current pass. At 0.9 of a 1 second loop, a step
        // of 0.3 is split into 0.1 and 0.2.
        const double span = std::min(left, length - time_);
        if (emissionEnabled) {
            // The start of the span counts and its end does not, so a burst on a frame boundary
            // fires once. A burst timed at or after the length does not fire.
            for (const ParticleBurst& b : bursts)
                if (b.time >= time_ && b.time < time_ + span) Emit(b.count);
            if (rateOverTime > 0) {
                // Fractions carry over: 10 a second for 0.25 s owes 2.5, so 2 are emitted and 0.5
                // is kept.
                rateCarry_ += rateOverTime * span;
                // A millionth of slack: ten frames of 0.1 s at 1 a second owe one particle.
                const double whole = std::floor(rateCarry_ + 1e-6);
                // The slack can round up to a whole the sum has not quite reached, hence the floor
                // at zero.
                rateCarry_ = std::max(0.0, rateCarry_ - whole);
                // The cap keeps the conversion to int in range.
                Emit(static_cast<int>(std::min(whole, 1e6)));
            }
        }
        time_ += span;
        left -= span;
        if (time_ < length) break;
        if (!looping) {
            time_ = length;
            emitting_ = false;
            break;
        }
        time_ = 0;
        // A step that ends exactly with the pass leaves the next pass to the next step.
        if (left <= 0) break;
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (paused_) return;
    // Negative, infinite and NaN steps count as zero.
    const float dt = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    for (Particle& p : particles_) p.age += dt;
    // Ages summed from frame steps end a hair short of the lifetime (5 x 0.02f): a millionth
    // of a second of slack lets a particle of 0.1 s die on the fifth frame.
    std::erase_if(particles_, [](const Particle& p) { return p.age + 1e-6f >= p.lifetime; });
    for (Particle& p : particles_) {
        // Velocity changes before position, so gravity already acts on the first move: -10 over
        // 0.1 s gives a speed of -1 and a shift of -0.1.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Emission comes after ageing and moving, so new particles stay at their birth place and age 0
    // until the next step.
    if (playing_ && emitting_) RunEmission(dt);
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;  // a finished pass has died out

    const bool alive = IsAlive();
    if (wasAlive_ && !alive) {
        // Lowered before the action so that it runs once, and the return below keeps this step
        // from touching the system afterwards.
        wasAlive_ = false;
        if (stopAction == ParticleStopAction::Disable) Owner().SetActive(false);
        else if (stopAction == ParticleStopAction::Destroy) GetWorld().Destroy(&Owner());
        return;
    }
    wasAlive_ = alive;
}

Vec2 ParticleSystem::WorldPosition(const Particle& p) const {
    if (simulationSpace == ParticleSimulationSpace::World) return p.position;
    return GetTransform().TransformPoint(Vec3(p.position)).xy();
}

Color ParticleSystem::CurrentColor(const Particle& p) const {
    if (!colorOverLifetimeEnabled) return p.color;
    // At age 0.5 of a lifetime of 2 the blend is a quarter of the way to the end colour, which
    // then multiplies the particle's own colour.
    const float t = p.lifetime > 0 ? Mathf::Clamp01(p.age / p.lifetime) : 1.0f;
    const Color m = Color::Lerp(colorOverLifetimeStart, colorOverLifetimeEnd, t);
    return {p.color.r * m.r, p.color.g * m.g, p.color.b * m.b, p.color.a * m.a};
}

// ---------------------------------------------------------------- drawing

void ParticleSystem::Draw(RenderView& view) {
    if (particles_.empty()) return;
    const RectInt clip = view.pixelRect.Intersect({0, 0, view.target.Width(), view.target.Height()});
    if (clip.Empty()) return;
    // Removal keeps the order of birth, so newer particles are drawn over older ones.
    for (const Particle& p : particles_) {
        const Color32 c = Color32::From(CurrentColor(p));
        if (c.a == 0) continue;
        int px = 0, py = 0;
        view.WorldToPixel(WorldPosition(p), px, py);
        // At least one pixel, so tiny particles stay visible; the upper bound keeps the rounding
        // in range. A size of 0.1 at 100 pixels per unit gives 10.
        const int size = std::max(1, static_cast<int>(std::lround(std::min(p.size * view.pixelsPerUnit, 4096.0f))));
        // Screen pixels, y up: the square is centred on the particle's pixel.
        RectInt square{px - (size - 1) / 2, py - (size - 1) / 2, size, size};
        square = square.Intersect(clip);
        if (square.Empty()) continue;
        view.target.FillRect({square.x, view.Row(square.y + square.height - 1), square.width, square.height}, c);
    }
}

void ParticleRange::Describe(Engine::TypeBuilder<ParticleRange>& t) {
    t.Field("min", &ParticleRange::min).Field("max", &ParticleRange::max);
}

void ParticleBurst::Describe(Engine::TypeBuilder<ParticleBurst>& t) {
    t.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
}

// Only the settings are described; the particles, clock and generator state are not.
void ParticleSystem::Describe(Engine::TypeBuilder<ParticleSystem>& t) {
    t.Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("simulationSpace", &ParticleSystem::simulationSpace)
        .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("randomSeed", &ParticleSystem::randomSeed)
        .Field("useAutoRandomSeed", &ParticleSystem::useAutoRandomSeed)
        .Field("stopAction", &ParticleSystem::stopAction)
        .Field("emissionEnabled", &ParticleSystem::emissionEnabled)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("emitAngle", &ParticleSystem::emitAngle)
        .Field("emitSpread", &ParticleSystem::emitSpread)
        .Field("colorOverLifetimeEnabled", &ParticleSystem::colorOverLifetimeEnabled)
        .Field("colorOverLifetimeStart", &ParticleSystem::colorOverLifetimeStart)
        .Field("colorOverLifetimeEnd", &ParticleSystem::colorOverLifetimeEnd);
}

}  // namespace Engine
