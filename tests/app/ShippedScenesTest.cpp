/*
 * Walks a scene provider through shipped scenes of both families in one world and checks each
 * arrival. SetUp registers the types, gives the world its scene source and build list and loads
 * the services. The test then sets a family, asks for a role and steps the world, looking at the
 * active scene, the objects it must hold and the errors on the console. The container, resource
 * cache, data path and layer settings are process-wide, so the destructor puts them back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameSystems.hpp"
#include "app/ProviderList.hpp"
#include "app/TypeList.hpp"
#include "engine/Application.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/serialization/JsonSceneSource.hpp"
#include "engine/serialization/Resources.hpp"
#include "services/container/Core.hpp"
#include "services/container/GameInitializer.hpp"
#include "services/container/GlobalUpdate.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/events/SimpleEventController.hpp"
#include "services/localization/GlobalLocalizationParameters.hpp"
#include "services/scenes/SceneProvider.hpp"
#include "support/EngineFixture.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;

// The shipped scenes with everything they hold: every type registered and the game's services,
// as the executable has them.
class ShippedScenes : public TestSupport::EngineFixture {
protected:
    ShippedScenes() { Core::Reset(); }
    ~ShippedScenes() override {
        // The container is emptied while the inherited world still exists, since the base class is
        // destroyed after this body.
        Core::Reset();
        Engine::Resources::ClearCache();
        Engine::Application::SetPersistentDataPath({});
        Engine::LayerMask::ResetToDefaults();
    }
    void SetUp() override {
        // Set before the services load, so that whatever they open under the data path lies in the
        // temporary folder.
        Engine::Application::SetPersistentDataPath(TempDir());
        App::RegisterAllTypes();
        App::ApplyPhysicsSettings();
        Engine::Resources::ClearCache();
        systems = App::AddGameSystems(*world, nullptr, Engine::AudioOutput::Silent);
        world->SetSceneSource(std::make_shared<Engine::JsonSceneSource>());
        world->SetBuildList(Engine::JsonSceneSource::LoadBuildList());
        ASSERT_TRUE(
            GameInitializer::Load(ProviderList::AddTo, Bootstrapper::SelectorEnvironment{{}, [] { return false; }}));
    }
    App::GameSystems systems;
};

TEST_F(ShippedScenes, TheServiceMovesThroughEveryRoleOfTheShippedModel) {
    world->LoadSceneImmediate("Scenes/Title");
    // This provider is an object of its own beside the scene service in the container, which is
    // why the loop sets the family on both.
    SceneProvider scenes;
    ASSERT_EQ(scenes.CurrentScene(), (SceneData{SceneFamilies::Main, SceneTypes::Title}));
    // The ending scene shows the ending the ending service holds.
    EndingCinematicConfiguration ending;
    ending.ending = EndingTypes::FallIntoLava;
    Core::Get<IEndingService>()->LoadEnding(ending, false, [] {});
    // The family decides between scenes of the same role: Title is Scenes/Title in Main and
    // Scenes/Prototype/Title in Prototype. Each step starts from the scene the one before left
    // active.
    const struct {
        SceneFamilies family;
        SceneTypes role;
        const char* asset;
    } path[] = {
        {SceneFamilies::Main, SceneTypes::Loading, "Scenes/Loading"},
        {SceneFamilies::Main, SceneTypes::Gameplay, "Scenes/Gameplay"},
        {SceneFamilies::Main, SceneTypes::Ending, "Scenes/Ending"},
        {SceneFamilies::Main, SceneTypes::WhistleOfTime, "Scenes/WhistleOfTime"},
        {SceneFamilies::Main, SceneTypes::Galery, "Scenes/Galery"},
        {SceneFamilies::Main, SceneTypes::ProtoLoading, "Scenes/ProtoLoading"},
        {SceneFamilies::Prototype, SceneTypes::Title, "Scenes/Prototype/Title"},
        {SceneFamilies::Prototype, SceneTypes::Gameplay, "Scenes/Prototype/Gameplay"},
        {SceneFamilies::Prototype, SceneTypes::Ending, "Scenes/Prototype/Ending"},
        {SceneFamilies::Main, SceneTypes::Title, "Scenes/Title"},
        {SceneFamilies::Main, SceneTypes::InitialScreen, "Scenes/InitialScreen"},
    };
    for (const auto& step : path) {
        SCOPED_TRACE(step.asset);
        // Emptied here so that an error found below belongs to this step and not to an earlier
        // scene.
        console.Clear();
        scenes.SetSceneFamily(step.family);
        // The prototype's loading scene switches the game's own scene flow to its family; the
        // way back out of the prototype switches it back.
        Core::Get<ISceneService>()->SetSceneFamily(step.family);
        scenes.GoTo(step.role);
        // The active scene is read only after a frame has run, so a change carried out during the
        // step counts as made.
        Step();
        EXPECT_EQ(world->ActiveScene().name, step.asset);
        EXPECT_EQ(scenes.CurrentScene(), (SceneData{step.family, step.role}));
        EXPECT_NE(world->FindObjectOfType<SimpleEventController>(), nullptr);
        EXPECT_NE(GlobalUpdate::Instance(), nullptr);
        Step();  // and its components' first frame
        EXPECT_FALSE(console.Contains(Engine::ConsoleLevel::Error, "")) << "the scene loads and starts cleanly";
        // The initial screen is exempt: it is not required to hold the localization parameters.
        if (step.role != SceneTypes::InitialScreen) {
            EXPECT_NE(world->FindObjectOfType<GlobalLocalizationParameters>(), nullptr) << "texts get their parameters";
        }
    }
}

}  // namespace
