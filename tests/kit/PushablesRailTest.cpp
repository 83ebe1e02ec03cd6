/*
 * Drives pushable crates and rail carts through physics steps. The crate tests call Push or Pull,
 * or hand a collision message to the force applier, and read position, velocity and frozen
 * rotation. The rail tests build a cart from waypoints, give it a rider by a direct call or by
 * letting a real hero stand on it, and follow hasReachedEnd, currentSpeed and the direction of
 * travel. Puppets supply the rider's input where only the rail's decisions matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlatformFixture.hpp"
#include "character/movements/special/SpecialMovement_Rail.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "kit/platforms/RailPlatform.hpp"
#include "kit/pushables/ForceApplier.hpp"
#include "kit/pushables/Pushable.hpp"
#include "kit/pushables/PushablePullable.hpp"

using namespace Stridekit;
using Engine::Vec2;

namespace {

class PushablesTest : public KitTests::PlatformFixture {
protected:
    template <class T = Pushable> T* Crate(Vec2 at) {
        Engine::SceneObject* o = Object("Crate", at);
        world->BeginBatch();
        o->AddComponent<Engine::BoxCollider2D>()->SetSize({1, 1});
        o->AddComponent<Engine::Rigidbody2D>()->SetMass(4);
        T* crate = o->AddComponent<T>();
        world->EndBatch();
        return crate;
    }
    float Y(const Engine::Component& c) const { return c.GetTransform().Position().y; }
};

// The floor's top is at y = 0, so the 1 by 1 crate rests with its centre at 0.5. Forty pushes of
// 0.05 add up to 2 units, and eighty more are enough for x = 6. Beyond 3.5 the whole width of the
// crate is past the edge at 3, and it has to fall although the pushes go on.
TEST_F(PushablesTest, APushNeverLiftsACrateAndOneOverAnEdgeFalls) {
    CharacterTests::Box(*world, {0, -0.5f}, {6, 1});  // the floor ends at x = 3
    auto* crate = Crate({0, 0.5f});
    KitTests::MobStub pusher;
    Step(30);
    const float rest = Y(*crate);
    EXPECT_NEAR(rest, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(crate->Mass(), 4.0f);
    float highest = rest;
    for (int i = 0; i < 40; ++i) {
        crate->Push(pusher, {0.05f, 0}, false);
        Step();
        highest = std::max(highest, Y(*crate));
    }
    EXPECT_NEAR(crate->GetTransform().Position().x, 2.0f, 0.1f) << "moved by the pushes";
    EXPECT_LE(highest, rest + 0.01f) << "never raised";
    for (int i = 0; i < 80; ++i) {
        crate->Push(pusher, {0.05f, 0}, false);
        Step();
    }
    EXPECT_GT(crate->GetTransform().Position().x, 3.5f);
    EXPECT_LT(Y(*crate), -1.0f) << "pushed over the edge it falls while pushed";
}

TEST_F(PushablesTest, ExtraFrictionSlowsASlidingCrateAndPushesDoNotTipIt) {
    for (float friction : {0.0f, 20.0f}) {
        SCOPED_TRACE(friction);
        auto* crate = Crate({0, 5});
        crate->additionalDynamicFriction = friction;
        auto* body = crate->GetComponent<Engine::Rigidbody2D>();
        // With no gravity and no floor, the extra friction is the only thing left to slow the
        // crate.
        body->SetGravityScale(0);
        Step();
        body->SetVelocity({5, 0});
        Step(30);
        if (friction == 0) EXPECT_NEAR(body->Velocity().x, 5.0f, 1e-3f) << "keeps sliding";
        else EXPECT_LT(body->Velocity().x, 4.0f) << "slows";
        world->Destroy(&crate->Owner());
        Step();
    }
    auto* crate = Crate({0, 5});
    KitTests::MobStub pusher;
    Step();
    crate->Push(pusher, {0.1f, 0}, false);
    EXPECT_TRUE(crate->GetComponent<Engine::Rigidbody2D>()->FreezeRotation()) << "frozen while pushed";
    // A single push freezes the rotation for a short time only: it must be free again once 0.066
    // seconds and one frame have passed without another.
    Step(Frames(0.066f) + 1);
    EXPECT_FALSE(crate->GetComponent<Engine::Rigidbody2D>()->FreezeRotation()) << "free again";

    auto* cart = Crate<PushablePullable>({5, 5});
    Step();
    cart->Pull(pusher, {-0.5f, 0});
    EXPECT_FALSE(cart->GetComponent<Engine::Rigidbody2D>()->FreezeRotation()) << "pulls do not freeze it";
    EXPECT_TRUE(cart->targetSet);
}

// The applier finds its character through the parent of the feet. The collision is built by hand,
// so no real contact is needed, and with gravity off a vertical speed would have to come from the
// applier. A fall at {0, -6} hands on nothing; {2, -6} hands on its sideways part.
TEST_F(PushablesTest, AForceApplierHandsOnTheCharactersVelocityButNotDownwards) {
    KitTests::Puppet hero = MakePuppet();
    Engine::SceneObject* feet = Object("Feet");
    feet->GetTransform().SetParent(&hero.object->GetTransform());
    auto* feetBody = feet->AddComponent<Engine::Rigidbody2D>();
    feetBody->SetBodyType(Engine::BodyType::Kinematic);
    auto* applier = feet->AddComponent<ForceApplier>();
    auto* box = Crate({0, 5});
    auto* body = box->GetComponent<Engine::Rigidbody2D>();
    body->SetGravityScale(0);
    Step();
    EXPECT_EQ(applier->character.Get(), hero.character);
    Engine::Collision2D landing;
    landing.rigidbody = body;
    landing.contactCount = 1;
    landing.contacts[0].point = {0, 4.5f};
    hero.character->SetVelocity({0, -6});
    applier->OnCollisionEnter2D(landing);
    Step();
    EXPECT_EQ(body->Velocity(), Vec2(0, 0)) << "landing on it does not push it down";
    hero.character->SetVelocity({2, -6});
    applier->OnCollisionEnter2D(landing);
    Step();
    EXPECT_GT(body->Velocity().x, 0.1f);
    EXPECT_NEAR(body->Velocity().y, 0.0f, 0.2f);
    EXPECT_TRUE(Warnings().empty());
}

class RailTest : public KitTests::PlatformFixture {
protected:
    // The cart is placed on the first waypoint before the list is moved into the rail; after that
    // move points must not be read. An acceleration of 60 brings the cart to its speed of 6 in a
    // tenth of a second.
    RailPlatform* MakeRail(std::vector<Vec2> points, RailMoveType type) {
        Engine::SceneObject* o = Object("Cart", points.front());
        world->BeginBatch();
        o->AddComponent<Engine::BoxCollider2D>()->SetSize({2, 0.5f});
        auto* rail = o->AddComponent<RailPlatform>();
        rail->waypoints = std::move(points);
        rail->moveType = type;
        rail->moveSpeed = 6;
        rail->acceleration = 60;
        rail->deceleration = 60;
        rail->automaticActivation = PlatformActivationType::ACTIVATE_ON_START;
        world->EndBatch();
        return rail;
    }
    float X(const RailPlatform& r) const { return r.GetTransform().Position().x; }
};

// Activation on start is not enough: the cart waits until CheckForActivate gives it a rider.
// Reaching an end puts it exactly on the waypoint, zeroes its speed and turns currentAutoDirection
// round, so it runs back without another call. On the second segment x = 6, for example, expects y
// = 1.
TEST_F(RailTest, AnAutomaticRailRunsEndToEndAndBack) {
    RailPlatform* rail = MakeRail({{0, 0}, {4, 0}, {8, 2}}, RailMoveType::AUTOMATIC);
    KitTests::Puppet rider = MakePuppet();
    Step();
    EXPECT_FALSE(rail->IsMoving()) << "no rider yet";
    EXPECT_EQ(rail->GetAnimationState(), AnimationState::RAIL_IDLE);
    EXPECT_TRUE(rail->CheckForActivate(*rider.character, nullptr));
    EXPECT_EQ(rail->currentAutoDirection, 1);
    EXPECT_EQ(rail->GetAnimationState(), AnimationState::RAIL_MOVE);
    bool reachedRight = false;
    // The step limit makes a stuck cart fail the test instead of hanging it.
    for (int i = 0; i < 200 && !reachedRight; ++i) {
        Step();
        reachedRight = rail->hasReachedEnd == 1;
        // On the track: on the first segment y is 0, on the second it climbs by a half per unit.
        const Vec2 p = rail->GetTransform().Position2D();
        EXPECT_NEAR(p.y, p.x <= 4 ? 0.0f : (p.x - 4) * 0.5f, 0.02f);
    }
    ASSERT_TRUE(reachedRight);
    EXPECT_EQ(rail->GetTransform().Position2D(), Vec2(8, 2)) << "exactly on the end";
    EXPECT_EQ(rail->currentSpeed, 0.0f) << "stops there";
    EXPECT_EQ(rail->currentAutoDirection, -1);
    bool reachedLeft = false;
    for (int i = 0; i < 200 && !reachedLeft; ++i) {
        Step();
        reachedLeft = rail->hasReachedEnd == -1;
    }
    ASSERT_TRUE(reachedLeft);
    EXPECT_EQ(rail->GetTransform().Position2D(), Vec2(0, 0));
    EXPECT_EQ(rail->currentAutoDirection, 1) << "and runs again";
}

// The acceleration of 1 is weak against the slope boost of 30, so the cart, put at its full speed
// of 6 by hand, climbs a little and slows to a stop. The speed then stays at 0 instead of turning
// negative.
TEST_F(RailTest, ARailStopsUphillWithoutRollingBack) {
    RailPlatform* rail = MakeRail({{0, 0}, {10, 10}}, RailMoveType::AUTOMATIC);
    rail->acceleration = 1;
    rail->slopeAccelerationBoost = 30;
    KitTests::Puppet rider = MakePuppet();
    Step();
    rail->CheckForActivate(*rider.character, nullptr);
    rail->currentSpeed = 6;
    float farthest = 0;
    for (int i = 0; i < 120; ++i) {
        Step();
        const float x = X(*rail);
        EXPECT_GE(x, farthest - 1e-5f) << "never rolls back";
        farthest = std::max(farthest, x);
    }
    EXPECT_EQ(rail->currentSpeed, 0.0f);
    EXPECT_GT(farthest, 0.3f);
    EXPECT_LT(farthest, 10.0f) << "stopped on the slope";
}

TEST_F(RailTest, ASteeredRailFollowsItsRidersInput) {
    RailPlatform* rail = MakeRail({{0, 0}, {4, 0}}, RailMoveType::LEFT_RIGHT);
    KitTests::Puppet rider = MakePuppet();
    Step();
    rail->CheckForActivate(*rider.character, nullptr);
    rider.input->horizontalDigital = 1;
    Step(60);
    EXPECT_EQ(rail->hasReachedEnd, 1);
    EXPECT_FLOAT_EQ(X(*rail), 4.0f);
    Step(10);
    EXPECT_FLOAT_EQ(X(*rail), 4.0f) << "right held at the right end: no move";
    rider.input->horizontalDigital = -1;
    Step(10);
    EXPECT_LT(X(*rail), 3.5f) << "left leaves the end";

    // Following the curve on a flat rail: along it moves, across it does not.
    rail->moveType = RailMoveType::FOLLOW_CURVE;
    // The digital values follow from the analogue ones with a threshold of 0.5, so {0.9, 0.3}
    // reads as {1, 0} and moves right. Straight up points across a flat rail and gives 0.
    struct Case {
        float h, v;
        int direction;
    };
    for (const Case c : {Case{1, 0, 1}, Case{-1, 0, -1}, Case{0, 1, 0}, Case{0.9f, 0.3f, 1}}) {
        rider.input->horizontal = c.h;
        rider.input->vertical = c.v;
        rider.input->horizontalDigital = c.h > 0.5f ? 1 : (c.h < -0.5f ? -1 : 0);
        rider.input->verticalDigital = c.v > 0.5f ? 1 : 0;
        EXPECT_EQ(rail->MoveDirection(), c.direction) << c.h << ", " << c.v;
    }
    // The last case still holds the stick to the right, so the 0 below comes from the rider being
    // gone.
    rail->UnParent(*rider.character);
    EXPECT_FALSE(rail->character) << "a rider that leaves is forgotten";
    EXPECT_EQ(rail->MoveDirection(), 0);
}

// The cart is 0.5 high with its centre at 0.25, so its top is at 0.5, just where the hero's feet
// start. Activation is changed to standing before the first step.
TEST_F(RailTest, AHeroWithARailMovementRidesTheCartToTheEnd) {
    RailPlatform* rail = MakeRail({{0, 0.25f}, {6, 0.25f}}, RailMoveType::AUTOMATIC);
    rail->automaticActivation = PlatformActivationType::ACTIVATE_ON_STAND;
    CharacterTests::PlayableCharacter hero = CharacterTests::PlayableCharacter::Make<>(
        *world, {0, 0.5f}, [](Engine::SceneObject& o) { o.AddComponent<SpecialMovement_Rail>(); });
    auto* ride = hero.character->GetComponent<SpecialMovement_Rail>();
    bool rode = false;
    for (int i = 0; i < 240 && rail->hasReachedEnd != 1; ++i) {
        Step();
        // Kept once true, because the hero need not still be in the rail movement when the loop
        // ends.
        rode = rode || hero.character->ActiveMovement() == ride;
    }
    EXPECT_TRUE(rode) << "the rail movement took over";
    EXPECT_EQ(rail->hasReachedEnd, 1);
    EXPECT_EQ(rail->character.Get(), hero.character);
    EXPECT_NEAR(hero.Position().x, 6.0f, 0.1f) << "carried to the end";
    EXPECT_NEAR(hero.Position().y, 0.5f, 0.05f);
}

// IsLocked does more than answer: once it accepts a rider the rail knows that rider's rail
// movement, and after a refusal it holds no character. Before each refusal the other conditions
// are met, so only the one under test can explain it.
TEST_F(RailTest, TheRiderStaysAttachedOnlyAsTheRailAllows) {
    RailPlatform* rail = MakeRail({{0, 0}, {4, 0}}, RailMoveType::AUTOMATIC);
    KitTests::Puppet rider = MakePuppet();
    auto* railMovement = rider.object->AddComponent<SpecialMovement_Rail>();
    Step();
    EXPECT_TRUE(rail->IsLocked(*rider.character));
    EXPECT_EQ(rail->railMovement.Get(), railMovement);
    rail->requiredActionButton = 1;
    // The required button is an index into actions, so the list needs two entries for button 1.
    rider.input->actions = {ButtonState::NONE, ButtonState::NONE};
    EXPECT_FALSE(rail->IsLocked(*rider.character)) << "the required button is not held";
    EXPECT_FALSE(rail->character);
    rider.input->actions[1] = ButtonState::HELD;
    EXPECT_TRUE(rail->IsLocked(*rider.character));
    rail->allowJump = true;
    rider.input->jump = ButtonState::DOWN;
    EXPECT_FALSE(rail->IsLocked(*rider.character)) << "jumps off where that is allowed";
    rider.input->jump = ButtonState::NONE;
    rail->Deactivate(nullptr);
    EXPECT_FALSE(rail->IsLocked(*rider.character)) << "a rail that is not activated carries nobody";
}

}  // namespace
