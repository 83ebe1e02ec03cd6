#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/camera/CameraBoundaries.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/camera/CameraRooms.hpp"
#include "engine/render/Camera.hpp"
#include "presentation/PresentationTypes.hpp"
#include "presentation/camera/LetterboxController.hpp"
#include "presentation/cinematics/CinematicManager.hpp"
#include "presentation/cinematics/CinematicStepBase.hpp"
#include "presentation/cinematics/CinematicTypes.hpp"
#include "run/GameplayFixture.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace CinematicTests {

/// Player input whose key press the test sets, for a frame at a time.
class PressedKeys : public Brem::Services::IInputService {
public:
    bool down = false;
    bool AnyKeyDown() const override { return down; }
    bool AnyDown() const override { return down; }
    bool GetKeyDown(std::string_view) const override { return false; }
    Brem::Services::KeyboardInputActions KeyboardActions() const override { return {}; }
    Brem::EventToken AddOnKeyboardLayoutChange(
        std::function<void(const Brem::Services::KeyboardInputActions&)>) override {
        return 0;
    }
    bool RemoveOnKeyboardLayoutChange(Brem::EventToken) override { return false; }
};

/// What steps and listeners saw, in order.
using Journal = std::vector<std::string>;

/// A step that writes every call the manager (or a composite) makes to a shared journal. It is
/// done after `updatesToDone` updates (never with -1).
class RecordingStep : public Brem::CinematicStepBase {
public:
    RecordingStep(std::shared_ptr<Journal> journal, std::string name, int updatesToDone)
        : journal_(std::move(journal)), name_(std::move(name)), updatesToDone_(updatesToDone) {}

    int awakes = 0, runs = 0, updates = 0, ends = 0;
    bool endedSkipped = false;

    bool IsDone() override {
        Write("IsDone");
        return updatesToDone_ >= 0 && updates >= updatesToDone_;
    }
    void AwakeStep(Brem::CinematicManager&) override {
        ++awakes;
        Write("Awake");
    }
    void RunStep(Brem::CinematicManager&) override {
        ++runs;
        Write("Run");
    }
    void UpdateStep(Brem::CinematicManager&) override {
        ++updates;
        Write("Update");
    }
    void EndStep(Brem::CinematicManager& manager) override {
        ++ends;
        endedSkipped = manager.Skipped();
        Write(manager.Skipped() ? "End skipped" : "End");
    }

private:
    void Write(const std::string& what) { journal_->push_back(name_ + " " + what); }
    std::shared_ptr<Journal> journal_;
    std::string name_;
    int updatesToDone_;
};

/// The gameplay scene of the run's tests (floor, run director, hero) with a camera rig (rooms,
/// boundaries, letterbox) following the hero, and a camera whose screen transitions the test
/// answers: close requests are recorded and their callbacks kept (or called at once).
class CinematicFixture : public RunTests::GameplayFixture {
protected:
    CinematicFixture() {
        dt = 1.0f / 60.0f;
        Brem::RegisterPresentationTypes();
        Brem::RegisterCinematicTypes();
        withInstantCamera = false;
        BuildScene();
        Engine::SceneObject* cam = world->CreateObject("Game Camera");
        cam->SetActive(false);
        view = cam->AddComponent<Engine::Camera>();
        view->orthographicSize = 5;
        rig = cam->AddComponent<Engine::CameraRig>();
        rig->horizontalSmoothness = 0;
        rig->verticalSmoothness = 0;
        rooms = cam->AddComponent<Engine::CameraRooms>();
        rooms->rooms.push_back(Engine::CameraRoom{"Start", Engine::Rect{-50, -10, 100, 40}, 1, {}});
        rooms->rooms.push_back(Engine::CameraRoom{"Far", Engine::Rect{50, -10, 100, 40}, 1, {}});
        boundaries = cam->AddComponent<Engine::CameraBoundaries>();
        letterbox = cam->AddComponent<Brem::LetterboxController>();
        cam->SetActive(true);
        rig->AddTarget(hero->GetTransform());
        screen = world->CreateObject("Screen");
        using namespace Brem::Services;
        Events::Subscribe<E_CameraTransitionExit>(
            screen, std::function<void(const E_CameraTransitionExit&)>([this](const E_CameraTransitionExit& e) {
                ++closeRequests;
                if (closeAtOnce) {
                    if (e.OnTransitionExitEnded) e.OnTransitionExitEnded();
                } else if (!ignoreCloses) {
                    pendingClose = e.OnTransitionExitEnded;
                }
            }));
        Events::Subscribe<E_CameraTransitionEnter>(screen, std::function<void()>([this] {
                                                       ++openRequests;
                                                       journal->push_back("screen opens");
                                                   }));
        Step();
    }

    template <class T, class... A> std::shared_ptr<T> Make(A&&... args) {
        return std::make_shared<T>(std::forward<A>(args)...);
    }
    std::shared_ptr<RecordingStep> Recorder(const std::string& name, int updatesToDone) {
        return std::make_shared<RecordingStep>(journal, name, updatesToDone);
    }

    /// A cinematic of the steps, woken (its first frame stepped) and ready to play.
    Brem::CinematicManager* Cinematic(std::vector<std::shared_ptr<Brem::CinematicStepBase>> steps,
                                      const std::function<void(Brem::CinematicManager&)>& setup = {}) {
        Engine::SceneObject* o = world->CreateObject("Cinematic");
        o->SetActive(false);
        auto* m = o->AddComponent<Brem::CinematicManager>();
        m->cinematicStepList = std::move(steps);
        if (setup) setup(*m);
        o->SetActive(true);
        Step();
        return m;
    }

    /// Steps frames until `seconds` of frame time have passed (rounded up to whole frames).
    void StepSeconds(double seconds) { Step(static_cast<int>(std::ceil(seconds / dt - 1e-6))); }

    /// The screen reports itself closed (the callback of the last close request).
    void ScreenClosed() {
        auto callback = std::move(pendingClose);
        pendingClose = nullptr;
        ASSERT_TRUE(callback) << "no close request is waiting";
        callback();
    }

    bool ManualInput() const { return hero->Manipulator().Input() == input; }
    bool PauseDisabled() const { return director->PauseDisabled(); }
    bool Logged(const std::string& text) const {
        for (const Engine::ConsoleEntry& e : console.Entries())
            if (e.text.find(text) != std::string::npos) return true;
        return false;
    }

    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    Engine::Camera* view = nullptr;
    Engine::CameraRig* rig = nullptr;
    Engine::CameraRooms* rooms = nullptr;
    Engine::CameraBoundaries* boundaries = nullptr;
    Brem::LetterboxController* letterbox = nullptr;
    Engine::SceneObject* screen = nullptr;
    std::function<void()> pendingClose;
    bool closeAtOnce = false;
    bool ignoreCloses = false;
    int closeRequests = 0;
    int openRequests = 0;
};

}  // namespace CinematicTests
