/*
 * Runs ParticleSystem components in a test world and checks emission, ageing, playback state,
 * motion, seeding, copying and drawing. Tests get a system from Make, then advance it either with
 * Step, in world frames of 0.02 s, or with Simulate, which steps a single system by a chosen time.
 * Expected counts follow from rate, bursts and lifetime over the elapsed time. Settings that
 * matter on waking go into the setup function passed to Make; others may be changed on the
 * returned component.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/particles/ParticleSystem.hpp"
#include "engine/particles/ParticleTypes.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

class ParticleSystemTest : public TestSupport::EngineFixture {
protected:
    // A system that is set up before it wakes (so playOnAwake sees the settings).
    ParticleSystem* Make(void (*setup)(ParticleSystem&) = nullptr, Transform* parent = nullptr) {
        SceneObject* o = world->CreateObject("Dust", parent);
        world->BeginBatch();
        ParticleSystem* p = o->AddComponent<ParticleSystem>();
        // A long life and no steady rate leave only the particles a test asks for. The setup
        // function runs afterwards and may replace both values.
        p->startLifetime = 10;
        p->rateOverTime = 0;
        if (setup) setup(*p);
        world->EndBatch();
        return p;
    }
};

TEST_F(ParticleSystemTest, TheRateEmitsOverTime) {
    struct Case {
        float rate;
        int frames;
        int expected;
    };
    // Fractions of a particle carry over between frames: 10 a second is 0.2 a frame, so 4 frames
    // give none and 5 give one, while 100 a second gives two in each frame.
    const Case cases[] = {{10, 50, 10}, {10, 5, 1}, {10, 4, 0}, {50, 1, 1}, {100, 10, 20}, {0, 50, 0}};
    for (const Case& c : cases) {
        ParticleSystem* p = Make();
        p->rateOverTime = c.rate;
        Step(c.frames);
        EXPECT_EQ(p->ParticleCount(), c.expected) << c.rate << " a second over " << c.frames << " frames";
        // Removes the system so that the next case starts with a new one.
        world->DestroyImmediate(&p->Owner());
    }
}

TEST_F(ParticleSystemTest, BurstsFireOncePerPass) {
    ParticleSystem* p = Make([](ParticleSystem& s) {
        s.duration = 0.5f;
        s.bursts = {{0, 3}, {0.2f, 2}};
    });
    Step();
    EXPECT_EQ(p->ParticleCount(), 3);
    Step(10);  // 0.22 s
    EXPECT_EQ(p->ParticleCount(), 5);
    Step(15);  // 0.52 s: the next pass began
    // 26 frames make 0.52 s, past the duration of 0.5 s. The burst at time 0 fires again and adds
    // 3 to the 5 still alive; the one at 0.2 s is not yet due.
    EXPECT_EQ(p->ParticleCount(), 8);
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetime) {
    ParticleSystem* p = Make([](ParticleSystem& s) {
        s.startLifetime = 0.1f;
        s.looping = false;
        s.bursts = {{0, 4}};
    });
    Step(5);
    EXPECT_EQ(p->ParticleCount(), 4);
    // Particles do not age in the frame that emits them, so five frames make them 0.08 s old with
    // 0.02 s left. The next frame ends their life.
    for (const Particle& q : p->Particles()) EXPECT_NEAR(q.RemainingLifetime(), 0.02f, 1e-4f);
    Step();
    EXPECT_EQ(p->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ANonLoopingSystemPlaysUntilItsLastParticleDies) {
    struct Case {
        const char* what;
        ParticleStopAction action;
        bool activeAfter;
        bool existsAfter;
    };
    const Case cases[] = {
        {"nothing", ParticleStopAction::None, true, true},
        {"disable", ParticleStopAction::Disable, false, true},
        {"destroy", ParticleStopAction::Destroy, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleSystem* p = Make([](ParticleSystem& s) {
            s.duration = 0.1f;
            s.looping = false;
            s.startLifetime = 0.2f;
            s.bursts = {{0, 1}};
        });
        p->stopAction = c.action;
        // The handle becomes empty when the object is destroyed, which lets the test ask whether
        // the object still exists without using p.
        Handle<SceneObject> object(&p->Owner());
        Step(6);  // the pass is over: no more emission, the particle still lives
        EXPECT_FALSE(p->IsEmitting());
        EXPECT_TRUE(p->IsPlaying());
        EXPECT_EQ(p->ParticleCount(), 1);
        // The eleventh frame brings the particle to its full 0.2 s, and with it gone the stop
        // action runs.
        Step(5);
        EXPECT_EQ(static_cast<bool>(object), c.existsAfter);
        // In the destroy case p no longer points to a living component, so it may be used only
        // while the handle holds.
        if (object) {
            EXPECT_FALSE(p->IsPlaying());
            EXPECT_FALSE(p->IsAlive());
            EXPECT_EQ(object->ActiveSelf(), c.activeAfter);
            world->DestroyImmediate(object.Get());
        }
    }
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndMayClear) {
    ParticleSystem* p = Make([](ParticleSystem& s) { s.rateOverTime = 50; });
    Step(10);
    ASSERT_EQ(p->ParticleCount(), 10);
    p->Stop();
    // A stopped system is no longer playing but counts as alive while it has particles; with lives
    // of 10 s none of them ends during this test.
    EXPECT_FALSE(p->IsPlaying());
    EXPECT_TRUE(p->IsAlive());
    Step(10);
    EXPECT_EQ(p->ParticleCount(), 10);
    p->Play();
    Step(5);
    // At 50 a second one particle is born per frame, so the ten kept from before the stop and five
    // new ones make 15.
    EXPECT_EQ(p->ParticleCount(), 15);
    p->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(p->ParticleCount(), 0);
    EXPECT_FALSE(p->IsAlive());
}

TEST_F(ParticleSystemTest, PauseFreezesTheSystemAndPlayResumesIt) {
    ParticleSystem* p = Make([](ParticleSystem& s) {
        s.rateOverTime = 50;
        s.startSpeed = 1;
        s.emitSpread = 0;
    });
    Step(5);
    p->Pause();
    // A copy, because the comparison needs the state at the moment of the pause.
    const std::vector<Particle> before = p->Particles();
    const float time = p->Time();
    Step(10);
    EXPECT_TRUE(p->IsPaused());
    EXPECT_FALSE(p->IsPlaying());
    ASSERT_EQ(p->ParticleCount(), static_cast<int>(before.size()));
    EXPECT_FLOAT_EQ(p->Particles()[0].age, before[0].age);
    EXPECT_FLOAT_EQ(p->Time(), time);
    p->Play();
    Step(5);
    // Five frames before the pause and five after it give ten; the ten paused frames are not made
    // up for.
    EXPECT_EQ(p->ParticleCount(), 10);
}

TEST_F(ParticleSystemTest, EmitWorksWhetherOrNotItPlaysAndKeepsToTheMaximum) {
    ParticleSystem* p = Make([](ParticleSystem& s) {
        s.playOnAwake = false;
        s.maxParticles = 5;
    });
    EXPECT_FALSE(p->IsPlaying());
    p->Emit(3);
    EXPECT_EQ(p->ParticleCount(), 3);
    EXPECT_TRUE(p->IsAlive());
    p->Emit(4);
    // Only two places are left below the maximum of 5, so the other two of the four requested are
    // dropped.
    EXPECT_EQ(p->ParticleCount(), 5);
    Step(3);
    // The system is not playing, yet its particles age. They were emitted between frames, so all
    // three frames count: 3 times 0.02 s is 0.06 s.
    for (const Particle& q : p->Particles()) EXPECT_NEAR(q.age, 0.06f, 1e-5f);
    p->Clear();
    EXPECT_EQ(p->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, EmissionOffStopsTheRateAndTheBurstsButNotPlaying) {
    ParticleSystem* p = Make([](ParticleSystem& s) {
        s.rateOverTime = 50;
        s.bursts = {{0, 5}};
        s.emissionEnabled = false;
    });
    Step(10);
    EXPECT_TRUE(p->IsPlaying());
    EXPECT_EQ(p->ParticleCount(), 0);
    p->emissionEnabled = true;
    Step(2);
    // Both come from the rate, one per frame. The burst at time 0 passed while emission was off
    // and is not fired late.
    EXPECT_EQ(p->ParticleCount(), 2);
}

// Steps only this system and leaves the world alone. The result is a copy, so it can still be
// compared after the system has been cleared and replayed.
std::vector<Particle> Simulated(ParticleSystem& p, int frames, float dt) {
    for (int i = 0; i < frames; ++i) p.Simulate(dt);
    return p.Particles();
}

// Compares in order, with no tolerance for lifetime and size, since the same seed must repeat the
// same random draws exactly.
bool SameParticles(const std::vector<Particle>& a, const std::vector<Particle>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!(a[i].position == b[i].position) || !(a[i].velocity == b[i].velocity) || a[i].lifetime != b[i].lifetime ||
            a[i].size != b[i].size)
            return false;
    return true;
}

TEST_F(ParticleSystemTest, ASeedGivesTheSameParticlesEveryTime) {
    // Captures nothing, so it converts to the plain function pointer that Make takes.
    auto setup = [](ParticleSystem& s) {
        s.playOnAwake = false;
        s.rateOverTime = 40;
        s.startSpeed = {1, 3};
        s.startLifetime = {0.5f, 2};
        s.startSize = {0.1f, 0.3f};
        s.shapeRadius = 0.5f;
        s.randomSeed = 1234;
    };
    ParticleSystem* a = Make(setup);
    ParticleSystem* b = Make(setup);
    a->Play();
    b->Play();
    const auto first = Simulated(*a, 30, 0.02f);
    // Guards against comparing empty or tiny lists. 40 a second over 0.6 s gives about 24 births,
    // and a few may already have died, as lives start at 0.5 s.
    EXPECT_GT(first.size(), 10u);
    EXPECT_TRUE(SameParticles(first, Simulated(*b, 30, 0.02f)));

    // Clearing is needed before the replay, because particles left from the first run would be
    // counted with the new ones.
    a->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    a->Play();
    EXPECT_TRUE(SameParticles(first, Simulated(*a, 30, 0.02f))) << "a replay starts from the seed again";

    ParticleSystem* c = Make(setup);
    // Changed before Play, so that this run draws from the other seed from its start.
    c->randomSeed = 99;
    c->Play();
    EXPECT_FALSE(SameParticles(first, Simulated(*c, 30, 0.02f)));

    ParticleSystem* d = Make(setup);
    // The automatic seed takes precedence over the fixed one from the setup, so even two runs of
    // the same system differ.
    d->useAutoRandomSeed = true;
    d->Play();
    const auto autoFirst = Simulated(*d, 30, 0.02f);
    d->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    d->Play();
    EXPECT_FALSE(SameParticles(autoFirst, Simulated(*d, 30, 0.02f)));
}

TEST_F(ParticleSystemTest, ParticlesStartWithinTheirRangesAndShape) {
    ParticleSystem* p = Make([](ParticleSystem& s) {
        s.playOnAwake = false;
        s.startSpeed = {1, 3};
        s.startLifetime = {0.5f, 2};
        s.startSize = {0.1f, 0.3f};
        s.shapeRadius = 0.5f;
        s.emitAngle = 90;
        s.emitSpread = 90;  // 45 to 135 degrees: always upwards
    });
    p->Emit(200);
    for (const Particle& q : p->Particles()) {
        // The start position lies within the shape radius of 0.5; the small allowance is for
        // rounding.
        EXPECT_LE(q.position.Length(), 0.5f + 1e-5f);
        const float speed = q.velocity.Length();
        EXPECT_GE(speed, 1 - 1e-4f);
        EXPECT_LE(speed, 3 + 1e-4f);
        // Between 45 and 135 degrees the upward part of the velocity is at least as large as the
        // sideways part, and equal at the two borders.
        EXPECT_GE(q.velocity.y, std::abs(q.velocity.x) - 1e-4f);
        EXPECT_GE(q.lifetime, 0.5f);
        EXPECT_LE(q.lifetime, 2);
        EXPECT_GE(q.size, 0.1f);
        EXPECT_LE(q.size, 0.3f);
    }
}

TEST_F(ParticleSystemTest, ParticlesFallWithGravity) {
    ParticleSystem* p = Make([](ParticleSystem& s) {
        s.playOnAwake = false;
        s.startSpeed = 2;
        s.emitAngle = 0;
        s.emitSpread = 0;
        s.gravity = {0, -10};
    });
    p->Emit(1);
    Simulated(*p, 10, 0.1f);  // semi-implicit steps of 0.1 s
    const Particle& q = p->Particles()[0];
    EXPECT_NEAR(q.velocity.x, 2, 1e-5f);
    EXPECT_NEAR(q.velocity.y, -10, 1e-4f);
    EXPECT_NEAR(q.position.x, 2, 1e-4f);
    // Velocity is updated before position, so after n steps the speed is n and the fall adds up to
    // 0.1 times (1 + 2 + ... + 10) = 5.5, where the exact formula would give 5.
    EXPECT_NEAR(q.position.y, -5.5f, 1e-3f);
}

TEST_F(ParticleSystemTest, LocalParticlesMoveWithTheirObjectWorldOnesStay) {
    struct Case {
        ParticleSimulationSpace space;
        Vec2 expected;
    };
    // The particle is emitted at x = 3 and its object then moves by 10. A local particle goes
    // along to 13; one in world space stays at 3.
    for (Case c : {Case{ParticleSimulationSpace::Local, {13, 1}}, Case{ParticleSimulationSpace::World, {3, 1}}}) {
        ParticleSystem* p = Make([](ParticleSystem& s) {
            s.playOnAwake = false;
            // Without a speed of its own, a particle can change place only through its object.
            s.startSpeed = 0;
        });
        p->simulationSpace = c.space;
        p->GetTransform().SetPosition({3, 1, 0});
        p->Emit(1);
        p->GetTransform().SetPosition({13, 1, 0});
        const Vec2 at = p->WorldPosition(p->Particles()[0]);
        EXPECT_NEAR(at.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(at.y, c.expected.y, 1e-5f);
        world->DestroyImmediate(&p->Owner());
    }
}

TEST_F(ParticleSystemTest, ColourChangesOverTheLifetime) {
    ParticleSystem* p = Make([](ParticleSystem& s) {
        s.playOnAwake = false;
        s.startLifetime = 1;
        s.startColor = {1, 0.5f, 0, 1};
        s.colorOverLifetimeEnabled = true;
        s.colorOverLifetimeStart = Color::White();
        s.colorOverLifetimeEnd = {1, 1, 1, 0};
    });
    p->Emit(1);
    Simulated(*p, 1, 0.25f);
    // A quarter of the life has passed, so the alpha of the gradient has gone from 1 to 0.75. The
    // gradient is multiplied with the start colour, which keeps green at 0.5.
    Color c = p->CurrentColor(p->Particles()[0]);
    EXPECT_FLOAT_EQ(c.r, 1);
    EXPECT_FLOAT_EQ(c.g, 0.5f);
    EXPECT_FLOAT_EQ(c.a, 0.75f);
    p->colorOverLifetimeEnabled = false;
    // The switch acts on particles that are already alive: the start colour applies again without
    // the fade.
    EXPECT_FLOAT_EQ(p->CurrentColor(p->Particles()[0]).a, 1);
}

TEST_F(ParticleSystemTest, PlayAndStopReachTheChildSystems) {
    ParticleSystem* parent = Make([](ParticleSystem& s) { s.playOnAwake = false; });
    ParticleSystem* child = Make([](ParticleSystem& s) { s.playOnAwake = false; }, &parent->GetTransform());
    parent->Play();
    EXPECT_TRUE(child->IsPlaying());
    // With false only the parent stops. The call without arguments further down reaches the child
    // even though the parent has already stopped.
    parent->Stop(false);
    EXPECT_FALSE(parent->IsPlaying());
    EXPECT_TRUE(child->IsPlaying());
    parent->Stop();
    EXPECT_FALSE(child->IsPlaying());
    child->Play();
    // Playing a child does not spread upwards to its parent.
    EXPECT_FALSE(parent->IsPlaying());
}

TEST_F(ParticleSystemTest, ACopyOfItsObjectHasItsSettingsAndItsOwnParticles) {
    RegisterParticleTypes();
    ParticleSystem* original = Make([](ParticleSystem& s) {
        s.playOnAwake = false;
        s.looping = false;
        s.duration = 0.5f;
        s.startLifetime = {0.2f, 0.4f};
        s.bursts = {{0, 6}};
        s.randomSeed = 77;
        s.simulationSpace = ParticleSimulationSpace::World;
        s.stopAction = ParticleStopAction::Destroy;
    });
    // Gives the original two living particles, so that the count of 0 in the copy shows that
    // settings are copied but particles are not.
    original->Emit(2);
    SceneObject* copy = Templates::Instantiate(original->Owner(), nullptr, Vec3{4, 0, 0});
    ParticleSystem* p = copy->GetComponent<ParticleSystem>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->ParticleCount(), 0);
    EXPECT_EQ(p->bursts.size(), 1u);
    EXPECT_EQ(p->randomSeed, 77u);
    EXPECT_EQ(p->stopAction, ParticleStopAction::Destroy);
    EXPECT_FLOAT_EQ(p->startLifetime.max, 0.4f);
    // Watches the copy, which destroys itself later in the test.
    Handle<SceneObject> handle(copy);
    p->Play();
    Step();
    EXPECT_EQ(p->ParticleCount(), 6);
    EXPECT_EQ(original->ParticleCount(), 2);
    // The particles are in world space and were born in this frame, so they sit at the copy's own
    // position, x = 4.
    EXPECT_NEAR(p->Particles()[0].position.x, 4, 1e-4f);
    // 31 frames are 0.62 s, more than the duration of 0.5 s and the longest life of 0.4 s, so the
    // stop action Destroy has run.
    Step(30);  // its pass ends and its particles die: it removes itself
    EXPECT_FALSE(handle);
}

TEST_F(ParticleSystemTest, ParticlesAreDrawnAsSquaresOfTheirSize) {
    auto* render = world->AddSystem<RenderSystem>();
    SceneObject* cam = world->CreateObject("Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>()->backgroundColor = Color::Black();
    const Color32 red{255, 0, 0, 255};
    struct Case {
        float size;
        RectInt bounds;  // framebuffer columns and rows; the world origin is pixel (160, row 89)
    };
    // The expected sizes follow 8 pixels to a unit: 0.5 gives 4 and 0.375 gives 3. A size of 0.01
    // would cover less than a tenth of a pixel and is still drawn as one.
    const Case cases[] = {
        {0.125f, {160, 89, 1, 1}}, {0.01f, {160, 89, 1, 1}}, {0.5f, {159, 87, 4, 4}}, {0.375f, {159, 88, 3, 3}}};
    for (const Case& c : cases) {
        ParticleSystem* p = Make([](ParticleSystem& s) {
            s.playOnAwake = false;
            s.startSpeed = 0;
            s.startColor = {1, 0, 0, 1};
        });
        p->startSize = c.size;
        p->Emit(1);
        render->Render(*world);
        const Image& img = render->GetFramebuffer().GetImage();
        // The bounds start inside out, so the first red pixel sets all four. If none is found, the
        // width and height come out negative and match no case.
        int x0 = img.Width(), y0 = img.Height(), x1 = -1, y1 = -1;
        for (int y = 0; y < img.Height(); ++y)
            for (int x = 0; x < img.Width(); ++x)
                if (img.GetPixel(x, y) == red) {
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x);
                    y1 = std::max(y1, y);
                }
        // The maxima are the last red column and row, hence the 1 added to get width and height.
        EXPECT_EQ((RectInt{x0, y0, x1 - x0 + 1, y1 - y0 + 1}), c.bounds) << "size " << c.size;
        // Without this the square would still be drawn in the next case and widen its bounds.
        world->DestroyImmediate(&p->Owner());
    }
}

}  // namespace
