#include <gtest/gtest.h>

#include "app/GameSystems.hpp"
#include "app/ProviderList.hpp"
#include "app/TypeList.hpp"
#include "engine/Application.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/serialization/JsonSceneSource.hpp"
#include "engine/serialization/Resources.hpp"
#include "services/container/Core.hpp"
#include "services/container/GameInitializer.hpp"
#include "services/container/GlobalUpdate.hpp"
#include "services/events/SimpleEventController.hpp"
#include "services/localization/GlobalLocalizationParameters.hpp"
#include "services/scenes/ISceneService.hpp"
#include "support/EngineFixture.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;

// The shipped scenes as the game runs them: every type registered, the game's systems and the
// start-up with the shipped edition data; the scene service moves through every role.
class ShippedScenes : public TestSupport::EngineFixture {
protected:
    ShippedScenes() { Core::Reset(); }
    ~ShippedScenes() override {
        Core::Reset();
        world.reset();
        Engine::Resources::ClearCache();
        Engine::LayerMask::ResetToDefaults();
    }
    void SetUp() override {
        Engine::Application::SetPersistentDataPath(TempDir());
        App::RegisterAllTypes();
        App::ApplyPhysicsSettings();
        App::AddGameSystems(*world, nullptr, Engine::AudioOutput::Silent);
        world->SetSceneSource(std::make_shared<Engine::JsonSceneSource>());
        world->SetBuildList(Engine::JsonSceneSource::LoadBuildList());
        ASSERT_TRUE(
            GameInitializer::Load(ProviderList::AddTo, Bootstrapper::SelectorEnvironment{{}, [] { return false; }}));
    }
    void TearDown() override { Engine::Application::SetPersistentDataPath({}); }
};

TEST_F(ShippedScenes, TheServiceMovesThroughEveryRoleOfTheShippedModel) {
    world->LoadSceneImmediate("Scenes/InitialScreen");
    auto scenes = Core::Get<ISceneService>();
    ASSERT_EQ(scenes->CurrentScene(), (SceneData{SceneFamilies::Main, SceneTypes::InitialScreen}));
    const struct {
        SceneFamilies family;
        SceneTypes role;
        const char* asset;
    } path[] = {
        {SceneFamilies::Main, SceneTypes::Title, "Scenes/Title"},
        {SceneFamilies::Main, SceneTypes::Loading, "Scenes/Loading"},
        {SceneFamilies::Main, SceneTypes::Gameplay, "Scenes/Gameplay"},
        {SceneFamilies::Main, SceneTypes::Ending, "Scenes/Ending"},
        {SceneFamilies::Main, SceneTypes::WhistleOfTime, "Scenes/WhistleOfTime"},
        {SceneFamilies::Main, SceneTypes::Galery, "Scenes/Galery"},
        {SceneFamilies::Main, SceneTypes::ProtoLoading, "Scenes/ProtoLoading"},
        {SceneFamilies::Prototype, SceneTypes::Title, "Scenes/Prototype/Title"},
        {SceneFamilies::Prototype, SceneTypes::Gameplay, "Scenes/Prototype/Gameplay"},
        {SceneFamilies::Prototype, SceneTypes::Ending, "Scenes/Prototype/Ending"},
        {SceneFamilies::Main, SceneTypes::InitialScreen, "Scenes/InitialScreen"},
    };
    for (const auto& step : path) {
        SCOPED_TRACE(step.asset);
        console.Clear();
        scenes->SetSceneFamily(step.family);
        scenes->GoTo(step.role);
        Step();
        EXPECT_EQ(world->ActiveScene().name, step.asset);
        EXPECT_EQ(scenes->CurrentScene(), (SceneData{step.family, step.role}));
        EXPECT_NE(world->FindObjectOfType<SimpleEventController>(), nullptr);
        EXPECT_NE(GlobalUpdate::Instance(), nullptr);
        for (const Engine::ConsoleEntry& e : console.Entries())
            EXPECT_NE(e.level, Engine::ConsoleLevel::Error) << "the scene loads cleanly: " << e.text;
        if (step.role != SceneTypes::InitialScreen) {
            EXPECT_NE(world->FindObjectOfType<GlobalLocalizationParameters>(), nullptr) << "texts get their parameters";
        }
    }
}

}  // namespace
