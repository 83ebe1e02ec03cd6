/*
 * Starts the services, loads entry 0 of the build list and checks that this scene brings the
 * objects behind the static Events and GlobalUpdate calls. The fixture empties the service
 * container around each test and points the data path at a temporary folder before start-up, since
 * the log file is written there.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/ProviderList.hpp"
#include "app/TypeList.hpp"
#include "engine/Application.hpp"
#include "engine/FileSystem.hpp"
#include "engine/serialization/JsonSceneSource.hpp"
#include "engine/serialization/Resources.hpp"
#include "services/container/Core.hpp"
#include "services/container/GameInitializer.hpp"
#include "services/container/GlobalUpdate.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/database/ISaveSlotService.hpp"
#include "services/events/EventBindings.hpp"
#include "services/events/Events.hpp"
#include "services/events/SimpleEventController.hpp"
#include "services/scenes/ISceneService.hpp"
#include "support/EngineFixture.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;

// Declared only here, so nothing in the loaded scene can raise or hear it and the count is exact.
struct E_Probe {};

// The shipped first scene, loaded as the game loads it: after the start-up, from the build list.
class FirstSceneTest : public TestSupport::EngineFixture {
protected:
    FirstSceneTest() { Core::Reset(); }
    ~FirstSceneTest() override { Core::Reset(); }
    void SetUp() override {
        Engine::Application::SetPersistentDataPath(TempDir());  // the edition logs to a file there
        App::RegisterAllTypes();
        Engine::Resources::ClearCache();
        world->SetSceneSource(std::make_shared<Engine::JsonSceneSource>());
        world->SetBuildList(Engine::JsonSceneSource::LoadBuildList());
    }
    // Both are static state that would otherwise carry over into the next test.
    void TearDown() override {
        Engine::Resources::ClearCache();
        Engine::Application::SetPersistentDataPath({});
    }
};

TEST_F(FirstSceneTest, HoldsTheEventControllerAndThePerFrameRegistry) {
    ASSERT_TRUE(
        GameInitializer::Load(ProviderList::AddTo, Bootstrapper::SelectorEnvironment{{}, [] { return false; }}));
    // Must hold before entry 0 is read below.
    ASSERT_FALSE(world->BuildList().empty());
    world->LoadSceneImmediate(world->BuildList()[0]);
    EXPECT_EQ(world->ActiveScene().buildIndex, 0);
    ASSERT_NE(world->FindObjectOfType<SimpleEventController>(), nullptr);
    ASSERT_NE(GlobalUpdate::Instance(), nullptr);

    int heard = 0, frames = 0;
    Events::Subscribe<E_Probe>(world->CreateObject("Listener"), [&] { ++heard; });
    // Delivered before the call returns: the count is checked without stepping a frame.
    Events::Trigger<E_Probe>();
    EXPECT_EQ(heard, 1) << "the bus reaches the scene's controller";
    GlobalUpdate::Add([&] { ++frames; });
    Step(2);
    // One call per frame, beginning with the first frame after Add.
    EXPECT_EQ(frames, 2);
    EXPECT_TRUE(Engine::FileSystem::Exists(TempDir() / "GameLog.log")) << "this edition keeps a log file";
}

}  // namespace
