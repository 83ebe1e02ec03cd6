#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

std::vector<std::string> g_log;

/// Writes "<own object> <event> <other object>" for every event it gets; an optional hook runs
/// after the line is written.
class Listener : public Component, public ITriggerListener, public ICollisionListener {
public:
    std::function<void(const std::string& event, Collider2D& other)> hook;
    Collision2D lastEnter;

    void OnTriggerEnter2D(Collider2D& other) override { Note("enter", other); }
    void OnTriggerStay2D(Collider2D& other) override { Note("stay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("exit", other); }
    void OnCollisionEnter2D(const Collision2D& c) override {
        lastEnter = c;
        Note("hit", *c.collider);
    }
    void OnCollisionExit2D(const Collision2D& c) override { Note("part", *c.collider); }

private:
    void Note(const std::string& event, Collider2D& other) {
        g_log.push_back(Owner().Name() + " " + event + " " + other.Owner().Name());
        if (hook) hook(event, other);
    }
};

class PhysicsTrigger : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        LayerMask::ResetToDefaults();
        g_log.clear();
        physics = &PhysicsSystem::Require(*world);
    }
    void TearDown() override { LayerMask::ResetToDefaults(); }

    BoxCollider2D* Box(const std::string& name, Vec2 pos, bool trigger, bool listen = true) {
        SceneObject* o = world->CreateObject(name);
        o->GetTransform().SetPosition(pos);
        auto* b = o->AddComponent<BoxCollider2D>();
        b->SetIsTrigger(trigger);
        if (listen) o->AddComponent<Listener>();
        return b;
    }
    static void MoveTo(Collider2D* c, Vec2 p) { c->GetTransform().SetPosition(p); }
    /// The log since the last call.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(g_log);
        return out;
    }
    using Lines = std::vector<std::string>;

    PhysicsSystem* physics = nullptr;
};

TEST_F(PhysicsTrigger, KinematicBoxMovedIntoAStaticTriggerEntersStaysAndExits) {
    Box("zone", {0, 0}, true);
    BoxCollider2D* mover = Box("mover", {5, 0}, false);
    auto* rb = mover->Owner().AddComponent<Rigidbody2D>();
    rb->SetBodyType(BodyType::Kinematic);
    Step();
    EXPECT_EQ(Take(), Lines{});

    MoveTo(mover, {0.5f, 0});
    Step();
    EXPECT_EQ(Take(), (Lines{"zone enter mover", "mover enter zone"}));
    Step();
    EXPECT_EQ(Take(), (Lines{"zone stay mover", "mover stay zone"}));
    MoveTo(mover, {5, 0});
    Step();
    EXPECT_EQ(Take(), (Lines{"zone exit mover", "mover exit zone"}));
    Step();
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(PhysicsTrigger, StaticAndKinematicMoversEnterStayAndExitOncePerVisit) {
    // However a collider is moved, into a trigger and out again, both sides hear one enter,
    // stays while it is there and one exit.
    enum class Move { Transform, Parent, MovePosition, Velocity };
    struct Case {
        const char* name;
        Move move;
        bool moverIsTrigger;  // then the zone is a plain collider
    };
    const Case cases[] = {
        {"static collider moved by its transform", Move::Transform, false},
        {"static trigger moved over a static collider", Move::Transform, true},
        {"static collider carried by its parent", Move::Parent, false},
        {"kinematic body moved by MovePosition", Move::MovePosition, false},
        {"kinematic trigger moved by MovePosition", Move::MovePosition, true},
        {"kinematic body moved by its velocity", Move::Velocity, false},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        BoxCollider2D* zone = Box("zone", {0, 0}, !tc.moverIsTrigger);
        SceneObject* carrier = world->CreateObject("carrier");
        // Near enough that a step of velocity covers the way (the simulation moves nothing
        // farther than 2 units a step).
        BoxCollider2D* mover = Box("mover", {1.9f, 0}, tc.moverIsTrigger);
        if (tc.move == Move::Parent) mover->GetTransform().SetParent(&carrier->GetTransform());
        Rigidbody2D* rb = nullptr;
        if (tc.move == Move::MovePosition || tc.move == Move::Velocity) {
            rb = mover->Owner().AddComponent<Rigidbody2D>();
            rb->SetBodyType(BodyType::Kinematic);
        }
        auto moveTo = [&](Vec2 p) {
            switch (tc.move) {
                case Move::Transform: MoveTo(mover, p); break;
                case Move::Parent: carrier->GetTransform().SetPosition(Vec3(p - Vec2{1.9f, 0})); break;
                case Move::MovePosition: rb->MovePosition(p); break;
                case Move::Velocity: rb->SetVelocity((p - rb->Position()) / dt); break;
            }
            Step();
            if (rb) rb->SetVelocity({});
        };
        Step();
        EXPECT_EQ(Take(), Lines{});
        moveTo({0.5f, 0});
        EXPECT_EQ(Take(), (Lines{"zone enter mover", "mover enter zone"}));
        moveTo({0.4f, 0.1f});
        EXPECT_EQ(Take(), (Lines{"zone stay mover", "mover stay zone"}));
        moveTo({1.9f, 0});
        EXPECT_EQ(Take(), (Lines{"zone exit mover", "mover exit zone"}));
        Step();
        EXPECT_EQ(Take(), Lines{});
        world->DestroyImmediate(&zone->Owner());
        world->DestroyImmediate(carrier);
        if (tc.move != Move::Parent) world->DestroyImmediate(&mover->Owner());
        Take();
    }
}

TEST_F(PhysicsTrigger, TwoTriggersWithoutBodiesMeetEachOther) {
    Box("a", {0, 0}, true);
    BoxCollider2D* b = Box("b", {3, 0}, true);
    Step();
    EXPECT_EQ(Take(), Lines{});
    MoveTo(b, {0.9f, 0.9f});  // corners overlapping
    Step();
    EXPECT_EQ(Take(), (Lines{"a enter b", "b enter a"}));
    MoveTo(b, {1.1f, 0});  // apart by a hair
    Step();
    EXPECT_EQ(Take(), (Lines{"a exit b", "b exit a"}));
}

TEST_F(PhysicsTrigger, ShapesCountOnlyWhereTheyReallyOverlap) {
    // Boxes inside each other's bounding box but not touching (a circle in the corner).
    Box("zone", {0, 0}, true);
    SceneObject* o = world->CreateObject("ball");
    o->GetTransform().SetPosition({0.95f, 0.95f});
    o->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
    o->AddComponent<Listener>();
    Step();
    EXPECT_EQ(Take(), Lines{});
    o->GetTransform().SetPosition({0.7f, 0.7f});
    Step();
    EXPECT_EQ(Take(), (Lines{"zone enter ball", "ball enter zone"}));
}

TEST_F(PhysicsTrigger, EnablingInsideEntersAndDisablingExitsAtOnce) {
    Box("zone", {0, 0}, true);
    BoxCollider2D* inside = Box("inside", {0.2f, 0}, false);
    inside->SetEnabled(false);
    Step();
    EXPECT_EQ(Take(), Lines{});

    inside->SetEnabled(true);
    EXPECT_EQ(Take(), Lines{});  // noticed by the next pass
    Step();
    EXPECT_EQ(Take(), (Lines{"zone enter inside", "inside enter zone"}));

    inside->SetEnabled(false);
    EXPECT_EQ(Take(), (Lines{"zone exit inside", "inside exit zone"}));
    Step();
    EXPECT_EQ(Take(), Lines{});

    inside->SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (Lines{"zone enter inside", "inside enter zone"}));
    inside->Owner().SetActive(false);  // the whole object: the collider goes before its listener
    EXPECT_EQ(Take(), (Lines{"zone exit inside", "inside exit zone"}));
    Step();
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(PhysicsTrigger, DestroyedColliderExitsBeforeItGoes) {
    Box("zone", {0, 0}, true);
    BoxCollider2D* doomed = Box("doomed", {0, 0}, false, false);
    Step();
    EXPECT_EQ(Take(), (Lines{"zone enter doomed"}));
    world->Destroy(&doomed->Owner());
    Step();  // destroyed at the end of this frame, after its last stay
    EXPECT_EQ(Take(), (Lines{"zone stay doomed", "zone exit doomed"}));
    Step();
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(PhysicsTrigger, TriggerChangesAreSeenByTheNextPass) {
    Box("zone", {0, 0}, true);
    BoxCollider2D* solid = Box("solid", {0, 0}, false);
    Step();
    Take();
    // Two solid colliders raise no trigger events.
    world->Find("zone")->GetComponent<BoxCollider2D>()->SetIsTrigger(false);
    Step();
    EXPECT_EQ(Take(), (Lines{"zone exit solid", "solid exit zone"}));
    solid->SetIsTrigger(true);
    Step();
    EXPECT_EQ(Take(), (Lines{"zone enter solid", "solid enter zone"}));
}

TEST_F(PhysicsTrigger, LayersThatDoNotCollideDoNotTrigger) {
    BoxCollider2D* zone = Box("zone", {0, 0}, true);
    BoxCollider2D* other = Box("other", {0, 0}, false);
    zone->Owner().SetLayer(8);
    other->Owner().SetLayer(9);
    LayerMask::SetLayersCollide(8, 9, false);
    Step();
    EXPECT_EQ(Take(), Lines{});
    LayerMask::SetLayersCollide(9, 8, true);
    Step();
    EXPECT_EQ(Take(), (Lines{"zone enter other", "other enter zone"}));
}

// Pairs of colliders that never move are found once and kept: whatever they depend on (an
// object's layer, a collider going, a listener coming or going) is still seen at the next pass.
TEST_F(PhysicsTrigger, StillPairsFollowLayersCollidersAndListenersThatChange) {
    Box("zone", {0, 0}, true);
    BoxCollider2D* rock = Box("rock", {0, 0}, false, false);
    Box("stone", {0.5f, 0}, false, false);
    LayerMask::SetLayersCollide(8, 0, false);
    Step();
    EXPECT_EQ(Take(), (Lines{"zone enter rock", "zone enter stone"}));
    rock->Owner().SetLayer(8);
    Step();
    EXPECT_EQ(Take(), (Lines{"zone exit rock", "zone stay stone"})) << "a layer that no longer meets";
    rock->Owner().SetLayer(0);
    Step();
    EXPECT_EQ(Take(), (Lines{"zone enter rock", "zone stay stone"}));

    // A listener added to the rock hears the stays from the next pass on; taken away, nothing.
    Listener* late = rock->Owner().AddComponent<Listener>();
    Step();
    EXPECT_EQ(Take(), (Lines{"zone stay rock", "rock stay zone", "zone stay stone"}));
    world->Destroy(late);
    Step();  // it goes at the end of this frame
    Take();
    Step();
    EXPECT_EQ(Take(), (Lines{"zone stay rock", "zone stay stone"}));

    // A still collider destroyed leaves the pair at once; one added joins it.
    world->DestroyImmediate(&rock->Owner());
    EXPECT_EQ(Take(), (Lines{"zone exit rock"}));
    Step();
    EXPECT_EQ(Take(), (Lines{"zone stay stone"}));
    Box("pebble", {-0.5f, 0}, false, false);
    Step();
    EXPECT_EQ(Take(), (Lines{"zone stay stone", "zone enter pebble"}));
}

TEST_F(PhysicsTrigger, TwoCollidersToldToIgnoreEachOtherNeitherTriggerNorCollide) {
    BoxCollider2D* zone = Box("zone", {0, 0}, true);
    BoxCollider2D* other = Box("other", {0, 0}, false);
    Box("third", {0, 0}, false);
    Physics2D::IgnoreCollision(*zone, *other);
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(*other, *zone)) << "both ways";
    Step();
    EXPECT_EQ(Take(), (Lines{"zone enter third", "third enter zone"})) << "the others still meet the zone";
    Physics2D::IgnoreCollision(*other, *zone, false);
    Step();
    EXPECT_EQ(Take(), (Lines{"zone enter other", "other enter zone", "zone stay third", "third stay zone"}));

    // A solid pair: a crate told to ignore the ground falls through it, and only through it.
    Box("ground", {10, 0}, false, false)->SetSize({10, 1});
    BoxCollider2D* floor = Box("floor", {10, -5}, false, false);
    floor->SetSize({10, 1});
    BoxCollider2D* crate = Box("crate", {10, 1.2f}, false, false);
    crate->Owner().AddComponent<Rigidbody2D>();
    Physics2D::IgnoreCollision(*crate, *world->Find("ground")->GetComponent<BoxCollider2D>());
    Take();
    Step(90);
    EXPECT_NEAR(crate->GetTransform().Position().y, -4.0f, 0.1f) << "it lands on the floor below";
}

TEST_F(PhysicsTrigger, RigidbodyObjectHearsItsChildColliders) {
    Box("zone", {0, 0}, true);
    SceneObject* body = world->CreateObject("body");
    body->GetTransform().SetPosition({0, 5});
    auto* rb = body->AddComponent<Rigidbody2D>();
    rb->SetBodyType(BodyType::Kinematic);
    body->AddComponent<Listener>();
    SceneObject* part = world->CreateObject("part", &body->GetTransform());
    part->AddComponent<BoxCollider2D>();
    Step();
    body->GetTransform().SetPosition({0, 0});
    Step();
    EXPECT_EQ(Take(), (Lines{"zone enter part", "body enter zone"}));
}

TEST_F(PhysicsTrigger, ListenersMayDestroyObjectsDuringThePass) {
    BoxCollider2D* zone = Box("zone", {0, 0}, true);
    Box("a", {0, 0}, false);
    Box("b", {0, 0}, false);
    Box("c", {0, 0}, false);
    // The zone destroys whatever enters it, at once, in its first callback.
    zone->Owner().GetComponent<Listener>()->hook = [this](const std::string& event, Collider2D& other) {
        if (event == "enter") world->DestroyImmediate(&other.Owner());
    };
    Step();
    // Each entrant dies in the zone's callback, before its own side is told.
    EXPECT_EQ(Take(), (Lines{"zone enter a", "zone enter b", "zone enter c"}));
    EXPECT_EQ(world->ObjectCount(), 1u);
    Step();
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(PhysicsTrigger, ColliderDisabledByAListenerGetsNoFurtherEventsInThePass) {
    Box("zone1", {0, 0}, true);
    Box("zone2", {0, 0}, true, false);
    BoxCollider2D* walker = Box("walker", {0, 0}, false);
    Step();
    Take();
    // On the next stay, the walker switches its collider off: its stays that are still queued
    // are dropped and its exits follow in the same pass.
    walker->Owner().GetComponent<Listener>()->hook = [walker](const std::string& event, Collider2D&) {
        if (event == "stay") walker->SetEnabled(false);
    };
    Step();
    // zone1 against zone2 (both triggers) goes on regardless; zone2 has no listener.
    EXPECT_EQ(Take(), (Lines{"zone1 stay zone2", "zone1 stay walker", "walker stay zone1", "zone1 exit walker",
                             "walker exit zone1", "walker exit zone2"}));
}

TEST_F(PhysicsTrigger, AThrowingListenerIsReportedAndTheOthersStillHear) {
    BoxCollider2D* zone = Box("zone", {0, 0}, true);
    Box("visitor", {0, 0}, false);
    zone->Owner().GetComponent<Listener>()->hook = [](const std::string&, Collider2D&) {
        throw std::runtime_error("listener failed");
    };
    Step();
    EXPECT_EQ(Take(), (Lines{"zone enter visitor", "visitor enter zone"}));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "OnTriggerEnter2D: listener failed"));
}

TEST_F(PhysicsTrigger, DisabledListenersHearNothing) {
    Box("zone", {0, 0}, true, false);
    BoxCollider2D* visitor = Box("visitor", {0, 0}, false);
    visitor->Owner().GetComponent<Listener>()->SetEnabled(false);
    Step();
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(PhysicsTrigger, ADynamicBodyLandingRaisesOneContactAndItsEnd) {
    Box("ground", {0, 0}, false)->SetSize({10, 1});
    BoxCollider2D* crate = Box("crate", {0, 2}, false);
    auto* rb = crate->Owner().AddComponent<Rigidbody2D>();
    Listener* heard = crate->Owner().GetComponent<Listener>();
    Step(60);
    EXPECT_EQ(Take(), (Lines{"ground hit crate", "crate hit ground"}));
    const Collision2D& c = heard->lastEnter;
    EXPECT_EQ(c.thisCollider.Get(), crate);
    EXPECT_EQ(c.collider->Owner().Name(), "ground");
    EXPECT_EQ(c.rigidbody.Get(), nullptr);  // the ground has no body
    EXPECT_NEAR(c.normal.x, 0.0f, 1e-4f);
    EXPECT_NEAR(c.normal.y, 1.0f, 1e-4f);  // the crate is pushed up
    ASSERT_EQ(c.contactCount, 2);
    for (int i = 0; i < 2; ++i) EXPECT_NEAR(c.contacts[static_cast<size_t>(i)].point.y, 0.5f, 0.05f);
    // The ground comes up at the crate with the speed of the fall (about 4.4 after one unit).
    EXPECT_GT(c.relativeVelocity.y, 3.5f);
    EXPECT_LT(c.relativeVelocity.y, 5.0f);
    // Lifted away: the contact ends.
    crate->GetTransform().SetPosition({0, 5});
    rb->SetVelocity({0, 0});
    Step();
    EXPECT_EQ(Take(), (Lines{"ground part crate", "crate part ground"}));
}

TEST_F(PhysicsTrigger, DisablingATouchingColliderEndsItsContactAtOnce) {
    Box("ground", {0, 0}, false)->SetSize({10, 1});
    BoxCollider2D* crate = Box("crate", {0, 1.2f}, false);
    crate->Owner().AddComponent<Rigidbody2D>();
    Step(30);
    EXPECT_EQ(Take(), (Lines{"ground hit crate", "crate hit ground"}));
    world->Find("ground")->GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_EQ(Take(), (Lines{"ground part crate", "crate part ground"}));
    Step(10);
    EXPECT_EQ(Take(), Lines{});
    EXPECT_LT(crate->GetTransform().Position().y, 0.9f);  // nothing holds it up now
}

TEST_F(PhysicsTrigger, NoEventsWhileTheWorldIsTornDown) {
    Box("zone", {0, 0}, true);
    Box("visitor", {0, 0}, false);
    Step();
    Take();
    world.reset();
    EXPECT_EQ(Take(), Lines{});
}

}  // namespace
