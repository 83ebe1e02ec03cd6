/*
 * Walks one scene service through the shipped scenes, loading each in the engine and checking what
 * it leaves behind. The build list and the initial screen are loaded first, because the provider
 * takes its starting scene from the one already open. Each table row then sets the family, goes to
 * the role and runs one frame before the active asset, the recorded scene, the expected objects
 * and the error log are checked.
 */
#include <gtest/gtest.h>

#include <string>

#include "ServiceStackFixture.hpp"
#include "services/container/GlobalUpdate.hpp"
#include "services/events/SimpleEventController.hpp"
#include "services/scenes/SceneProvider.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;

class ShippedScenes : public ServicesTest::ServiceStackFixture {};

TEST_F(ShippedScenes, TheServiceMovesThroughEveryRoleOfTheShippedModel) {
    world->SetBuildList(Engine::JsonSceneSource::LoadBuildList());
    world->LoadSceneImmediate("Scenes/InitialScreen");
    SceneProvider scenes;
    ASSERT_EQ(scenes.CurrentScene(), (SceneData{SceneFamilies::Main, SceneTypes::InitialScreen}));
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
        // Cleared for each step, so an error found below belongs to this scene and not to an
        // earlier one.
        console.Clear();
        // The family goes first because the role is looked up in the current family: Title is
        // Scenes/Title in Main but Scenes/Prototype/Title in Prototype.
        scenes.SetSceneFamily(step.family);
        scenes.GoTo(step.role);
        Step();
        EXPECT_EQ(world->ActiveScene().name, step.asset);
        EXPECT_EQ(scenes.CurrentScene(), (SceneData{step.family, step.role}));
        EXPECT_NE(world->FindObjectOfType<SimpleEventController>(), nullptr);
        EXPECT_NE(GlobalUpdate::Instance(), nullptr);
        EXPECT_FALSE(console.Contains(Engine::ConsoleLevel::Error, "")) << "the scene loads cleanly";
        if (step.role != SceneTypes::InitialScreen) {
            EXPECT_NE(world->FindObjectOfType<GlobalLocalizationParameters>(), nullptr) << "texts get their parameters";
        }
    }
}

}  // namespace
