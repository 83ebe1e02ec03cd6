#include "presentation/cinematics/CinematicManager.hpp"

#include <exception>
#include <string>
#include <utility>

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "presentation/balloons/ChatManager.hpp"
#include "presentation/camera/CameraZoneController.hpp"
#include "presentation/camera/LetterboxController.hpp"
#include "run/gameplay/GameplayDirector.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/IEventService.hpp"

namespace Brem {

using namespace Services;

void CinematicManager::Describe(Engine::TypeBuilder<CinematicManager>& t) {
    t.Field("playOnAwake", &CinematicManager::playOnAwake)
        .Field("useLetterbox", &CinematicManager::useLetterbox)
        .Field("restoreLetterbox", &CinematicManager::restoreLetterbox)
        .Field("skippable", &CinematicManager::skippable)
        .Field("returnCameraZone", &CinematicManager::returnCameraZone)
        .Field("hideChats", &CinematicManager::hideChats)
        .Field("cinematicStepList", &CinematicManager::cinematicStepList)
        .Field("letterBox", &CinematicManager::letterBox)
        .Field("cameraZone", &CinematicManager::cameraZone);
}

void CinematicManager::Awake() {
    if (!letterBox) letterBox = LetterboxController::Instance();
    eventService_ = Core::Get<IEventService>();
}

void CinematicManager::Start() {
    WakeSteps();
    if (playOnAwake) Play();
}

void CinematicManager::WakeSteps() {
    if (stepsAwoken_) return;
    stepsAwoken_ = true;
    // A copy: a step may change the list while it wakes.
    const std::vector<std::shared_ptr<CinematicStepBase>> steps = cinematicStepList;
    for (const auto& step : steps)
        if (step) step->AwakeStep(*this);
}

LetterboxController* CinematicManager::LetterBox() {
    // The camera may wake after this component: look again until one is found.
    if (!letterBox) letterBox = LetterboxController::Instance();
    return letterBox.Get();
}

CameraZoneController* CinematicManager::CameraZone() {
    if (!cameraZone)
        if (GameplayDirector* director = GameplayDirector::Instance())
            cameraZone = dynamic_cast<CameraZoneController*>(director->CameraZone());
    return cameraZone.Get();
}

void CinematicManager::DisablePause(bool disabled) {
    if (GameplayDirector* director = GameplayDirector::Instance()) director->SetPauseDisabled(disabled);
}

void CinematicManager::PlayCinematic(std::function<void()> onCinematicFinished) {
    // A play asked for before the manager's first frame (by a listener of the scene's start)
    // still finds its steps woken: a step may decide or cache there what it plays with.
    WakeSteps();
    ++play_;
    playing_ = true;
    if (skippable) {
        // The bus has no unsubscription: the manager listens once and answers only while a
        // skippable play of it runs, so a replay does not add a second answer.
        if (!subscribedToSkip_ && eventService_) {
            subscribedToSkip_ = true;
            Engine::Handle<CinematicManager> self(this);
            eventService_->Subscribe<E_SkipCinematic>(&Owner(), std::function<void()>([self] {
                if (CinematicManager* m = self.Get()) m->SkipCinematic();
            }));
        }
        listeningForSkip_ = true;
        if (eventService_) eventService_->Trigger<E_SetSkipButton>(E_SetSkipButton{true});
    }
    if (CameraZoneController* zone = CameraZone()) zone->SetVisible(false);
    DisablePause(true);
    onCinematicFinished_ = std::move(onCinematicFinished);
    if (eventService_) eventService_->Trigger<E_CinematicTriggered>();
    StartRoutine(PlayingCinematic());
}

Engine::Routine CinematicManager::PlayingCinematic() {
    skipped_ = false;
    if (Hero* hero = Hero::Instance()) hero->PrepareForCinematic();
    if (hideChats) ChatManager::HideMessage();
    if (useLetterbox)
        if (LetterboxController* bars = LetterBox()) bars->Set(true);
    // The list is read again before every step: a step may add to it.
    for (size_t i = 0; i < cinematicStepList.size(); ++i) {
        const std::shared_ptr<CinematicStepBase> step = cinematicStepList[i];
        if (!step) {
            if (!reportedEmptyStep_) {
                reportedEmptyStep_ = true;
                Engine::Console::Warning("Cinematic " + Owner().Name() + " has an empty step at " + std::to_string(i) +
                                         "; it is passed over");
            }
            continue;
        }
        step->MarkStart();
        // A step that throws (data it cannot play) ends the play here: the rest of the list
        // is not played, and the play's end gives the hero, the pause and the bars back.
        if (!RunGuarded(*step, i, "RunStep", [&] { step->RunStep(*this); })) {
            RunGuarded(*step, i, "EndStep", [&] { step->EndStep(*this); });
            break;
        }
        bool failed = false;
        for (;;) {
            DisablePause(true);
            bool done = false;
            if (!RunGuarded(*step, i, "UpdateStep", [&] { step->UpdateStep(*this); }) ||
                !RunGuarded(*step, i, "IsDone", [&] { done = step->triggerOnly || step->IsDone(); })) {
                failed = true;
                break;
            }
            if (done || skipped_) break;
            co_await Engine::NextFrame{};
        }
        if (!RunGuarded(*step, i, "EndStep", [&] { step->EndStep(*this); }) || failed) break;
    }
    EndCinematic();
}

bool CinematicManager::RunGuarded(CinematicStepBase& step, size_t index, const char* call,
                                  const std::function<void()>& body) {
    try {
        body();
        return true;
    } catch (const std::exception& e) {
        ReportFailedStep(step, index, call, e.what());
    } catch (...) {
        ReportFailedStep(step, index, call, "unknown error");
    }
    return false;
}

void CinematicManager::ReportFailedStep(CinematicStepBase& step, size_t index, const char* call,
                                        const std::string& what) {
    std::string name;
    try {
        name = step.ToString();
    } catch (...) {
        name = "step";
    }
    Engine::Console::Error("Cinematic " + Owner().Name() + ": step " + std::to_string(index) + " (" + name +
                           ") failed in " + call + ": " + what + "; the cinematic ends");
}

void CinematicManager::EndCinematic() {
    playing_ = false;
    listeningForSkip_ = false;
    DisablePause(false);
    if (eventService_) {
        if (skipped_) eventService_->Trigger<E_CameraTransitionEnter>(E_CameraTransitionEnter{});
        eventService_->Trigger<E_SetSkipButton>(E_SetSkipButton{false});
    }
    if (Hero* hero = Hero::Instance()) hero->ReturnPlayerControl();
    if (CameraZoneController* zone = CameraZone()) zone->SetVisible(returnCameraZone);
    if (useLetterbox && restoreLetterbox)
        if (LetterboxController* bars = LetterBox()) bars->Deactivate();
    // Taken first: the callback may start the next play.
    if (std::function<void()> finished = std::move(onCinematicFinished_)) {
        onCinematicFinished_ = nullptr;
        finished();
    }
    if (eventService_) eventService_->Trigger<E_CinematicEnded>();
    OnCinematicComplete.Invoke();
}

void CinematicManager::SkipCinematic() {
    if (!listeningForSkip_ || !eventService_) return;
    const uint64_t play = play_;
    Engine::Handle<CinematicManager> self(this);
    E_CameraTransitionExit close;
    close.blocked = false;
    close.OnTransitionExitEnded = [self, play] {
        if (CinematicManager* m = self.Get()) m->OnScreenClosedForSkip(play);
        else if (auto events = Core::Get<IEventService>())
            events->Trigger<E_CameraTransitionEnter>(E_CameraTransitionEnter{});
    };
    eventService_->Trigger<E_CameraTransitionExit>(close);
}

void CinematicManager::OnScreenClosedForSkip(uint64_t play) {
    if (playing_ && play == play_) {
        skipped_ = true;
        return;
    }
    // The play ended on its own while the screen was closing: nothing is left to skip, and no
    // end of a play will open the screen, so it opens here.
    if (eventService_) eventService_->Trigger<E_CameraTransitionEnter>(E_CameraTransitionEnter{});
}

}  // namespace Brem
