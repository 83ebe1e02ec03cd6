/*
 * Runs the first-launch funnel from a single live component. Awake claims the live handle and
 * fetches the services, Start reads the process-wide state to choose between ending, listening and
 * asking the database, and OnStep forwards bus events to analytics. Start relies on Awake for both
 * the duplicate flag and the services. Pressing Play in the gallery or a stored false flag leads
 * to End, which marks the component ended and asks the world to destroy it.
 */
#include "skins/platform/FTUXController.hpp"

#include "engine/Object.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/FTUXComponent.hpp"
#include "services/database/IDataBase.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/IEventService.hpp"
#include "services/log/ILogService.hpp"
#include "services/util/EnumUtils.hpp"

namespace Brem {

using Services::FTUXEventTypes;
using Services::FTUXPlayerDataStates;

namespace {
Engine::Handle<FTUXController>& Live() {
    static Engine::Handle<FTUXController> live;
    return live;
}
}  // namespace

FTUXPlayerDataStates FTUXController::State() { return Services::FTUXFunnelState::Get(); }
void FTUXController::SetState(FTUXPlayerDataStates state) { Services::FTUXFunnelState::Set(state); }

void FTUXController::Awake() {
    FTUXController* live = Live().Get();
    // A controller already marked for destruction does not count, so a new one can take over from
    // it.
    if (live && live != this && !live->IsDestroyRequested()) {
        duplicate_ = true;
        Engine::World::Current()->Destroy(this);
        return;
    }
    Live() = Engine::Handle<FTUXController>(this);
    analyticsService_ = Core::Get<Services::IAnalyticsService>();
    dataBase_ = Core::Get<Services::IDataBase>();
    events_ = Core::Get<Services::IEventService>();
    Engine::World* world = Engine::World::Current();
    if (!Owner().GetTransform().Parent()) world->DontDestroyOnLoad(&Owner());
    // Each scene has a bus of its own: listen again on the new one.
    sceneLoadedHandler_ = world->AddSceneLoadedHandler([this](const Engine::SceneInfo&) {
        if (!ended_) Listen();
    });
}

void FTUXController::Start() {
    if (duplicate_) return;
    // FirstTime or RetrievingData means that an earlier controller in this process has already
    // asked the database, so this one only listens and does not send StartGame again.
    switch (State()) {
        case FTUXPlayerDataStates::NotFirstTime: End(); return;
        case FTUXPlayerDataStates::FirstTime:
        case FTUXPlayerDataStates::RetrievingData: Listen(); return;
        default: break;
    }
    SetState(FTUXPlayerDataStates::RetrievingData);
    // Listening before the answer, so that a step a sender kept for the answer is not missed.
    Listen();
    Engine::Handle<FTUXController> self(this);
    LoadFirstTime()
        .Then([this, self](bool firstTime) {
            // A late answer finds the controller gone when its scene went first.
            if (!self.Get()) return;
            if (firstTime) {
                SetState(FTUXPlayerDataStates::FirstTime);
                // With no stored flag the load gives true; writing false here makes a later launch
                // take the other branch.
                dataBase_->Set<bool>(FIRST_TIME_KEY, false);
                analyticsService_->SendFTUXEvent(
                    std::string(Engine::EnumUtils<FTUXEventTypes>::Name(FTUXEventTypes::StartGame)));
            } else {
                SetState(FTUXPlayerDataStates::NotFirstTime);
                End();
            }
            // Raised after the state is set in both branches, so listeners that read State() see
            // the answer.
            events_->Trigger<Services::E_FTUXControllerDataRetrieved>();
        })
        .Catch([](const std::exception_ptr& error) {
            // The funnel waits: the senders keep their steps.
            if (auto log = Core::Log())
                log->Warning("The first-launch flag cannot be read: {0}", Engine::ErrorMessage(error));
        });
}

Engine::Promise<bool> FTUXController::LoadFirstTime() { return dataBase_->Load<bool>(FIRST_TIME_KEY, true); }

void FTUXController::Listen() {
    events_->Subscribe<Services::E_FTUX>(&Owner(), [this](const Services::E_FTUX& e) { OnStep(e.type); });
}

void FTUXController::OnStep(FTUXEventTypes type) {
    if (ended_) return;
    // Sent before the check below so that the closing step itself is reported.
    analyticsService_->SendFTUXEvent(std::string(Engine::EnumUtils<FTUXEventTypes>::Name(type)));
    if (type == FTUXEventTypes::PressPlayInGallery) {
        SetState(FTUXPlayerDataStates::NotFirstTime);
        End();
    }
}

void FTUXController::End() {
    // Set before the destroy request, so that steps and scene loads arriving until the destruction
    // are ignored.
    ended_ = true;
    Engine::World::Current()->Destroy(this);
}

void FTUXController::OnDestroy() {
    // A duplicate left Awake before registering, so its index is still -1 and there is nothing to
    // remove.
    if (sceneLoadedHandler_ >= 0) {
        if (Engine::World* world = Engine::World::Current()) world->RemoveSceneLoadedHandler(sceneLoadedHandler_);
        sceneLoadedHandler_ = -1;
    }
}

}  // namespace Brem
