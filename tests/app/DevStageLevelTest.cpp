/*
 * Plays the real gameplay scene, started through the game's own initializer, to check the
 * developers' stage inside it. Start has to come first in each test: it picks the platform
 * edition, wraps the skin service and loads the level, after which the tests reach services
 * through Core and objects through the world. Two tests compare the editions without and with skin
 * jails. The other two report a killed developer and follow the cinematic and its dialogue from
 * there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameStart.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/serialization/Resources.hpp"
#include "presentation/cinematics/CinematicManager.hpp"
#include "presentation/narration/NarrativeInteractionOptionElementController.hpp"
#include "presentation/narration/NarrativeInteractionOptionsController.hpp"
#include "run/gameplay/GameplayDirector.hpp"
#include "run/items/Damage.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "services/contracts/RunServices.hpp"
#include "skins/cardgame/CardGameCampaignCinematicController.hpp"
#include "skins/cardgame/ShotgunDevsCinematicStageController.hpp"
#include "skins/jails/HeroJail.hpp"
#include "skins/jails/RescuedNPC.hpp"
#include "skins/jails/SkinJailProvider.hpp"

namespace {

using namespace Engine;
using namespace Brem;
using namespace Brem::Services;

// Compared letter for letter with the path the selector asks for, so it must match the shipped
// selector's entry.
constexpr const char* kShipped = "Data/Bootstrapper/Platforms/AndroidChineseOnly";

/// A skin service of the editions with user-made skins, whose catalogue always has a new skin.
class CatalogueSkins : public IHeroSkinsService {
public:
    // Wraps the edition's own service and passes calls on to it. Only RandomNew, Subscribe and
    // Unsubscribe answer by themselves, without reaching the inner service.
    explicit CatalogueSkins(std::shared_ptr<IHeroSkinsService> inner) : inner_(std::move(inner)) {}
    EventToken AddOnSpritesChange(std::function<void(const SpriteDictionary&)> l) override {
        return inner_->AddOnSpritesChange(std::move(l));
    }
    bool RemoveOnSpritesChange(EventToken t) override { return inner_->RemoveOnSpritesChange(t); }
    SkinDataInfo Current() const override { return inner_->Current(); }
    const ObservableList<SkinDataInfo>& AllAvailable() const override { return inner_->AllAvailable(); }
    // The ids run 500, 501 and so on, so no skin comes twice. The promise is already resolved, so
    // no frames are spent waiting for a catalogue.
    Engine::Promise<SkinDataInfo> RandomNew() override { return Engine::Promise<SkinDataInfo>::Resolved(Skin(next_++)); }
    Engine::Promise<SkinDataInfo> Find(const SkinDataInfo& s) override { return inner_->Find(s); }
    Engine::Promise<SkinDataInfo> Find(HeroSkinTypes s) override { return inner_->Find(s); }
    Engine::Promise<void> Set(HeroSkinTypes s) override { return inner_->Set(s); }
    Engine::Promise<void> Set(const SkinDataInfo& s) override { return inner_->Set(s); }
    // Builds the skin anew from its id, so a skin handed out by RandomNew as 500 comes back as
    // "Catalogue 500" again.
    Engine::Promise<SkinDataInfo> Subscribe(std::uint64_t id) override {
        return Engine::Promise<SkinDataInfo>::Resolved(Skin(id));
    }
    Engine::Promise<void> Unsubscribe(std::uint64_t) override { return Engine::Promise<void>::Resolved(); }
    void Refresh() override { inner_->Refresh(); }
    void SetRandomAvailable() override { inner_->SetRandomAvailable(); }

private:
    static SkinDataInfo Skin(std::uint64_t id) {
        auto data = std::make_shared<SkinData>();
        data->ID = id;
        data->name = "Catalogue " + std::to_string(id);
        data->owner = "Author";
        return SkinDataInfo(SkinSourceType::Unsubscribed, data);
    }
    std::shared_ptr<IHeroSkinsService> inner_;
    std::uint64_t next_ = 500;
};

/// The shipped level started with one edition or the other, the skin service's catalogue never
/// running out.
class DevStageLevel : public TestSupport::PlayedGameplay {
protected:
    // The order matters: types and layers must be known before content is read, and the scene
    // source and build list must be set before the level is loaded.
    void Start(const std::string& edition) {
        Application::SetPersistentDataPath(TempDir().string());
        App::RegisterAllTypes();
        App::ApplyPhysicsSettings();
        Resources::ClearCache();
        systems = App::AddGameSystems(*world, nullptr, AudioOutput::Silent);
        world->SetSceneSource(std::make_shared<JsonSceneSource>());
        world->SetBuildList(JsonSceneSource::LoadBuildList());
        // The selector names the shipped edition; the other edition file stands in for it.
        Bootstrapper::SelectorEnvironment environment{
            [edition](const std::string& path) {
                // With "AndroidChineseOnlyJails" a request for the shipped edition's path loads
                // that edition's file instead; other paths go through unchanged. With
                // "AndroidChineseOnly" the result is the same path again.
                return Resources::LoadResource(path == kShipped ? std::string("Data/Bootstrapper/Platforms/") + edition
                                                                : path);
            },
            [] { return false; }};
        ASSERT_TRUE(GameInitializer::Load(ProviderList::AddTo, environment));
        // Fetched before the next line replaces the service; afterwards Core would hand out the
        // wrapper itself. The replacement stands before the level loads, so the level's objects
        // find it. The lambda keeps one shared instance, so the ids go on counting across calls.
        auto inner = Core::Get<IHeroSkinsService>();
        Core::Provide<IHeroSkinsService>([skins = std::make_shared<CatalogueSkins>(inner)] { return skins; });
        ASSERT_TRUE(LoadGameplay());
        // A few frames for the level's objects to start before a test looks at them.
        Step(3);
    }
    // Dereferences the search result, so it can be used only once the level is loaded.
    SceneObject& Jails() { return *world->Find("Level World/Developers' Stage/Skin Jails"); }
    // Counts each cage's own active flag, not the state inherited from its parents.
    int ShownCages() {
        int shown = 0;
        for (size_t i = 0; i < Jails().GetTransform().ChildCount(); ++i)
            shown += Jails().GetTransform().GetChild(i)->Owner().ActiveSelf() ? 1 : 0;
        return shown;
    }
};

TEST_F(DevStageLevel, TheShippedEditionKeepsTheJailsAway) {
    Start("AndroidChineseOnly");
    // The edition decides which provider is registered; the cast tells the two apart behind their
    // common interface.
    EXPECT_NE(dynamic_cast<DummySkinJailProvider*>(Core::Get<ISkinJailService>().get()), nullptr);
    EXPECT_EQ(Jails().GetTransform().ChildCount(), 5u) << "the cages stand in the level";
    EXPECT_EQ(ShownCages(), 0);
}

TEST_F(DevStageLevel, TheEditionWithJailsShowsThreeOfItsFiveCagesThatTheSwordCutsDown) {
    Start("AndroidChineseOnlyJails");
    ASSERT_NE(dynamic_cast<SkinJailProvider*>(Core::Get<ISkinJailService>().get()), nullptr);
    EXPECT_EQ(ShownCages(), 3);
    // A copy taken before the cut, to be compared with the service's answer at the end.
    const std::vector<int> places = Core::Get<ISkinJailService>()->Available();
    for (int id : places) EXPECT_TRUE(Core::Get<ISkinJailService>()->IsSpawned(id)) << id;

    // The sword hits the first shown cage's rope.
    SceneObject& cage = Jails().GetTransform().GetChild(static_cast<size_t>(places[0]))->Owner();
    auto* jail = cage.GetComponent<HeroJail>();
    SceneObject* rope = world->Find("Level World/Developers' Stage/Skin Jails/" + cage.Name() + "/Rope");
    ASSERT_NE(rope, nullptr);
    Damage sword;
    sword.item = ItemTypes::Sword;
    // Sent to the rope and not to the cage; the jail's change of state one frame later shows that
    // the hit was passed on.
    rope->SendMessage("OnDamage", sword);
    Step();
    EXPECT_EQ(jail->state, HeroJail::JailState::Dropped);
    StepSeconds(8.1f);
    EXPECT_EQ(jail->state, HeroJail::JailState::Open) << "landed on the stage's floor, or timed out";
    RescuedNPC* figure = jail->instantiatedNPC.Get();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->state, RescuedNPC::RescueState::Subscribed);
    EXPECT_NE(Core::Get<ISkinJailService>()->Available(), places) << "its place went to another cage";
}

TEST_F(DevStageLevel, AKilledDeveloperBringsTheDevelopersStageOnInTheLevel) {
    Start("AndroidChineseOnly");
    auto* controller = world->Find("Level World/Developers' Stage/Card Game Campaign")
                           ->GetComponent<CardGameCampaignCinematicController>();
    ASSERT_NE(controller, nullptr);
    // The cinematic isn't part of the loaded level: it is created by the report.
    EXPECT_EQ(controller->cinematicInstance.Get(), nullptr);
    Core::Get<IKilledDevsService>()->Report(Developer::Ilket);
    // No frame is stepped in between, so the report must create the instance before it returns.
    ASSERT_NE(controller->cinematicInstance.Get(), nullptr);
    auto* manager = controller->cinematicInstance.Get()->GetComponent<CinematicManager>();
    ASSERT_NE(manager, nullptr);
    Step(2);
    EXPECT_TRUE(manager->Playing());
    ShotgunDevsCinematicStageController* stage = controller->stageController.Get();
    ASSERT_NE(stage, nullptr);
    EXPECT_TRUE(stage->Owner().ActiveSelf());
    EXPECT_TRUE(stage->Animating()) << "the stage step shows the developers";
    // Long enough for the stage's animation to finish, yet short enough that the cinematic as a
    // whole is still running.
    StepSeconds(5);
    EXPECT_FALSE(stage->Animating()) << "and the cinematic goes on to the dialogue";
    EXPECT_TRUE(manager->Playing());
}

TEST_F(DevStageLevel, TheDevelopersBadAnswerShootsAndLeavesTheRunWithoutAnEnding) {
    Start("AndroidChineseOnly");
    ASSERT_EQ(world->ActiveScene().name, "Scenes/Gameplay");
    Core::Get<IKilledDevsService>()->Report(Developer::Orvel);
    NarrativeInteractionOptionsController* list = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Looked up again on each try, because the list may not exist until the dialogue
            // reaches the question.
            list = world->FindObjectOfType<NarrativeInteractionOptionsController>(true);
            // The size is tested before the third entry is touched, and the handle before it is
            // followed. Waiting for an interactable option matters, since Choose is called on it
            // right after.
            return list && list->options.size() == 3 && list->options[2].Get() &&
                   list->options[2].Get()->IsActiveAndEnabled() && list->options[2].Get()->IsInteractable();
        },
        20))
        << "the developers' question with its three answers";
    list->options[2].Get()->Choose();  // "You are all going down"
    // Kept as a handle and asked anew on each use, because the director may go away with the scene
    // the test is about to leave.
    Handle<GameplayDirector> director(GameplayDirector::Instance());
    ASSERT_NE(director.Get(), nullptr);
    // The last line is read out, then any key ends the dialogue and the shot follows.
    StepSeconds(6);
    EXPECT_TRUE(director.Get() && !director.Get()->Leaving()) << "not before the dialogue has ended";
    Press(KeyCode::Return, 2);
    // Waits for any other scene to become active, without fixing which one follows.
    EXPECT_TRUE(StepUntil([&] { return world->ActiveScene().name != "Scenes/Gameplay"; }, 10))
        << "the shot leaves the run, in " << world->ActiveScene().name;
    // The service belongs to Core and not to the scene, so it can still be asked after the run is
    // gone.
    EXPECT_EQ(Core::Get<IProgressionService>()->UnlockedEndingsCount(), 0) << "without an ending";
}

}  // namespace
