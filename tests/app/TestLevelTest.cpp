#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/ProviderList.hpp"
#include "app/TypeList.hpp"
#include "app/Walker.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Tilemap.hpp"
#include "engine/serialization/JsonSceneSource.hpp"
#include "engine/serialization/Resources.hpp"
#include "services/container/Core.hpp"
#include "services/container/GameInitializer.hpp"
#include "support/EngineFixture.hpp"

namespace {

using namespace Engine;

// The shipped test level, loaded as the executable loads it: every type registered, the start-up
// run, the level named in the build list.
class TestLevel : public TestSupport::EngineFixture {
protected:
    TestLevel() { Brem::Core::Reset(); }
    ~TestLevel() override { Brem::Core::Reset(); }
    void SetUp() override {
        App::RegisterAllTypes();
        Resources::ClearCache();
        input = world->AddSystem<InputSystem>();
        world->SetSceneSource(std::make_shared<JsonSceneSource>());
        world->SetBuildList(JsonSceneSource::LoadBuildList());
        ASSERT_TRUE(Brem::GameInitializer::Load(Brem::ProviderList::AddTo,
                                                Brem::Services::Bootstrapper::SelectorEnvironment{{}, [] { return false; }}));
        world->LoadSceneImmediate("Scenes/TestLevel");
        SceneObject* o = world->Find("Walker");
        ASSERT_NE(o, nullptr);
        walker = o->GetComponent<App::Walker>();
        sprite = o->GetComponent<SpriteRenderer>();
        ASSERT_NE(walker, nullptr);
        ASSERT_NE(sprite, nullptr);
    }
    void TearDown() override { Resources::ClearCache(); }

    Vec3 At() const { return walker->GetTransform().Position(); }

    InputSystem* input = nullptr;
    App::Walker* walker = nullptr;
    SpriteRenderer* sprite = nullptr;
};

TEST_F(TestLevel, LoadsFromTheBuildListWithItsCameraFloorAndWalker) {
    EXPECT_GE(world->ActiveScene().buildIndex, 0) << "the level is in the build list";
    ASSERT_NE(Camera::Main(), nullptr);
    SceneObject* ground = world->Find("Ground");
    ASSERT_NE(ground, nullptr);
    const Tilemap* map = ground->GetComponent<Tilemap>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->width, 42);
    EXPECT_EQ(map->tileSet.size(), 5u);
    EXPECT_TRUE(map->HasTile(0, 3)) << "the grass row";
    EXPECT_TRUE(map->HasTile(24, 8)) << "the stone platform";
    EXPECT_FALSE(map->HasTile(0, 4));
    ASSERT_TRUE(sprite->sprite);
    EXPECT_EQ(sprite->sprite->pivot, (Vec2{0.5f, 0}));
    Step(3);
    for (const ConsoleEntry& e : console.Entries()) EXPECT_NE(e.level, ConsoleLevel::Error) << e.text;
}

TEST_F(TestLevel, TheWalkerPatrolsBetweenItsBoundsFacingTheWayItWalks) {
    float lowest = At().x, highest = At().x;
    int turns = 0;
    float direction = walker->Direction();
    for (int i = 0; i < 600; ++i) {
        const float before = At().x;
        Step();
        lowest = std::min(lowest, At().x);
        highest = std::max(highest, At().x);
        if (walker->Direction() != direction) {
            ++turns;
            direction = walker->Direction();
        }
        ASSERT_EQ(sprite->flipX, At().x < before) << "frame " << i;
        ASSERT_EQ(At().y, walker->groundY);
    }
    const float step = walker->speed * dt;
    EXPECT_GE(turns, 2);
    EXPECT_LE(highest, walker->maxX + step);
    EXPECT_GE(lowest, walker->minX - step);
    EXPECT_GE(highest, walker->maxX);
    EXPECT_LE(lowest, walker->minX);
}

TEST_F(TestLevel, TheHorizontalAxisSteersItWithinItsReachAndJumpHops) {
    input->State().Script().SetAxis("Horizontal", -1);
    Step(400);
    EXPECT_FLOAT_EQ(At().x, -walker->reach) << "steered past its patrol, up to its reach";
    EXPECT_TRUE(sprite->flipX);
    input->State().Script().SetAxis("Horizontal", 1);
    Step();
    EXPECT_FALSE(sprite->flipX);
    input->State().Script().ClearAxis("Horizontal");

    // One hop reaches jumpSpeed^2 / (2 gravity) above the ground; jump presses in the air add
    // nothing.
    const float hop = walker->jumpSpeed * walker->jumpSpeed / (2 * walker->gravity);
    float peak = At().y;
    input->State().Script().TapKey(KeyCode::Space);
    for (int i = 0; i < 60; ++i) {
        if (i == 5 || i == 20) input->State().Script().TapKey(KeyCode::Space);
        Step();
        peak = std::max(peak, At().y);
    }
    EXPECT_GT(peak, walker->groundY + 0.8f * hop);
    EXPECT_LE(peak, walker->groundY + hop);
    EXPECT_EQ(At().y, walker->groundY) << "back on the ground";
}

}  // namespace
