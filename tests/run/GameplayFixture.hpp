/*
 * Lets a test play a small gameplay scene frame by frame and read back what the run asked of its
 * services. The fixture's constructor registers the recording services; BuildScene then makes the
 * floor, camera, director and hero and runs one frame. The option fields are read during
 * BuildScene, so a test sets them between the two. From there the test writes button states into
 * ScriptInput, steps the world, and checks the recorded lists and counters through the fixture's
 * pointers, which refer to the same objects the run uses.
 */
#pragma once
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "InstantCamera.hpp"
#include "EndingFakes.hpp"
#include "RunFixture.hpp"
#include "character/core/BaseCollisions.hpp"
#include "character/core/BasicRaycast.hpp"
#include "character/core/Character.hpp"
#include "character/core/Gravity.hpp"
#include "character/health/CharacterHealth.hpp"
#include "character/input/AutomaticInput.hpp"
#include "character/input/Input.hpp"
#include "character/movements/air/AirMovement_Variable.hpp"
#include "character/movements/ground/GroundMovement_Digital.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/PhysicsRegistration.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "run/gameplay/GameplayDirector.hpp"
#include "run/gameplay/GameplaySceneService.hpp"
#include "run/hero/Hero.hpp"
#include "run/items/CharacterItem.hpp"
#include "services/contracts/FTUXComponent.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/contracts/Pending.hpp"
#include "services/events/EventRecords.hpp"
#include "services/localization/ILocalizationParametersService.hpp"
#include "services/scenes/ISceneService.hpp"
#include "services/util/ResourceProvider.hpp"

namespace RunTests {

using Stridekit::ButtonState;

/// An input source whose answers the test sets.
class ScriptInput : public Stridekit::Input {
public:
    // These fields keep their value until something writes them again, so a DOWN left in place is
    // read as DOWN on the following frames too.
    int horizontalDigital = 0;
    // Independent of horizontalDigital: setting the direction to 1 leaves this at NONE, so a test
    // that needs the press itself sets both.
    ButtonState horizontalState = ButtonState::NONE;
    ButtonState jump = ButtonState::NONE, run = ButtonState::NONE, action = ButtonState::NONE,
                pause = ButtonState::NONE;

    float HorizontalAxis() override { return static_cast<float>(horizontalDigital); }
    int HorizontalAxisDigital() override { return horizontalDigital; }
    ButtonState HorizontalAxisState() override { return horizontalState; }
    float VerticalAxis() override { return 0; }
    int VerticalAxisDigital() override { return 0; }
    ButtonState VerticalAxisState() override { return ButtonState::NONE; }
    float AltHorizontalAxis() override { return 0; }
    int AltHorizontalAxisDigital() override { return 0; }
    ButtonState AltHorizontalAxisState() override { return ButtonState::NONE; }
    float AltVerticalAxis() override { return 0; }
    int AltVerticalAxisDigital() override { return 0; }
    ButtonState AltVerticalAxisState() override { return ButtonState::NONE; }
    ButtonState JumpButton() override { return jump; }
    ButtonState RunButton() override { return run; }
    ButtonState PauseButton() override { return pause; }
    ButtonState ActionButton() override { return action; }
    bool AnyKey() override { return false; }
    // Index 0 is the button ActionButton reports; other indices read NONE whatever the test has
    // set.
    ButtonState GetActionButtonState(int i) override { return i == 0 ? action : ButtonState::NONE; }
    void ForceButtonState(int, ButtonState) override {}
    bool SetAxis(Stridekit::KeyType, const std::string&, bool) override { return false; }
    bool SetKey(Stridekit::KeyType, Stridekit::KeyCode) override { return false; }
    bool SetKey(Stridekit::KeyType, Stridekit::KeyCode, int) override { return false; }
    Stridekit::KeyCode GetKeyForType(Stridekit::KeyType, int) override { return Stridekit::KeyCode::None; }
    std::string GetAxisForType(Stridekit::KeyType) override { return {}; }
    bool SaveInputData() override { return false; }
    bool LoadInputData(const std::string&) override { return false; }
    void LoadInputData(const Stridekit::StandardInputData&) override {}
};

/// The ending service as the run director relies on it: FinalizeRun announces the ending, sends
/// the funnel step and closes the screen (blocked) through the camera, unlocking the ending and
/// changing scene in the close callback. It records what it was asked.
class ContractEndingService : public Brem::Services::IEndingService {
public:
    // One FinalizeRun request, held by value so that it outlives the call that made it.
    struct Call {
        float runTime;
        Brem::Services::EndingCinematicConfiguration configuration;
        bool useTransition;
    };
    std::vector<Call> finalized;
    // Counts the close callbacks that ran, not the requests. `finalized` grows at once, while this
    // can lag behind it when a transition is used.
    int scenesChanged = 0;

    // Null until the first LoadEnding, then the most recently stored configuration.
    std::shared_ptr<Brem::Services::EndingCinematicConfiguration> CinematicConfiguration() const override {
        return stored_;
    }
    void FinalizeRun(float runTime, Brem::Services::EndingCinematicConfiguration configuration,
                     bool useTransition) override {
        using namespace Brem::Services;
        // Recorded before the events go out, so a listener called by the triggers below already
        // finds this entry.
        finalized.push_back({runTime, configuration, useTransition});
        Events::Trigger<E_EndingTriggered>(E_EndingTriggered{configuration.ending});
        Events::Trigger<E_FTUX>(E_FTUX{FTUXEventTypes::EndingReached});
        // Copied out because the callback may run after this function has returned, when the
        // configuration parameter is gone. The captured `this` must still be alive at that point.
        const Brem::EndingTypes ending = configuration.ending;
        LoadEnding(configuration, useTransition, [this, ending] {
            // Progression is looked up when the callback runs, so an IProgressionService has to be
            // registered by then; ProvideGameplayServices does not register one.
            Brem::Core::Get<IProgressionService>()->UnlockEnding(ending);
            ++scenesChanged;
        });
    }
    void LoadEnding(Brem::Services::EndingCinematicConfiguration configuration, bool useTransition,
                    std::function<void()> onTransitionEnded) override {
        using namespace Brem::Services;
        // Stored before the callback can run, so code reached from onTransitionEnded already reads
        // the new configuration. Making a fresh object each time leaves pointers handed out
        // earlier unchanged.
        stored_ = std::make_shared<EndingCinematicConfiguration>(configuration);
        // With a transition, this service does not run the callback itself: the event carries it,
        // and a handler has to call it. Until one does, a FinalizeRun leaves the ending locked and
        // scenesChanged as it was.
        if (useTransition) Events::Trigger<E_CameraTransitionExit>(E_CameraTransitionExit{onTransitionEnded, true});
        else if (onTransitionEnded) onTransitionEnded();
    }

private:
    std::shared_ptr<Brem::Services::EndingCinematicConfiguration> stored_;
};

/// Records the scene changes the run asks for.
class GameplayScenes : public Brem::Services::ISceneService {
public:
    // Only a count: ExitGameplay leaves `current` alone, so CurrentScene gives the same answer
    // after the exit as before it.
    int exitGameplay = 0;
    // A test can write here to report another scene; the GoTo methods and SetSceneFamily do not
    // touch it.
    Brem::Services::SceneData current{Brem::Services::SceneFamilies::Main, Brem::Services::SceneTypes::Gameplay};

    Brem::EventToken AddOnSceneChanged(std::function<void(Brem::Services::SceneData)>) override { return 0; }
    bool RemoveOnSceneChanged(Brem::EventToken) override { return false; }
    bool GalleryOnlyView() const override { return false; }
    Brem::Services::SceneFamilies SceneFamily() const override { return current.family; }
    void SetSceneFamily(Brem::Services::SceneFamilies) override {}
    Brem::Services::SceneData PreviousScene() const override { return {}; }
    Brem::Services::SceneData CurrentScene() const override { return current; }
    std::shared_ptr<Brem::Services::SceneAsyncLoader> GetAsyncLoader(Brem::Services::SceneTypes) override {
        return nullptr;
    }
    void GoTo(Brem::Services::SceneTypes) override {}
    void GoToInitialScreen() override {}
    void GoToTitle() override {}
    void GoToGallery(bool) override {}
    void GoToGameplayAsync() override {}
    void GoToGameplay() override {}
    void GoToEnding() override {}
    void GoToWhistleOfTime() override {}
    void GoToPrototype() override {}
    void ExitGallery() override {}
    void ExitEnding() override {}
    void ExitGameplay() override { ++exitGameplay; }
    void StartGame() override {}
    void TryShowGallery() override {}
};

/// Records the skins asked for, starting from `current`.
class GameplaySkins : public Brem::Services::IHeroSkinsService {
public:
    Brem::HeroSkinTypes current = Brem::HeroSkinTypes::Normal;
    // Kept in order of request with repeats included: asking for the skin that is already current
    // still adds an entry.
    std::vector<Brem::HeroSkinTypes> set;
    Brem::Services::SkinDataInfo Current() const override { return Brem::Services::SkinDataInfo(current); }
    Engine::Promise<void> Set(Brem::HeroSkinTypes skin) override {
        set.push_back(skin);
        current = skin;
        // The promise is already resolved because the change above is complete; a caller has
        // nothing left to wait for.
        return Engine::Promise<void>::Resolved();
    }
    // Forwards to the other overload so that a request is recorded once, whichever form it takes.
    // Only the type id is kept from the info.
    Engine::Promise<void> Set(const Brem::Services::SkinDataInfo& skin) override { return Set(skin.HeroSkinTypesID()); }
    void Refresh() override {}
};

/// Records the hero's name changes.
class RecordingNames : public Brem::Services::ILocalizationParametersService {
public:
    // One list for all the setters, so a test can check their order as well as their values.
    // SetItem with "Hero" is stored as "SetItem Hero"; the parameter key is not recorded.
    std::vector<std::string> calls;
    // A fixed answer: SetItem is recorded but does not change what is read back here.
    std::string Item(Brem::Services::LocalizationParameterKeys) const override { return "Hero"; }
    void SetItem(Brem::Services::LocalizationParameterKeys, const std::string& name) override {
        calls.push_back("SetItem " + name);
    }
    void SetParameterByKey(Brem::Services::LocalizationParameterKeys, const std::string& key) override {
        calls.push_back("SetParameterByKey " + key);
    }
    void SetParameterByString(Brem::Services::LocalizationParameterKeys, const std::string& value) override {
        calls.push_back("SetParameterByString " + value);
    }
    void SetPrefixKey(Brem::Services::LocalizationParameterKeys, const std::string& key) override {
        calls.push_back("SetPrefixKey " + key);
    }
    void RemovePrefix(Brem::Services::LocalizationParameterKeys) override { calls.push_back("RemovePrefix"); }
    Brem::EventToken AddOnParametersChanged(std::function<void()>) override { return 0; }
    bool RemoveOnParametersChanged(Brem::EventToken) override { return false; }
};

/// A pause menu that counts its toggles.
class CountingPauseMenu : public Brem::Services::IPauseMenuController {
public:
    // Only the answer to Available; TogglePause does not consult it.
    bool available = true;
    bool paused = false;
    // Tells a menu toggled twice from one left alone: `paused` is false in both cases, but this is
    // 2 in the first and 0 in the second.
    int toggles = 0;
    std::shared_ptr<Brem::Chronometer> run;
    bool Available() const override { return available; }
    bool Paused() const override { return paused; }
    void SetRun(std::shared_ptr<Brem::Chronometer> r) override { run = std::move(r); }
    void TogglePause() override {
        ++toggles;
        paused = !paused;
    }
};

/// The run's services and a small gameplay scene built in code: a floor, a camera that closes and
/// opens the screen at once, the run director (with its first-time-user step) and a hero standing on
/// the floor, driven by a scripted input. The shipped item templates are the hero's items.
class GameplayFixture : public RunFixture {
protected:
    // The floor's layer and also the bit number in the hero's masks, where 1 << 8 gives 256. Floor
    // and masks must agree, or the hero's collision checks leave the floor out.
    static constexpr int GroundLayer = 8;

    GameplayFixture() {
        // The funnel's steps reach the bus as on a first launch.
        Brem::Services::FTUXFunnelState::Set(Brem::Services::FTUXPlayerDataStates::FirstTime);
        Engine::RegisterPhysicsTypes();
        ProvideGameplayServices();
    }

    /// Builds the scene; `beforeStart` runs on the hero before its first frame.
    void BuildScene(std::function<void()> beforeStart = {}) {
        world->AddSystem<Engine::PhysicsSystem>(*world);
        Engine::SceneObject* floor = world->CreateObject("Floor");
        floor->SetLayer(GroundLayer);
        // A centre at y -1 and a height of 2 put the top of the floor at y 0, level with the hero,
        // whom MakeHero creates without setting a position.
        floor->GetTransform().SetPosition({0, -1, 0});
        floor->AddComponent<Engine::BoxCollider2D>()->SetSize({200, 2});
        // The flag changes only whether the director is created before or after the camera. Either
        // way it comes before MakeHero, which writes to director->input.
        if (directorFirst) MakeDirector();
        Engine::SceneObject* cameraObject = world->CreateObject("Main Camera");
        // Without the flag the camera object still exists but `camera` stays null, and this scene
        // has no InstantCamera to close or open the screen.
        if (withInstantCamera) camera = cameraObject->AddComponent<InstantCamera>();
        if (!directorFirst) MakeDirector();
        MakeHero();
        // The hero is fully assembled here but no frame has run, so changes made now apply from
        // the first Step on.
        if (beforeStart) beforeStart();
        Step();
    }

    void MakeDirector() {
        Engine::SceneObject* o = world->CreateObject("GameplayDirector");
        // The batch lets the fields below be filled in before the components wake. The director's
        // input is set later, in MakeHero, but still before the first Step.
        world->BeginBatch();
        director = o->AddComponent<Brem::GameplayDirector>();
        ftux = o->AddComponent<Brem::Services::FTUXComponent>();
        ftux->eventType = Brem::Services::FTUXEventTypes::GameplayLoaded;
        if (withPauseMenu) {
            pauseMenu = o->AddComponent<CountingPauseMenu>();
            director->pauseMenu = pauseMenu;
        }
        world->EndBatch();
    }

    void MakeHero() {
        input = world->CreateObject("Input")->AddComponent<ScriptInput>();
        // Needs the director to exist already; calling MakeHero on its own would dereference a
        // null pointer.
        director->input = input;
        Engine::SceneObject* o = world->CreateObject("Hero");
        heroObject = o;
        // The hero's parts refer to one another, so they are added and configured inside one batch
        // and wake at EndBatch with their fields set.
        world->BeginBatch();
        character = o->AddComponent<Stridekit::Character>();
        character->input = input;
        character->layerMask = 1 << GroundLayer;
        character->geometryLayerMask = 1 << GroundLayer;
        // Three rays, at x -0.3, 0 and 0.3, check for ground across a width of 0.6, so the hero
        // does not depend on a single point for support.
        for (float x : {-0.3f, 0.0f, 0.3f}) character->feetColliders.push_back(Ray({x, 0}, 0.6f));
        character->leftColliders.push_back(Ray({-0.45f, 1}, 0.4f));
        character->rightColliders.push_back(Ray({0.45f, 1}, 0.4f));
        character->headColliders.push_back(Ray({0, 1.9f}, 0.6f));
        o->AddComponent<Stridekit::Gravity>();
        o->AddComponent<Stridekit::BaseCollisions>();
        air = o->AddComponent<Stridekit::AirMovement_Variable>();
        air->airSpeed = 6;
        air->minJumpHeight = 1;
        air->maxJumpHeight = 3.5f;
        walk = o->AddComponent<Stridekit::GroundMovement_Digital>();
        walk->speed = 5;
        health = o->AddComponent<Stridekit::CharacterHealth>();
        // Starts full, at the same number as the hearts HealthDisplayTest puts in its row, so one
        // point of damage corresponds to one heart.
        health->startingHealth = 3;
        health->maxHealth = 3;
        health->startingLives = 1;
        health->maxLives = 1;
        automatic = o->AddComponent<Stridekit::AutomaticInput>();
        // The hero's art, which the character engine mirrors to the side the hero faces.
        art = world->CreateObject("Art", &o->GetTransform());
        art->AddComponent<Engine::SpriteRenderer>();
        hero = o->AddComponent<Brem::Hero>();
        // The director, the character and the hero share this one input object, so a single write
        // by the test reaches all three.
        hero->manualInput = input;
        hero->automaticInput = automatic;
        // Runs last in the batch, so added parts can find the hero's own components on the object.
        // An empty function is skipped.
        if (addToHero) addToHero(*o);
        world->EndBatch();
    }

    /// Frames until a hero lifted off the ground is no longer within its grounded leeway.
    int LeewayFrames() const { return static_cast<int>(std::ceil(character->groundedLeeway * 60.0f)) + 1; }

    // Makes a new ray on each call, so changing one of the hero's rays does not affect the others.
    static std::shared_ptr<Stridekit::BasicRaycast> Ray(Engine::Vec2 extent, float length) {
        auto ray = std::make_shared<Stridekit::BasicRaycast>();
        ray->SetExtent(extent);
        ray->SetLength(length);
        return ray;
    }

    /// The shipped template of an item kind.
    std::shared_ptr<Engine::ObjectTemplate> ItemTemplate(Brem::ItemTypes kind) {
        return Brem::Core::Get<Brem::Services::IResourceService>()->GetItem(kind);
    }
    // The template pointer is dereferenced unchecked, so the kind must have a template. The
    // temporary shared pointer lives until ActivateSkill returns, which keeps the reference valid
    // during the call.
    Brem::CharacterItem* Give(Brem::ItemTypes kind) { return hero->ActivateSkill(*ItemTemplate(kind)); }

    /// Presses a button for one frame (down, then held up to its release).
    void Tap(ButtonState ScriptInput::*button) {
        // The pointer to member selects the button, as in Tap(&ScriptInput::jump). Each write
        // comes before its Step because the frame reads the state as it runs.
        input->*button = ButtonState::DOWN;
        Step();
        input->*button = ButtonState::UP;
        Step();
        // No Step follows, so NONE is first seen on the caller's next frame. A Tap therefore makes
        // two Step calls, one with DOWN and one with UP.
        input->*button = ButtonState::NONE;
    }

    void ProvideGameplayServices() {
        using namespace Brem;
        using namespace Brem::Services;
        endings = std::make_shared<ContractEndingService>();
        sceneService = std::make_shared<GameplayScenes>();
        skins = std::make_shared<GameplaySkins>();
        names = std::make_shared<RecordingNames>();
        Core::Provide<IGameplaySceneService>([] { return std::make_shared<GameplaySceneService>(); });
        // The factory holds a copy of the shared pointer, so the run gets the same object the test
        // reads through `endings`. Creating one inside the lambda would leave the test looking at
        // an instance the run never used. The three registrations that follow work the same way.
        Core::Provide<IEndingService>([e = endings] { return e; });
        Core::Provide<ISceneService>([s = sceneService] { return s; });
        Core::Provide<IHeroSkinsService>([s = skins] { return s; });
        Core::Provide<ILocalizationParametersService>([n = names] { return n; });
        // From here on the factories create their own objects, and the fixture keeps no pointer to
        // them.
        Core::Provide<IResourceService>([] { return std::make_shared<ResourceProvider>(); });
        Core::Provide<IStreamerService>([] { return std::make_shared<DummyStreamerService>(); });
        Core::Provide<IUIInputService>([] { return std::make_shared<DummyUIInputProvider>(); });
        Core::Provide<ISlotOptionsService>([] { return std::make_shared<RunTests::FixedSlotOptions>(); });
        Core::Provide<IAnalyticsService>([] { return std::make_shared<DummyAnalyticsService>(); });
    }

    /// Adds parts to the hero's object before it wakes.
    std::function<void(Engine::SceneObject&)> addToHero;
    // BuildScene and MakeDirector read these three flags while creating objects; changing one
    // afterwards has no effect on the scene already built.
    bool directorFirst = false;
    bool withInstantCamera = true;
    bool withPauseMenu = false;
    // The four recording services are assigned in the constructor, so they are usable before
    // BuildScene.
    std::shared_ptr<ContractEndingService> endings;
    std::shared_ptr<GameplayScenes> sceneService;
    std::shared_ptr<GameplaySkins> skins;
    std::shared_ptr<RecordingNames> names;
    // The plain pointers from here down are null until BuildScene runs. `camera` and `pauseMenu`
    // stay null after it unless their flags ask for them.
    InstantCamera* camera = nullptr;
    Brem::GameplayDirector* director = nullptr;
    Brem::Services::FTUXComponent* ftux = nullptr;
    CountingPauseMenu* pauseMenu = nullptr;
    ScriptInput* input = nullptr;
    Engine::SceneObject* heroObject = nullptr;
    Engine::SceneObject* art = nullptr;
    Stridekit::Character* character = nullptr;
    Stridekit::AirMovement_Variable* air = nullptr;
    Stridekit::GroundMovement_Digital* walk = nullptr;
    Stridekit::CharacterHealth* health = nullptr;
    Stridekit::AutomaticInput* automatic = nullptr;
    Brem::Hero* hero = nullptr;
};

}  // namespace RunTests
