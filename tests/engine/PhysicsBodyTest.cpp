/*
 * Runs rigid bodies in a real world and compares where they end up with numbers worked out from
 * the step length. Each test builds colliders and bodies through the helpers, advances the world
 * in steps of 0.02 s, so that 50 steps make one second, and then reads back transforms and
 * velocities. The layer names and collision matrix live outside the world, so they are put back
 * around every test. Tests that loop over cases destroy each crate before the next, because all of
 * them start at the origin.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

class PhysicsBody : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        LayerMask::ResetToDefaults();
        physics = &PhysicsSystem::Require(*world);
    }
    void TearDown() override { LayerMask::ResetToDefaults(); }

    // There is no Rigidbody2D, so the box is static. The default one reaches from -10 to 10 across
    // and has its top at y = 0.5, which the resting heights below rely on.
    static BoxCollider2D* Ground(World& w, Vec2 pos = {0, 0}, Vec2 size = {20, 1}) {
        SceneObject* o = w.CreateObject("ground");
        o->GetTransform().SetPosition(pos);
        auto* b = o->AddComponent<BoxCollider2D>();
        b->SetSize(size);
        return b;
    }
    // Returns the body, not the object; callers get to the object through Owner(). The body is
    // dynamic until a test changes its type.
    static Rigidbody2D* Crate(World& w, Vec2 pos, Vec2 size = {1, 1}) {
        SceneObject* o = w.CreateObject("crate");
        o->GetTransform().SetPosition(pos);
        o->AddComponent<BoxCollider2D>()->SetSize(size);
        return o->AddComponent<Rigidbody2D>();
    }
    static Vec2 PositionOf(const Component* c) { return c->GetTransform().Position2D(); }

    PhysicsSystem* physics = nullptr;
};

TEST_F(PhysicsBody, DynamicBoxFallsOntoAStaticBoxAndRests) {
    Ground(*world);
    Rigidbody2D* crate = Crate(*world, {0.3f, 4});
    Step(10);
    EXPECT_LT(PositionOf(crate).y, 4.0f);
    // The crate has 3 units to fall, about 0.8 s or 40 steps. The rest of the time lets it settle
    // and be still long enough to fall asleep.
    Step(240);
    // The ground's top is at 0.5, the crate's half height 0.5 (and a skin of about a hundredth).
    EXPECT_NEAR(PositionOf(crate).y, 1.0f, 0.03f);
    // It started off the ground's centre, so any sideways drift during landing would show here.
    EXPECT_NEAR(PositionOf(crate).x, 0.3f, 1e-3f);
    EXPECT_NEAR(crate->Velocity().y, 0.0f, 1e-2f);
    EXPECT_NEAR(crate->GetTransform().Rotation(), 0.0f, 0.1f);
    EXPECT_TRUE(crate->IsSleeping());
}

TEST_F(PhysicsBody, FreeFallFollowsGravityAndItsScale) {
    struct Case {
        Vec2 gravity;
        float scale;
    };
    // Normal fall, weightless, rising under a negative scale, sideways gravity, and a strong pull
    // halved to 10.
    const Case cases[] = {{{0, -9.81f}, 1}, {{0, -9.81f}, 0}, {{0, -9.81f}, -1}, {{2, 0}, 1}, {{0, -20}, 0.5f}};
    for (const Case& tc : cases) {
        // The sum is only a label, but it differs for each case: -8.81, -9.81, -10.81, 1 and
        // -19.5.
        SCOPED_TRACE(tc.gravity.y + tc.scale);
        physics->SetGravity(tc.gravity);
        Rigidbody2D* rb = Crate(*world, {0, 0});
        rb->SetGravityScale(tc.scale);
        Step(50);  // one second
        // An acceleration times a scale, compared directly with a velocity: after exactly one
        // second the two have the same value.
        Vec2 expected = tc.gravity * tc.scale;
        EXPECT_NEAR(rb->Velocity().x, expected.x, 1e-3f);
        EXPECT_NEAR(rb->Velocity().y, expected.y, 1e-3f);
        // Stepped motion: after n steps the body has fallen g dt^2 n(n+1)/2.
        float fallen = 0.02f * 0.02f * 50 * 51 / 2;
        // The factor is 0.51, so normal gravity gives -5.003. The continuous formula would give
        // -4.905, well outside the tolerance, because each step updates the velocity before it
        // moves the body.
        EXPECT_NEAR(PositionOf(rb).y, expected.y * fallen, 1e-3f);
        world->DestroyImmediate(&rb->Owner());
    }
}

TEST_F(PhysicsBody, TwoRunsOfOneSceneEndIdentically) {
    // Takes the world as a parameter so that both runs start from a fresh one and share nothing
    // but this code.
    auto run = [](World& w) {
        PhysicsSystem::Require(w);
        Ground(w);
        std::vector<Rigidbody2D*> bodies;
        for (int i = 0; i < 6; ++i) {
            // Shifted sideways in a cycle of three and tilted by up to 35 degrees, so that the
            // crates meet at uneven corners. Any dependence on order or leftover state then has
            // many contacts in which to show.
            Rigidbody2D* rb = Crate(w, {0.37f * static_cast<float>(i % 3), 1.2f + 1.1f * static_cast<float>(i)});
            rb->GetTransform().SetRotation(7.0f * static_cast<float>(i));
            bodies.push_back(rb);
        }
        SceneObject* ball = w.CreateObject("ball");
        ball->GetTransform().SetPosition({-0.4f, 9});
        ball->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
        bodies.push_back(ball->AddComponent<Rigidbody2D>());
        for (int i = 0; i < 200; ++i) w.Step(0.02f);
        std::vector<float> poses;
        for (Rigidbody2D* rb : bodies) {
            Vec3 p = rb->GetTransform().Position();
            // Three floats for each body, in the order of creation. The index 5 * 3 + 1 below is
            // therefore the height of the sixth crate.
            poses.insert(poses.end(), {p.x, p.y, rb->GetTransform().Rotation()});
        }
        return poses;
    };
    std::vector<float> first, second;
    {
        World w;
        first = run(w);
    }
    {
        World w;
        second = run(w);
    }
    // Must stop the test on failure, since the comparison below reads first.size() floats from
    // both vectors.
    ASSERT_EQ(first.size(), second.size());
    // Compares bits and allows no tolerance: a difference in the last digit of any pose fails.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
    // And the stack did fall, so the comparison means something: the top crate started at 6.7.
    EXPECT_LT(first[5 * 3 + 1], 6.0f);
}

// Gravity is left on, so a height of exactly one second's velocity shows that it had no effect.
TEST_F(PhysicsBody, KinematicBodiesMoveByVelocityAndIgnoreGravity) {
    Rigidbody2D* rb = Crate(*world, {0, 0});
    rb->SetBodyType(BodyType::Kinematic);
    rb->SetVelocity({2, 1});
    rb->SetAngularVelocity(90);
    Step(50);
    EXPECT_NEAR(PositionOf(rb).x, 2.0f, 1e-3f);
    EXPECT_NEAR(PositionOf(rb).y, 1.0f, 1e-3f);
    EXPECT_NEAR(rb->GetTransform().Rotation(), 90.0f, 0.01f);
}

TEST_F(PhysicsBody, MovePositionArrivesInOneStepAndKeepsTheVelocity) {
    for (BodyType type : {BodyType::Kinematic, BodyType::Dynamic}) {
        SCOPED_TRACE(type == BodyType::Kinematic ? "kinematic" : "dynamic");
        Rigidbody2D* rb = Crate(*world, {0, 0});
        rb->SetBodyType(type);
        rb->SetVelocity({0.5f, 0});
        // Drag and gravity would both make a dynamic body miss its target and change its velocity,
        // so the checks below show that neither gets into the result.
        rb->SetDrag(0.5f);
        // Near: swept there by velocity (under gravity and drag for a dynamic body).
        rb->MovePosition({0.6f, 0.8f});
        rb->MoveRotation(30);
        Step();
        EXPECT_NEAR(PositionOf(rb).x, 0.6f, 1e-4f);
        EXPECT_NEAR(PositionOf(rb).y, 0.8f, 1e-4f);
        EXPECT_NEAR(rb->GetTransform().Rotation(), 30.0f, 1e-3f);
        EXPECT_NEAR(rb->Velocity().x, 0.5f, 1e-5f);
        EXPECT_NEAR(rb->Velocity().y, 0.0f, 1e-5f);
        // Far: more than one step of the simulation can sweep, so it jumps there.
        rb->MovePosition({3, 4});
        // From (0.6, 0.8) to (3, 4) is a distance of 4 in one step, against 1 for the near move.
        Step();
        EXPECT_NEAR(PositionOf(rb).x, 3.0f, 1e-4f);
        EXPECT_NEAR(PositionOf(rb).y, 4.0f, 1e-4f);
        EXPECT_NEAR(rb->Velocity().x, 0.5f, 1e-5f);
        // The move was for one step only.
        rb->SetGravityScale(0);
        rb->SetDrag(0);
        Step();
        // With gravity and drag off, only the kept velocity acts: 3 + 0.5 * 0.02 = 3.01.
        EXPECT_NEAR(PositionOf(rb).x, 3.01f, 1e-4f);
        world->DestroyImmediate(&rb->Owner());
    }
}

TEST_F(PhysicsBody, ImpulsesAndForcesActOnTheSetMass) {
    physics->SetGravity({0, 0});
    struct Case {
        ForceMode2D mode;
        float mass;
        Vec2 size;
        float expectedSpeed;  // after one step
    };
    // An impulse changes the speed by 10 / mass at once: 5 for mass 2 and 20 for mass 0.5. A force
    // acts for the length of the step, so 10 / 2 * 0.02 = 0.1.
    const Case cases[] = {
        {ForceMode2D::Impulse, 2, {1, 1}, 5},
        {ForceMode2D::Impulse, 2, {3, 3}, 5},  // the shape's size does not change the mass
        {ForceMode2D::Impulse, 0.5f, {1, 1}, 20},
        {ForceMode2D::Force, 2, {1, 1}, 5 * 0.02f},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.mass);
        Rigidbody2D* rb = Crate(*world, {0, 0}, tc.size);
        rb->SetMass(tc.mass);
        EXPECT_EQ(rb->Mass(), tc.mass);
        rb->AddForce({10, 0}, tc.mode);
        Step();
        EXPECT_NEAR(rb->Velocity().x, tc.expectedSpeed, 1e-4f);
        world->DestroyImmediate(&rb->Owner());
    }
}

TEST_F(PhysicsBody, OffCentreImpulseSpinsUnlessRotationIsFrozen) {
    physics->SetGravity({0, 0});
    for (bool frozen : {false, true}) {
        SCOPED_TRACE(frozen);
        Rigidbody2D* rb = Crate(*world, {0, 0});
        rb->SetFreezeRotation(frozen);
        // Pushes up at half a unit right of the centre, which gives a positive, counter-clockwise
        // turn as well as an upward speed.
        rb->AddForceAtPosition({0, 1}, {0.5f, 0}, ForceMode2D::Impulse);
        Step(5);
        // A frozen body must not turn at all, so these are exact comparisons.
        if (frozen) {
            EXPECT_EQ(rb->AngularVelocity(), 0.0f);
            EXPECT_EQ(rb->GetTransform().Rotation(), 0.0f);
        } else {
            EXPECT_GT(rb->AngularVelocity(), 10.0f);  // counter-clockwise
            EXPECT_GT(rb->GetTransform().Rotation(), 0.0f);
        }
        // The point on the rim moves faster than the centre while it spins.
        Vec2 rim = rb->GetPointVelocity(rb->Position() + Vec2{0.5f, 0});
        if (!frozen) EXPECT_GT(rim.y, rb->Velocity().y);
        else EXPECT_NEAR(rim.y, rb->Velocity().y, 1e-6f);
        world->DestroyImmediate(&rb->Owner());
    }
}

TEST_F(PhysicsBody, MovingATransformTeleportsItsBody) {
    Ground(*world);
    Rigidbody2D* crate = Crate(*world, {0, 1.1f});
    // Lets the crate come to rest, so that the move below also has to set a resting body in motion
    // again.
    Step(50);
    crate->GetTransform().SetPosition({5, 3});
    EXPECT_EQ(crate->Position(), (Vec2{5, 3}));  // reading the body syncs it first
    Step();
    EXPECT_NEAR(PositionOf(crate).x, 5.0f, 1e-4f);
    EXPECT_LT(PositionOf(crate).y, 3.0f);
    // One step of falling is only about 0.004. A larger drop would mean that the jump itself had
    // been taken for speed.
    EXPECT_GT(PositionOf(crate).y, 2.9f);
}

TEST_F(PhysicsBody, UnsimulatedBodiesStandStillAndAreNotSeen) {
    Rigidbody2D* rb = Crate(*world, {0, 0});
    rb->SetSimulated(false);
    Step(20);
    EXPECT_EQ(PositionOf(rb), (Vec2{0, 0}));
    // The ray runs along the x axis through the crate, which it would otherwise meet after 4.5
    // units.
    EXPECT_FALSE(physics->Raycast({-5, 0}, {1, 0}, 10));
    rb->SetSimulated(true);
    // No step in between: queries see the change at once.
    EXPECT_TRUE(physics->Raycast({-5, 0}, {1, 0}, 10));
    Step(5);
    EXPECT_LT(PositionOf(rb).y, 0.0f);
}

TEST_F(PhysicsBody, ADisabledBodyKeepsItsMotionForWhenItReturns) {
    physics->SetGravity({0, 0});
    Rigidbody2D* rb = Crate(*world, {0, 0});
    rb->SetVelocity({1, 0});
    Step(10);
    rb->SetEnabled(false);
    float x = PositionOf(rb).x;
    Step(10);
    EXPECT_EQ(PositionOf(rb).x, x);  // its collider is a static one meanwhile
    // Unlike a body that is not simulated, a disabled one leaves its collider in place for
    // queries.
    EXPECT_TRUE(physics->Raycast({-5, 0}, {1, 0}, 10));
    rb->SetEnabled(true);
    EXPECT_EQ(rb->Velocity(), (Vec2{1, 0}));
    Step(10);
    // Ten steps at one unit a second add 0.2, so the time spent disabled did not count.
    EXPECT_NEAR(PositionOf(rb).x, x + 0.2f, 1e-4f);
}

TEST_F(PhysicsBody, LayersThatStopCollidingLetBodiesThrough) {
    BoxCollider2D* ground = Ground(*world);
    ground->Owner().SetLayer(8);
    Rigidbody2D* crate = Crate(*world, {0, 1.1f});
    crate->Owner().SetLayer(9);
    Step(50);
    EXPECT_NEAR(PositionOf(crate).y, 1.0f, 0.03f);
    // Changing the matrix reaches contacts that already exist.
    LayerMask::SetLayersCollide(8, 9, false);
    Step(25);
    // Half a second of free fall is about 1.28, which takes the crate from 1 to about -0.28,
    // through the ground's centre.
    EXPECT_LT(PositionOf(crate).y, 0.0f);
    // So does moving an object to another layer.
    LayerMask::SetLayersCollide(8, 9, true);
    crate->GetTransform().SetPosition({0, 1.1f});
    Step(50);
    EXPECT_NEAR(PositionOf(crate).y, 1.0f, 0.03f);
    // Layers 8 and 9 collide again by now, so only the move to layer 10 and its own entry in the
    // matrix can let the crate through.
    crate->Owner().SetLayer(10);
    LayerMask::SetLayersCollide(8, 10, false);
    Step(25);
    EXPECT_LT(PositionOf(crate).y, 0.0f);
}

TEST_F(PhysicsBody, SettingsMadeBeforeTheBodyExistsAreKept) {
    SceneObject* o = world->CreateObject("late");
    // Inactive while its components are added and set up, so every setting has to wait in the
    // component until activation.
    o->SetActive(false);
    auto* rb = o->AddComponent<Rigidbody2D>();
    o->AddComponent<BoxCollider2D>();
    rb->SetBodyType(BodyType::Kinematic);
    rb->SetVelocity({0, 2});
    rb->AddForce({100, 0}, ForceMode2D::Impulse);  // dropped: there is no body yet
    EXPECT_FALSE(rb->IsInSimulation());
    o->SetActive(true);
    EXPECT_TRUE(rb->IsInSimulation());
    Step(50);
    EXPECT_NEAR(PositionOf(rb).x, 0.0f, 1e-4f);
    EXPECT_NEAR(PositionOf(rb).y, 2.0f, 1e-3f);
    // One body serves both components; the collider does not bring a static one of its own.
    EXPECT_EQ(physics->BodyCount(), 1u);
}

TEST_F(PhysicsBody, ChildBodyOfAMovingBodyEndsWhereItsOwnBodyIs) {
    physics->SetGravity({0, 0});
    Rigidbody2D* parent = Crate(*world, {0, 0});
    parent->SetBodyType(BodyType::Kinematic);
    parent->SetVelocity({1, 0});
    // The child hangs under the parent's transform, so the parent's motion would carry it along if
    // the child's own body did not decide its place.
    SceneObject* childObject = world->CreateObject("child", &parent->GetTransform());
    childObject->GetTransform().SetLocalPosition({0, 3, 0});
    childObject->AddComponent<CircleCollider2D>();
    auto* child = childObject->AddComponent<Rigidbody2D>();
    child->SetBodyType(BodyType::Kinematic);
    child->SetVelocity({0, 1});
    Step(50);
    // Each body follows its own velocity; the transforms agree with the bodies.
    EXPECT_NEAR(PositionOf(parent).x, 1.0f, 1e-3f);
    // Following the parent would have put it at x = 1. Its own velocity takes it from y = 3 to 4.
    EXPECT_NEAR(PositionOf(child).x, 0.0f, 1e-3f);
    EXPECT_NEAR(PositionOf(child).y, 4.0f, 1e-3f);
    // A mismatch here matters beyond this check, because a transform that differs from its body is
    // taken as a teleport.
    EXPECT_NEAR(child->Position().x, PositionOf(child).x, 1e-4f);
}

}  // namespace
