#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/ProviderList.hpp"
#include "app/TypeList.hpp"
#include "engine/Application.hpp"
#include "engine/FileSystem.hpp"
#include "engine/render/Screen.hpp"
#include "engine/serialization/JsonSceneSource.hpp"
#include "engine/serialization/Resources.hpp"
#include "menus/options/OptionUtils.hpp"
#include "services/container/Core.hpp"
#include "services/container/GameInitializer.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/database/BinaryFileDatabase.hpp"
#include "services/database/DatabaseUtils.hpp"
#include "support/EngineFixture.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;

// The game started twice over one data folder, as a player quits and starts again.
class StoredOptionsTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        dt = 1.0f / 60;
        Engine::Application::SetPersistentDataPath(TempDir());
        App::RegisterAllTypes();
        Engine::Resources::ClearCache();
    }
    void TearDown() override {
        Quit();
        Engine::Screen::NotifyFullScreen(false);
        Engine::Screen::NotifyVSync(false);
        Engine::Screen::SetTargetFrameRate(-1);
        Engine::Resources::ClearCache();
        Engine::Application::SetPersistentDataPath({});
    }
    void Start() {
        Core::Reset();
        DatabaseUtils::Reset();  // it keeps the databases of the last start it persisted
        world = std::make_unique<Engine::World>();
        world->SetSceneSource(std::make_shared<Engine::JsonSceneSource>());
        world->SetBuildList(Engine::JsonSceneSource::LoadBuildList());
        ASSERT_TRUE(GameInitializer::Load(ProviderList::AddTo, Bootstrapper::SelectorEnvironment{{}, [] { return false; }}));
        world->LoadSceneImmediate(world->BuildList()[0]);
        Step();
    }
    void Quit() {
        // As the executable ends: the services go first, then the world, which carries out
        // the writes still held by the saving indicator.
        Core::Reset();
        world.reset();
        DatabaseUtils::Reset();
    }
    float Master() {
        float db = 999;
        EXPECT_TRUE(OptionUtils::AudioMixer() && OptionUtils::AudioMixer()->GetFloat("Master", db));
        return db;
    }
};

TEST_F(StoredOptionsTest, TheGameStartsWithWhatThePlayerSetLastTime) {
    Start();
    auto options = Core::Get<IOptionsService>();
    EXPECT_FALSE(options->Fullscreen());
    EXPECT_NEAR(Master(), -2.10f, 0.01f) << "the first start uses the default level";
    options->SetFullscreen(true);
    options->SetVSync(true);
    options->SetVolume(AudioGroups::Master, 3);
    options->SetKeyboardControlType(KeyboardTypes::WASD);
    DatabaseUtils::PersistAllDatabases();
    // The write happens halfway through the saving indicator's display.
    auto file = std::dynamic_pointer_cast<BinaryFileDatabase>(Core::Get<IOptionsDatabase>());
    ASSERT_NE(file, nullptr) << "this edition keeps its options in a file";
    for (int frame = 0; frame < 600 && file->IsDirty(); ++frame) Step();
    EXPECT_FALSE(file->IsDirty());
    file.reset();
    Quit();
    ASSERT_TRUE(Engine::FileSystem::Exists(TempDir() / "options.sav"));

    // The screen the next run opens is windowed without vertical sync, as a fresh window is.
    Engine::Screen::NotifyFullScreen(false);
    Engine::Screen::NotifyVSync(false);
    Start();
    options = Core::Get<IOptionsService>();
    EXPECT_TRUE(options->Fullscreen());
    EXPECT_TRUE(Engine::Screen::FullScreen());
    EXPECT_TRUE(Engine::Screen::VSync());
    EXPECT_EQ(Core::Get<IInputService>()->KeyboardType(), KeyboardTypes::WASD);
    EXPECT_EQ(options->GetVolume(AudioGroups::Master), 3);
    EXPECT_NEAR(Master(), 20 * std::log10(0.0001f + 0.3f * (std::pow(10.0f, 1 / 20.0f) - 0.0001f)), 0.01f);
}

}  // namespace
