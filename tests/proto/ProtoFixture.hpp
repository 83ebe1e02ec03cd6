/*
 * Runs a small headless world for the prototype tests, with hand-driven fakes standing behind the
 * service container. The fixture owns each fake through a shared pointer and registers a factory
 * that returns that same object, so a field a test sets is what the service reads next. Control
 * goes one way: a test changes a fake or reports a scene, steps a frame if the code polls, then
 * reads the recorded calls or the popup's state. The container is reset and filled before the
 * first scene loads, and on the way out the world goes before the container.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTypes.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/UIImage.hpp"
#include "proto/menus/PauseController.hpp"
#include "proto/services/PrototypeProvider.hpp"
#include "services/container/Core.hpp"
#include "services/container/GlobalUpdate.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/events/EventProvider.hpp"
#include "services/events/Events.hpp"
#include "services/events/SimpleEventController.hpp"
#include "services/log/EngineEditorLog.hpp"
#include "services/scenes/ISceneService.hpp"
#include "support/EngineFixture.hpp"

namespace ProtoTest {

using Brem::Services::SceneData;
using Brem::Services::SceneFamilies;
using Brem::Services::SceneTypes;

/// Scene flow that records what it is asked for, with the family it had at that moment, and
/// reports the scene changes a test makes.
class RecordingScenes : public Brem::Services::ISceneService {
public:
    // Scene requests and family switches share one list in the order they arrive, which lets a
    // test check which of the two came first.
    std::vector<std::string> calls;
    // Independent of `current.family`: Change leaves this field alone and SetSceneFamily leaves
    // `current` alone, so a test that needs both to agree has to set both.
    SceneFamilies family = SceneFamilies::Main;
    SceneData current{SceneFamilies::Main, SceneTypes::Galery};
    bool galleryReadonly = true;
    Brem::MulticastEvent<SceneData> changed;

    /// The engine reports `scene` loaded.
    void Change(SceneData scene) {
        // Stored before the listeners run, so one that calls CurrentScene from inside the event
        // already sees the new scene.
        current = scene;
        changed.Invoke(scene);
    }

    Brem::EventToken AddOnSceneChanged(std::function<void(SceneData)> a) override { return changed.Add(std::move(a)); }
    bool RemoveOnSceneChanged(Brem::EventToken t) override { return changed.Remove(t); }
    bool GalleryOnlyView() const override { return galleryReadonly; }
    SceneFamilies SceneFamily() const override { return family; }
    // Logged without the " in ..." suffix, because the entry itself names the family that holds
    // from here on.
    void SetSceneFamily(SceneFamilies f) override {
        family = f;
        calls.push_back(f == SceneFamilies::Prototype ? "family Prototype" : "family Main");
    }
    SceneData PreviousScene() const override { return SceneData::Undefined(); }
    SceneData CurrentScene() const override { return current; }
    std::shared_ptr<Brem::Services::SceneAsyncLoader> GetAsyncLoader(SceneTypes) override { return nullptr; }
    void GoTo(SceneTypes) override { Record("GoTo"); }
    void GoToInitialScreen() override { Record("GoToInitialScreen"); }
    void GoToTitle() override { Record("GoToTitle"); }
    // The flag is kept as well as logged, so GalleryOnlyView answers with the last request. It
    // starts true, which makes a later false proof that the full gallery was asked for.
    void GoToGallery(bool readonly) override {
        galleryReadonly = readonly;
        Record(readonly ? "GoToGallery(readonly)" : "GoToGallery(full)");
    }
    void GoToGameplayAsync() override { Record("GoToGameplayAsync"); }
    void GoToGameplay() override { Record("GoToGameplay"); }
    void GoToEnding() override { Record("GoToEnding"); }
    void GoToWhistleOfTime() override { Record("GoToWhistleOfTime"); }
    void GoToPrototype() override { Record("GoToPrototype"); }
    void ExitGallery() override { Record("ExitGallery"); }
    void ExitEnding() override { Record("ExitEnding"); }
    void ExitGameplay() override { Record("ExitGameplay"); }
    void StartGame() override { Record("StartGame"); }
    void TryShowGallery() override { Record("TryShowGallery"); }

private:
    // The suffix comes from the family at the moment of the call. SetSceneFamily(Main) followed by
    // GoToGallery(false) leaves "family Main", "GoToGallery(full) in Main"; the opposite order,
    // starting in the prototype, would end the gallery entry with "in Prototype".
    void Record(const std::string& what) {
        calls.push_back(what + (family == SceneFamilies::Prototype ? " in Prototype" : " in Main"));
    }
};

/// The player's input with a pause key that a test presses for one frame.
class PauseKeyInput : public Brem::Services::IInputService {
public:
    // Stays down until it is cleared, so every frame stepped meanwhile counts as a new press.
    // PressPause clears it after one frame.
    bool pauseDown = false;
    bool PauseDown() const override { return pauseDown; }
    bool AnyKeyDown() const override { return pauseDown; }
    bool AnyDown() const override { return pauseDown; }
    bool GetKeyDown(std::string_view) const override { return false; }
    Brem::Services::KeyboardInputActions KeyboardActions() const override { return actions; }
    // Drops the listener and hands out token 0; the layout never changes here, and removal
    // accordingly reports false.
    Brem::EventToken AddOnKeyboardLayoutChange(std::function<void(const Brem::Services::KeyboardInputActions&)>) override {
        return 0;
    }
    bool RemoveOnKeyboardLayoutChange(Brem::EventToken) override { return false; }
    // The controls message test depends on these names: it expects "Z", from the first entry of
    // the second list, and "X", from the third.
    Brem::Services::KeyboardInputActions actions{{"Left Arrow"}, {"z", "Space"}, {"x"}, {"Escape"}};
};

/// The options menu as far as the popup sees it: shown or not.
class ShownOptions : public Brem::Services::IOptionsService {
public:
    bool displayed = false;
    // Counts every Hide, even one that arrives while the menu is already closed, so a test can
    // tell one call from two.
    int hides = 0;
    bool IsDisplayed() override { return displayed; }
    void DisplayOptions() override { displayed = true; }
    void Hide() override {
        displayed = false;
        ++hides;
    }
    Brem::PaletteTypes Palette() const override { return {}; }
    void UnlockAllCharacterCustomization() override {}
};

/// Touch controls whose pause button a test presses for one frame.
class TouchControls : public Brem::Services::DummyUIInputProvider {
public:
    bool available = true;
    bool pauseDown = false;
    Brem::Services::UIInputMode mode = Brem::Services::UIInputMode::Bottom;
    float proportion = 0.25f;
    // Changing `mode` or `proportion` tells nobody; a test invokes this event itself afterwards.
    // Its listener count also shows whether a destroyed component has unsubscribed.
    Brem::MulticastEvent<const Brem::Services::UIInputDataChangeEvent&> dataChanged;
    bool Available() const override { return available; }
    Brem::Services::UIInputMode Mode() const override { return mode; }
    float ControlsScreenProportion() const override { return proportion; }
    bool PauseButtonDown() const override { return pauseDown; }
    // Declaring this override hides the base class's other overloads of the same name, so the
    // using-declaration below brings them back into view.
    Brem::EventToken AddOnDataChanged(DataChangedListener l) override { return dataChanged.Add(std::move(l)); }
    using DummyUIInputProvider::AddOnDataChanged;
    bool RemoveOnDataChanged(Brem::EventToken t) override { return dataChanged.Remove(t); }
};

/// A headless world with the prototype's service over recording scene flow, the pause key, the
/// options menu and touch controls; its first scene holds the event controller, the per-frame
/// registry and an event system.
class ProtoFixture : public TestSupport::EngineFixture {
protected:
    ProtoFixture() {
        using namespace Brem::Services;
        // One Step is a sixtieth of a second, the figure from which tests turn seconds into frame
        // counts: 0.35 s is 21 frames.
        dt = 1.0f / 60.0f;
        // Clears whatever an earlier test in the same process provided, before this test's own
        // services go in.
        Brem::Core::Reset();
        Engine::RegisterEngineTypes();
        auto log = std::make_shared<EngineEditorLog>(LogLevel::Debug);
        Brem::Core::Provide<ILogService>([log] { return log; });
        // The lambdas copy the shared pointers instead of capturing `this`, so the container holds
        // its own share of each fake. The pointers are already set, since member initialisers run
        // before the constructor body although they stand at the end of the class.
        Brem::Core::Provide<IEventService>([bus = bus] { return bus; });
        Brem::Core::Provide<ISceneService>([s = scenes] { return s; });
        Brem::Core::Provide<IInputService>([i = input] { return i; });
        Brem::Core::Provide<IOptionsService>([o = options] { return o; });
        Brem::Core::Provide<IUIInputService>([t = touch] { return t; });
        // Only a factory is handed over here. A test can therefore still change the world, for
        // instance remove the GlobalUpdate object, before the first request builds the provider.
        Brem::Core::Provide<IPrototypeService>(
            [s = scenes, i = input] { return std::make_shared<Proto::Services::PrototypeProvider>(s, i); });
        AddScene("First", [](Engine::World& w) {
            w.CreateObject("EventController")->AddComponent<SimpleEventController>();
            w.CreateObject("GlobalUpdate")->AddComponent<Brem::GlobalUpdate>();
            w.CreateObject("EventSystem")->AddComponent<Engine::EventSystem>();
        });
        world->LoadScene("First");
        Step();
    }
    // The world goes first so that components being destroyed can still reach their services. The
    // fakes outlive both steps, because members are destroyed after this body.
    ~ProtoFixture() override {
        world.reset();
        Brem::Core::Reset();
    }

    // The cast holds because the factory above makes a PrototypeProvider; a test that provides
    // another implementation of the interface must not call this.
    Proto::Services::PrototypeProvider& Service() {
        return static_cast<Proto::Services::PrototypeProvider&>(*Brem::Core::Get<Brem::Services::IPrototypeService>());
    }
    /// One frame with the pause key down.
    void PressPause() {
        input->pauseDown = true;
        Step();
        input->pauseDown = false;
    }
    // Reports the scene only. The `family` field keeps its value, so a test that checks recorded
    // suffixes sets it separately.
    void EnterPrototype(SceneTypes type = SceneTypes::Title) { scenes->Change({SceneFamilies::Prototype, type}); }

    /// A pause popup as the scenes make it: the popup's object with its hidden structure (a
    /// darkening background that carries a button, and the panel with the three buttons) and
    /// the object selected while it is closed. It wakes, and registers itself, at once.
    Proto::PauseController* MakePopup() {
        Engine::SceneObject* root = world->CreateObject("Proto Pause");
        // Kept inactive while it is put together, so the controller added further down does not
        // wake before its references are filled in.
        root->SetActive(false);
        Engine::SceneObject* structure = world->CreateObject("Structure");
        structure->GetTransform().SetParent(&root->GetTransform(), false);
        structure->SetActive(false);
        Engine::SceneObject* background = world->CreateObject("Background");
        background->GetTransform().SetParent(&structure->GetTransform(), false);
        auto* image = background->AddComponent<Engine::UIImage>();
        image->color = Engine::Color{0, 0, 0, 1};
        background->AddComponent<Engine::Button>();
        Engine::SceneObject* panel = world->CreateObject("Popup");
        panel->GetTransform().SetParent(&structure->GetTransform(), false);
        auto* group = panel->AddComponent<Engine::CanvasGroup>();
        auto button = [&](const char* name) {
            Engine::SceneObject* o = world->CreateObject(name);
            o->GetTransform().SetParent(&panel->GetTransform(), false);
            return o->AddComponent<Engine::Button>();
        };
        Engine::Button* continueButton = button("Continue");
        Engine::Button* optionsButton = button("Options");
        Engine::Button* resetButton = button("Reset");
        // Hangs under the root and not under the structure, so it stays active while the structure
        // is hidden and can be selected then.
        Engine::SceneObject* dummy = world->CreateObject("Nothing Selected");
        dummy->GetTransform().SetParent(&root->GetTransform(), false);

        auto* popup = root->AddComponent<Proto::PauseController>();
        popup->canvasGroup = group;
        popup->structure = structure;
        popup->popup = panel;
        popup->background = image;
        popup->continueButton = continueButton;
        popup->optionsButton = optionsButton;
        popup->resetButton = resetButton;
        popup->dummySelectable = dummy;
        // Waking happens inside this call, so every field has to be assigned above it. The world
        // owns the popup; the returned pointer is good only until its object is destroyed.
        root->SetActive(true);
        return popup;
    }

    std::shared_ptr<Brem::Services::EventProvider> bus = std::make_shared<Brem::Services::EventProvider>();
    std::shared_ptr<RecordingScenes> scenes = std::make_shared<RecordingScenes>();
    std::shared_ptr<PauseKeyInput> input = std::make_shared<PauseKeyInput>();
    std::shared_ptr<ShownOptions> options = std::make_shared<ShownOptions>();
    std::shared_ptr<TouchControls> touch = std::make_shared<TouchControls>();
};

}  // namespace ProtoTest
