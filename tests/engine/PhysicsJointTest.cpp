#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/DistanceJoint2D.hpp"
#include "engine/physics/FixedJoint2D.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/PhysicsRegistration.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

class PhysicsJoint : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        LayerMask::ResetToDefaults();
        physics = &PhysicsSystem::Require(*world);
        physics->SetGravity({0, -10});
    }
    void TearDown() override { LayerMask::ResetToDefaults(); }

    /// A half-unit box on a body of the given type.
    Rigidbody2D* Body(const std::string& name, Vec2 at, BodyType type = BodyType::Dynamic) {
        SceneObject* o = world->CreateObject(name);
        o->GetTransform().SetPosition(at);
        o->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
        auto* rb = o->AddComponent<Rigidbody2D>();
        rb->SetBodyType(type);
        return rb;
    }
    template <class J> J* Joint(Rigidbody2D* rb, Vec2 anchor, Rigidbody2D* connected = nullptr) {
        auto* j = rb->Owner().AddComponent<J>();
        j->SetAnchor(anchor);
        if (connected) j->SetConnectedBody(connected);
        return j;
    }
    static Vec2 At(const Rigidbody2D* rb) { return rb->GetTransform().Position2D(); }

    PhysicsSystem* physics = nullptr;
};

TEST_F(PhysicsJoint, APendulumOnAHingeSwingsThroughTheBottomToTheOtherSide) {
    // Held out level, two units right of a pivot at the origin.
    Rigidbody2D* bob = Body("bob", {2, 0});
    auto* hinge = Joint<HingeJoint2D>(bob, {-2, 0});
    ASSERT_TRUE(hinge->IsInSimulation());
    EXPECT_EQ(physics->JointCount(), 1u);
    float lowest = 0, leftmost = 2, farthest = 0, nearest = 10;
    for (int i = 0; i < 150; ++i) {
        Step();
        const Vec2 p = At(bob);
        lowest = std::min(lowest, p.y);
        leftmost = std::min(leftmost, p.x);
        farthest = std::max(farthest, p.Length());
        nearest = std::min(nearest, p.Length());
    }
    EXPECT_LT(lowest, -1.9f) << "it swung through the bottom";
    EXPECT_LT(leftmost, -1.5f) << "and up the other side";
    EXPECT_NEAR(farthest, 2.0f, 0.05f) << "on the end of its hinge";
    EXPECT_NEAR(nearest, 2.0f, 0.05f);
}

TEST_F(PhysicsJoint, ARopeOfHingedSectionsSwingsAndHoldsTogether) {
    // Four sections of one unit hang below a point of the world, each hinged at its top to the
    // one above; a push on the bottom one swings the rope.
    Rigidbody2D* above = nullptr;
    std::vector<Rigidbody2D*> sections;
    for (int i = 0; i < 4; ++i) {
        SceneObject* o = world->CreateObject("section " + std::to_string(i));
        o->GetTransform().SetPosition({0, -0.5f - static_cast<float>(i)});
        o->AddComponent<BoxCollider2D>()->SetSize({0.2f, 1});
        auto* rb = o->AddComponent<Rigidbody2D>();
        rb->SetMass(0.25f);
        Joint<HingeJoint2D>(rb, {0, 0.5f}, above);
        sections.push_back(rb);
        above = rb;
    }
    EXPECT_EQ(physics->JointCount(), 4u);
    sections.back()->AddForce({2, 0}, ForceMode2D::Impulse);
    float widest = 0, worstGap = 0;
    for (int i = 0; i < 100; ++i) {
        Step();
        widest = std::max(widest, std::fabs(At(sections.back()).x));
        for (size_t k = 0; k < sections.size(); ++k) {
            const Transform& t = sections[k]->GetTransform();
            const Vec2 top = t.TransformPoint({0, 0.5f, 0}).xy();
            const Vec2 holder =
                k == 0 ? Vec2{0, 0} : sections[k - 1]->GetTransform().TransformPoint({0, -0.5f, 0}).xy();
            worstGap = std::max(worstGap, (top - holder).Length());
        }
        EXPECT_LE(At(sections.back()).Length(), 4.0f);
    }
    EXPECT_GT(widest, 1.0f) << "the rope swung";
    EXPECT_LT(worstGap, 0.05f) << "its sections stayed joined";
}

TEST_F(PhysicsJoint, HingeLimitsStopTheSwingAndTheMotorTurnsAtItsSpeed) {
    Rigidbody2D* bob = Body("bob", {2, 0});
    auto* hinge = Joint<HingeJoint2D>(bob, {-2, 0});
    hinge->SetLimits(0, -30);  // the wrong way round: swapped
    EXPECT_EQ(hinge->LowerAngle(), -30.0f);
    EXPECT_EQ(hinge->UpperAngle(), 0.0f);
    hinge->SetUseLimits(true);
    float lowestAngle = 0;
    for (int i = 0; i < 100; ++i) {
        Step();
        lowestAngle = std::min(lowestAngle, hinge->JointAngle());
    }
    // Unlimited it would swing down through -90 degrees; the simulation lets a limit give by a
    // few degrees as it is struck, and rests within its angular slop of it.
    EXPECT_GT(lowestAngle, -40.0f);
    EXPECT_NEAR(hinge->JointAngle(), -30.0f, 3.0f) << "it rests on its lower limit";

    // A wheel turned by its motor, without gravity.
    physics->SetGravity({0, 0});
    Rigidbody2D* wheel = Body("wheel", {10, 0});
    auto* axle = Joint<HingeJoint2D>(wheel, {0, 0});
    axle->SetMotorSpeed(90);
    axle->SetUseMotor(true);
    Step(50);  // one second
    EXPECT_NEAR(axle->JointSpeed(), 90.0f, 1.0f);
    EXPECT_NEAR(axle->JointAngle(), 90.0f, 3.0f);
    EXPECT_NEAR(wheel->GetTransform().Rotation(), axle->JointAngle(), 0.5f);
    EXPECT_NEAR(At(wheel).x, 10.0f, 1e-3f) << "about its own centre";
}

TEST_F(PhysicsJoint, ARopeLetsItsEndComeCloserButNotFartherAway) {
    // A rope of 3 from a point of the world; the end starts 1 below it and falls.
    Rigidbody2D* end = Body("end", {0, -1});
    auto* rope = Joint<DistanceJoint2D>(end, {0, 0});
    rope->SetAutoConfigureConnectedAnchor(false);
    rope->SetConnectedAnchor({0, 0});
    rope->SetAutoConfigureDistance(false);
    rope->SetDistance(3);
    rope->SetMaxDistanceOnly(true);
    Step(10);
    EXPECT_LT(At(end).y, -1.1f) << "falling freely while the rope is slack";
    Step(100);
    EXPECT_NEAR(At(end).y, -3.0f, 0.05f) << "then held at the rope's length";

    // A rod keeps its length both ways: pushed up, the end does not come closer.
    Rigidbody2D* rodEnd = Body("rod end", {5, -2});
    auto* rod = Joint<DistanceJoint2D>(rodEnd, {0, 0});
    rod->SetAutoConfigureConnectedAnchor(false);
    rod->SetConnectedAnchor({5, 0});
    EXPECT_NEAR(rod->Distance(), 2.0f, 1e-4f) << "worked out where the bodies stood";
    rodEnd->SetVelocity({0, 5});
    Step(5);
    EXPECT_NEAR((At(rodEnd) - Vec2{5, 0}).Length(), 2.0f, 0.05f);
}

TEST_F(PhysicsJoint, AFixedJointCarriesABodyWithAMovingOne) {
    Rigidbody2D* carrier = Body("carrier", {0, 0}, BodyType::Kinematic);
    Rigidbody2D* load = Body("load", {1, 0.5f});
    Joint<FixedJoint2D>(load, {0, 0}, carrier);
    carrier->SetVelocity({2, 0});
    carrier->SetAngularVelocity(45);
    Step(50);
    const float turn = carrier->GetTransform().Rotation() * Deg2Rad;
    const Vec2 expected =
        At(carrier) + Vec2{std::cos(turn) - 0.5f * std::sin(turn), std::sin(turn) + 0.5f * std::cos(turn)};
    EXPECT_NEAR(At(load).x, expected.x, 0.05f);
    EXPECT_NEAR(At(load).y, expected.y, 0.05f);
    EXPECT_NEAR(load->GetTransform().Rotation(), carrier->GetTransform().Rotation(), 1.0f);
}

TEST_F(PhysicsJoint, AJointWaitsForItsBodiesAndHoldsNothingWhenItsConnectedBodyIsGone) {
    // Hung from a kinematic hook: while the hook is switched off the load falls, and it is held
    // again when the hook comes back.
    Rigidbody2D* hook = Body("hook", {0, 0}, BodyType::Kinematic);
    Rigidbody2D* load = Body("load", {0, -1});
    auto* hinge = Joint<HingeJoint2D>(load, {0, 1}, hook);
    ASSERT_TRUE(hinge->IsInSimulation());
    Step(20);
    EXPECT_NEAR(At(load).y, -1.0f, 0.05f);
    hook->SetEnabled(false);
    EXPECT_FALSE(hinge->IsInSimulation());
    Step(20);
    EXPECT_LT(At(load).y, -1.5f);
    hook->SetEnabled(true);
    EXPECT_TRUE(hinge->IsInSimulation());

    // Its own body off and on: the same.
    load->SetEnabled(false);
    EXPECT_FALSE(hinge->IsInSimulation());
    load->SetEnabled(true);
    EXPECT_TRUE(hinge->IsInSimulation());

    // The hook destroyed: the joint does not fall back on holding the load to the world.
    world->Destroy(&hook->Owner());
    Step();
    EXPECT_FALSE(hinge->IsInSimulation());
    const float y = At(load).y;
    Step(10);
    EXPECT_LT(At(load).y, y - 0.1f);
    EXPECT_EQ(physics->JointCount(), 0u);

    // A body joined to itself is refused.
    auto* self = Joint<HingeJoint2D>(load, {0, 0}, load);
    EXPECT_FALSE(self->IsInSimulation());
}

TEST_F(PhysicsJoint, FieldsWrittenByNameConfigureTheJointWhenItEnters) {
    RegisterPhysicsTypes();
    const TypeInfo* info = TypeRegistry::Find("HingeJoint2D");
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->IsA(typeid(Joint2D)));
    Rigidbody2D* bob = Body("bob", {2, 0});
    bob->Owner().SetActive(false);
    Component* c = bob->Owner().AddComponent(info->CreateComponent(), "HingeJoint2D", 0);
    FieldAccess::ObjectFromJson(*info, FieldAccess::MostDerived(*c),
                                R"({"anchor": [-2, 0], "useLimits": true, "lowerAngle": -20, "upperAngle": 20})");
    bob->Owner().SetActive(true);
    auto* hinge = dynamic_cast<HingeJoint2D*>(c);
    ASSERT_NE(hinge, nullptr);
    EXPECT_TRUE(hinge->IsInSimulation());
    EXPECT_EQ(hinge->LowerAngle(), -20.0f);
    Step(100);
    EXPECT_NEAR(hinge->JointAngle(), -20.0f, 3.0f);
    EXPECT_NEAR(hinge->WorldAnchor().x, 0.0f, 0.02f);
    for (const char* type : {"DistanceJoint2D", "FixedJoint2D"}) {
        const TypeInfo* t = TypeRegistry::Find(type);
        ASSERT_NE(t, nullptr) << type;
        EXPECT_TRUE(t->CanCreate()) << type;
    }
}

}  // namespace
