// Steady-state physics queries and steps make no heap allocation: the shared counter is armed
// around the stretch measured.
#include <gtest/gtest.h>

#include <array>

#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "support/AllocationCounter.hpp"
#include "support/EngineFixture.hpp"

using TestSupport::AllocationCounter;

using namespace Engine;

namespace {

class Listener : public Component, public ITriggerListener, public ICollisionListener {
public:
    int events = 0;
    void OnTriggerEnter2D(Collider2D&) override { ++events; }
    void OnTriggerStay2D(Collider2D&) override { ++events; }
    void OnCollisionEnter2D(const Collision2D&) override { ++events; }
};

class PhysicsAllocation : public TestSupport::EngineFixture {
protected:
    /// Allocations made by `fn`, run with the counter armed.
    template <class F> size_t Count(F&& fn) {
        AllocationCounter::allocations = 0;
        AllocationCounter::counting = true;
        fn();
        AllocationCounter::counting = false;
        return AllocationCounter::allocations;
    }
};

TEST_F(PhysicsAllocation, SteadyStateQueriesAndStepsAllocateNothing) {
    PhysicsSystem& physics = PhysicsSystem::Require(*world);
    // A small level: a floor of boxes, a trigger, a resting crate and a moving kinematic body.
    for (int i = 0; i < 40; ++i) {
        SceneObject* o = world->CreateObject("tile");
        o->GetTransform().SetPosition({static_cast<float>(i), 0});
        o->AddComponent<BoxCollider2D>();
    }
    SceneObject* zone = world->CreateObject("zone");
    zone->GetTransform().SetPosition({5, 1});
    zone->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    Listener* heard = zone->AddComponent<Listener>();
    SceneObject* crate = world->CreateObject("crate");
    crate->GetTransform().SetPosition({5, 1.2f});
    crate->AddComponent<BoxCollider2D>();
    crate->AddComponent<Rigidbody2D>();
    SceneObject* mover = world->CreateObject("mover");
    mover->GetTransform().SetPosition({8, 3});
    mover->AddComponent<CircleCollider2D>();
    auto* rb = mover->AddComponent<Rigidbody2D>();
    rb->SetBodyType(BodyType::Kinematic);

    std::array<RaycastHit2D, 4> hits{};
    std::array<Collider2D*, 8> found{};
    auto frame = [&](int i) {
        // A character-like pass: moved by its transform, then short rays and overlap tests.
        float x = 3.0f + 0.01f * static_cast<float>(i % 100);
        mover->GetTransform().SetPosition({x, 3});
        for (int ray = 0; ray < 8; ++ray) {
            Vec2 origin{x - 0.3f + 0.1f * static_cast<float>(ray), 3};
            physics.Raycast(origin, {0, -1}, 3, AllLayers);
            physics.RaycastNonAlloc(origin, {0, -1}, 3, AllLayers, hits);
        }
        physics.OverlapPointNonAlloc({5, 1}, AllLayers, found);
        physics.OverlapBoxNonAlloc({5, 0.5f}, {3, 1}, 10, AllLayers, found);
        physics.OverlapCircleNonAlloc({5, 0.5f}, 1, AllLayers, found);
        Step();
    };
    for (int i = 0; i < 60; ++i) frame(i);  // warm up: scratch space grows to its size
    EXPECT_EQ(Count([&] {
                  for (int i = 60; i < 160; ++i) frame(i);
              }),
              0u);
    EXPECT_GT(heard->events, 100);  // the trigger pass ran with listeners all along
    // The counter itself works.
    // The pointer goes through a volatile so that an optimizing compiler cannot drop the pair.
    EXPECT_EQ(Count([] {
                  int* volatile kept = new int(3);
                  delete kept;
              }),
              1u);
}

}  // namespace
