/*
 * Runs the screen between two runs, which leads either back into gameplay or into an ending. Awake
 * makes that choice once and collects the services, the camera's transition and the text writer.
 * Start applies the choice to the scene and launches MessageRoutine, which types the message,
 * holds it, closes the screen and then follows the chosen branch. In the gameplay branch the end
 * of the closing transition shows the loaded scene.
 */
#include "presentation/runstart/WhistleOfTimeCinematicDirector.hpp"

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/camera/ScreenTransition.hpp"
#include "engine/render/Camera.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"
#include "run/endings/EndingData.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/localization/ILocalizationService.hpp"
#include "services/scenes/ISceneService.hpp"
#include "services/scenes/SceneAsyncLoader.hpp"

namespace Brem {

using namespace Services;

void WhistleOfTimeCinematicDirector::Describe(Engine::TypeBuilder<WhistleOfTimeCinematicDirector>& t) {
    t.Field("message", &WhistleOfTimeCinematicDirector::message)
        .Field("text", &WhistleOfTimeCinematicDirector::text)
        .Field("delayAfterText", &WhistleOfTimeCinematicDirector::delayAfterText)
        .Field("maxUses", &WhistleOfTimeCinematicDirector::maxUses)
        .Field("tornado", &WhistleOfTimeCinematicDirector::tornado)
        .Field("blackHoleEnding", &WhistleOfTimeCinematicDirector::blackHoleEnding);
}

void WhistleOfTimeCinematicDirector::Awake() {
    progression_ = Core::Get<IProgressionService>();
    session_ = Core::Get<ISessionService>();
    // With maxUses at 3, counts of 0, 1 and 2 bring the hero back and a count of 3 leads to the
    // ending. The result is stored because Start and MessageRoutine must both follow the same
    // branch, even after RemoveRespawn.
    tornadoInvoked_ = session_->RespawnConsecutiveUses() < maxUses;
    Engine::SceneObject* cameraObject = nullptr;
    // The rig's game camera comes first and the main camera is the fallback; with neither, the
    // transition handle stays empty and the screen opens and closes without one.
    if (Engine::CameraRig* rig = Engine::CameraRig::Instance(); rig && rig->GameCamera())
        cameraObject = &rig->GameCamera()->Owner();
    else if (Engine::Camera* main = Engine::Camera::Main()) cameraObject = &main->Owner();
    if (cameraObject)
        cameraTransitions_ =
            Engine::Handle<Engine::ScreenTransition>(cameraObject->GetComponent<Engine::ScreenTransition>());
    // MessageRoutine dereferences the writer without a check, so it has to be built here, before
    // Start launches the routine.
    textWriter_.emplace(message.Get(), TextWriter::NarrationRules(), TextSpeed);
}

void WhistleOfTimeCinematicDirector::Initialize() {
    if (Engine::TextLabel* label = message.Get()) label->SetText("");
}

void WhistleOfTimeCinematicDirector::Start() {
    ApplyLastEndingSkin();
    if (Engine::SceneObject* t = tornado.Get()) t->SetActive(tornadoInvoked_);
    if (tornadoInvoked_) {
        // The callback is set before the routine starts, so it is in place when PlayExit runs.
        if (Engine::ScreenTransition* transition = cameraTransitions_.Get()) {
            Engine::Handle<WhistleOfTimeCinematicDirector> self(this);
            transition->onExitEnded = [self] {
                if (auto* d = self.Get()) d->ShowLoadedScene();
            };
        }
    } else {
        session_->RemoveRespawn();
    }
    StartRoutine(MessageRoutine());
}

void WhistleOfTimeCinematicDirector::ApplyLastEndingSkin() {
    const EndingData& last = progression_->EndingUnlockedInLastRun();
    // The skin is put on only while this ending's opening text is still unread.
    if (session_->IsInitialTextReaded(last.endingType)) return;
    if (last.changeSkinMode != ChangeSkinModes::OnLoadScreen) return;
    Core::Get<IHeroSkinsService>()->Set(last.skinToChange);
}

void WhistleOfTimeCinematicDirector::ShowLoadedScene() {
    // Showing lets the engine activate the scene as soon as its load is done, even when the
    // close ends before the load does.
    if (shown_ || !loadingOperation_) return;
    // Set before the call, so the loader is told to show the scene only once.
    shown_ = true;
    loadingOperation_->Show();
}

Engine::Routine WhistleOfTimeCinematicDirector::MessageRoutine() {
    if (tornadoInvoked_) {
        // The load starts before the first letter is typed, so it uses the time the message takes.
        loadingOperation_ = Core::Get<ISceneService>()->GetAsyncLoader(SceneTypes::Gameplay);
        if (loadingOperation_) loadingOperation_->Start();
    }
    Engine::ScreenTransition* transition = cameraTransitions_.Get();
    if (transition) transition->PlayEnter();

    // In the current language, with the characters' names put in.
    const std::string written =
        text.empty() ? std::string() : Core::Get<ILocalizationService>()->GetLocalizedString(text);
    // An empty message skips the typing, but the hold below still applies.
    if (!written.empty()) co_await textWriter_->WriteText(written, TextSpeed);
    co_await Engine::WaitSeconds{delayAfterText};

    // The handle is read again because the transition may have gone while the routine was
    // suspended.
    transition = cameraTransitions_.Get();
    if (transition) transition->PlayExit();

    if (tornadoInvoked_) {
        // Without a screen to close, nothing else shows the scene.
        if (!transition) ShowLoadedScene();
        // A missing loader or a failed load ends the wait too, so the routine cannot hang here.
        co_await Engine::WaitUntil{[this] {
            return !loadingOperation_ || loadingOperation_->ReadyToActivate() || loadingOperation_->Failed();
        }};
        // Leaving here keeps the gameplay branch from unlocking the ending below.
        co_return;
    }
    progression_->UnlockEnding(blackHoleEnding);
    EndingCinematicConfiguration configuration;
    configuration.ending = blackHoleEnding;
    Core::Get<IEndingService>()->LoadEnding(configuration, true);
}

}  // namespace Brem
