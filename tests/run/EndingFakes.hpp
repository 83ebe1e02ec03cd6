#pragma once
// Stand-ins of the services around the endings, which record what the endings ask of them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/contracts/MenuServices.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "services/scenes/ISceneService.hpp"

namespace RunTests {

/// Scene flow that only records the changes asked of it, by name ("GoToEnding", ...).
class RecordingScenes : public Brem::Services::ISceneService {
public:
    using SceneData = Brem::Services::SceneData;
    using SceneTypes = Brem::Services::SceneTypes;
    using SceneFamilies = Brem::Services::SceneFamilies;

    SceneData current{SceneFamilies::Main, SceneTypes::Gameplay};
    SceneData previous = SceneData::Undefined();
    bool galleryOnlyView = false;
    std::vector<std::string> calls;
    /// Runs inside each recorded call (after it is recorded).
    std::function<void(const std::string&)> onCall;

    Brem::EventToken AddOnSceneChanged(std::function<void(SceneData)>) override { return 0; }
    bool RemoveOnSceneChanged(Brem::EventToken) override { return false; }
    bool GalleryOnlyView() const override { return galleryOnlyView; }
    SceneFamilies SceneFamily() const override { return current.family; }
    void SetSceneFamily(SceneFamilies) override {}
    SceneData PreviousScene() const override { return previous; }
    SceneData CurrentScene() const override { return current; }
    std::shared_ptr<Brem::Services::SceneAsyncLoader> GetAsyncLoader(SceneTypes) override { return nullptr; }
    void GoTo(SceneTypes) override { Record("GoTo"); }
    void GoToInitialScreen() override { Record("GoToInitialScreen"); }
    void GoToTitle() override { Record("GoToTitle"); }
    void GoToGallery(bool) override { Record("GoToGallery"); }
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
    void Record(const std::string& call) {
        calls.push_back(call);
        if (onCall) onCall(call);
    }
};

/// Analytics that keep every ending event they are sent.
class RecordingAnalytics : public Brem::Services::IAnalyticsService {
public:
    std::vector<Brem::Services::AE_EndingUnlocked> endings;
    bool SendEndingUnlockedEvent(const Brem::Services::AE_EndingUnlocked& e) override {
        endings.push_back(e);
        return true;
    }
    bool SendFTUXEvent(const std::string&) override { return true; }
};

/// Slot options with a text-speed scale of the test's choice.
class FixedSlotOptions : public Brem::Services::ISlotOptionsService {
public:
    float textSpeedScale = 1.2f;
    float TextSpeedScale() const override { return textSpeedScale; }
    Brem::EventToken AddOnDataChanged(std::function<void(const Brem::Services::SlotOptionsData&)>) override {
        return 0;
    }
    bool RemoveOnDataChanged(Brem::EventToken) override { return false; }
};

/// Machine-wide options at their defaults: the default palette, no menu to show.
class DefaultOptions : public Brem::Services::IOptionsService {
public:
    Brem::PaletteTypes Palette() const override { return Brem::PaletteTypes::Default; }
    void DisplayOptions() override {}
    void UnlockAllCharacterCustomization() override {}
};

/// The camera's side of the screen-closing requests: it keeps each request, so that a test
/// decides when the screen has closed (Close) or closes it at once (closeAtOnce).
struct ScreenCloser {
    std::vector<Brem::Services::E_CameraTransitionExit> requests;
    bool closeAtOnce = false;

    void Listen(Engine::SceneObject* subscriber) {
        Brem::Services::Events::Subscribe<Brem::Services::E_CameraTransitionExit>(
            subscriber, [this](const Brem::Services::E_CameraTransitionExit& e) {
                requests.push_back(e);
                if (closeAtOnce && e.OnTransitionExitEnded) e.OnTransitionExitEnded();
            });
    }
    /// Runs the completion of the last request.
    void Close() {
        if (!requests.empty() && requests.back().OnTransitionExitEnded) requests.back().OnTransitionExitEnded();
    }
};

}  // namespace RunTests
