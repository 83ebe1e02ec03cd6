/*
 * Runs one gameplay scene from opening to exit through a single director that static entry points
 * look up. Start prepares the run and raises the opening, whose callback chooses between a respawn
 * and the initial cinematic. After that the run ends along one of two exclusive paths: Accept and
 * HandOver pass an ending to the ending service, while EndGame and EndStep return through the
 * scene service. The flags endingSelected and leaving_ keep those paths apart, and both paths
 * disable pausing. Deferred callbacks hold a handle and check it, because the director may be gone
 * when they run.
 */
#include "run/gameplay/GameplayDirector.hpp"

#include <string>

#include "character/input/ButtonState.hpp"
#include "character/input/Input.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/tween/Tweens.hpp"
#include "run/endings/EndingData.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/FTUXComponent.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/contracts/WorldServices.hpp"
#include "services/database/IDataBase.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/IEventService.hpp"
#include "services/localization/ILocalizationParametersService.hpp"
#include "services/scenes/ISceneService.hpp"
#include "services/util/Chronometer.hpp"
#include "services/util/EnumUtils.hpp"

namespace Brem {

using namespace Services;

namespace {

// A function-local static, so the slot is built on first use. It holds a handle rather than owning
// the director, which is why the static methods test Instance() for null first.
Engine::Handle<GameplayDirector>& InstanceSlot() {
    static Engine::Handle<GameplayDirector> slot;
    return slot;
}

}  // namespace

bool GameplayDirector::allEndingsUnlocked = false;

void GameplayDirector::Describe(Engine::TypeBuilder<GameplayDirector>& t) {
    t.Field("cameraZone", &GameplayDirector::cameraZone)
        .Field("input", &GameplayDirector::input)
        .Field("logCurrentTime", &GameplayDirector::logCurrentTime)
        .Field("disableEndingTriggers", &GameplayDirector::disableEndingTriggers)
        .Field("pauseMenu", &GameplayDirector::pauseMenu)
        .Field("fairyMassacreThreeshold", &GameplayDirector::fairyMassacreThreeshold);
}

GameplayDirector* GameplayDirector::Instance() { return InstanceSlot().Get(); }

void GameplayDirector::Awake() {
    InstanceSlot() = Engine::Handle<GameplayDirector>(this);
    endingService_ = Core::Get<IEndingService>();
    progression_ = Core::Get<IProgressionService>();
    session_ = Core::Get<ISessionService>();
    events_ = Core::Get<IEventService>();
    FTUX_ = GetComponent<FTUXComponent>();
    Core::Get<IGameplaySceneService>()->ClearState();
    Engine::Handle<GameplayDirector> self(this);
    events_->Subscribe<E_TriggerEndingOnGameplay>(&Owner(), [self](const E_TriggerEndingOnGameplay& e) {
        if (GameplayDirector* d = self.Get()) d->LoadEndingFromEvent(e);
    });
}

void GameplayDirector::Start() {
    Engine::Time::SetTimeScale(1);
    disabledEndings.clear();
    run_ = std::make_shared<Chronometer>(false, true);
    // Taken once at the start and kept for the whole run: unlocking the last ending during this
    // run does not change how its time is counted.
    allEndingsUnlocked = progression_->EndingsEnabled() == progression_->UnlockedEndingsCount();
    session_->AddRun();
    // The menu receives the same chronometer object the director reads when the run ends, so both
    // see one time.
    if (IPauseMenuController* menu = pauseMenu.Get()) menu->SetRun(run_);
    if (FTUXComponent* ftux = FTUX_.Get()) ftux->TriggerEvent();
    // The camera calls the started action as soon as the opening begins, before the trigger
    // returns: the respawn or the opening request comes before the last ending's settings.
    Engine::Handle<GameplayDirector> self(this);
    E_CameraTransitionEnter enter;
    enter.OnTransitionEnterStarted = [self] {
        if (GameplayDirector* d = self.Get()) d->SetSceneState();
    };
    events_->Trigger<E_CameraTransitionEnter>(enter);
    ApplyPreviousEndSettings();
    // Comes after the last ending's settings because those may put on a skin themselves: if they
    // set Super, it is replaced by Normal here.
    SetCorrectSkin();
}

void GameplayDirector::Update() {
    if (logCurrentTime) Engine::Console::Info(std::to_string(Engine::Time::UnscaledTimeSinceStart()));
    Stridekit::Input* source = input.Get();
    const Stridekit::ButtonState pause = source ? source->PauseButton() : Stridekit::ButtonState::NONE;
    // One press gives one toggle: after a toggle pausePressed_ blocks further ones until the
    // button reports UP. The release is still noticed while pausing is disabled, so the latch
    // cannot stay set because of that.
    if (!PauseDisabled() && !pausePressed_) {
        IPauseMenuController* menu = pauseMenu.Get();
        if (menu && menu->Available() && pause == Stridekit::ButtonState::DOWN) {
            menu->TogglePause();
            pausePressed_ = true;
            return;
        }
    }
    if (pausePressed_ && pause == Stridekit::ButtonState::UP) pausePressed_ = false;
}

void GameplayDirector::SetSceneState() {
    if (session_->HasRespawn()) {
        // The state is copied before it is marked used, so the values restored below do not depend
        // on what that call does to the stored one.
        const RespawnState r = *session_->GetRespawn();
        session_->SetRespawnUsed(r.respawnId);
        if (Hero* hero = Hero::Instance()) hero->Respawn(r.point, r.items);
        if (ITilemapManager* tiles = ITilemapManager::Instance()) tiles->RemoveTiles(r.removedTiles);
        if (IBoulderManager* boulders = IBoulderManager::Instance()) boulders->RemoveBoulders(r.removedBoulders);
        auto pedestal = std::make_shared<E_WhistlePedestalActivated>();
        pedestal->id = r.respawnId;
        // The pedestal is activated again only to restore its state, so its sound stays off.
        pedestal->playSound = false;
        events_->Trigger<E_WhistlePedestalActivated>(pedestal);
        session_->SetCinematicTextReaded(progression_->EndingUnlockedInLastRun().endingType);
        events_->Trigger<E_TriggerRespawnCinematic>();
        return;
    }
    events_->Trigger<E_TriggerInitialCinematic>();
}

void GameplayDirector::ApplyPreviousEndSettings() {
    const EndingData& last = progression_->EndingUnlockedInLastRun();
    // Applies only from the second run on, and only while the last ending's text is unread: with
    // Runs() at 1 it returns, at 2 it goes on.
    if (session_->IsInitialTextReaded(last.endingType) || session_->Runs() < 2) return;
    if (last.changeSkinMode == ChangeSkinModes::None) return;
    Core::Get<ILocalizationParametersService>()->RemovePrefix(LocalizationParameterKeys::hero);
    // The hero's prefix has been removed for every mode except None, but only OnNewGame also
    // changes the skin at this point.
    if (last.changeSkinMode != ChangeSkinModes::OnNewGame) return;
    Core::Get<IHeroSkinsService>()->Set(last.skinToChange);
    // The skin is stored in the slot's cache at once; it reaches the file a little later.
    Engine::Tweens::NewSequence().InsertCallback(10, [] { Core::Get<IDataBase>()->Persist(); });
}

void GameplayDirector::SetCorrectSkin() {
    auto skins = Core::Get<IHeroSkinsService>();
    const HeroSkinTypes current = skins->Current().HeroSkinTypesID();
    if (current == HeroSkinTypes::Super || current == HeroSkinTypes::SuperDark) skins->Set(HeroSkinTypes::Normal);
}

void GameplayDirector::SetNewRunName() {
    const EndingData& last = progression_->EndingUnlockedInLastRun();
    if (session_->IsInitialTextReaded(last.endingType) || session_->Runs() <= 1 || last.keyToRenameOnNextRun.empty())
        return;
    auto names = Core::Get<ILocalizationParametersService>();
    // An ending either replaces the hero's name or puts a prefix before it. When a chat user is
    // present the replacement is dropped, and the return keeps the prefix from being set instead.
    if (last.overrideName) {
        if (Core::Get<IStreamerService>()->HasUserChating()) return;
        names->SetParameterByKey(LocalizationParameterKeys::hero, last.keyToRenameOnNextRun);
        return;
    }
    names->SetPrefixKey(LocalizationParameterKeys::hero, last.keyToRenameOnNextRun);
}

void GameplayDirector::SetInitialCinematicEnded() {
    events_->Trigger<E_InitialCinematicEnded>();
    session_->SetCinematicTextReaded(progression_->EndingUnlockedInLastRun().endingType);
}

void GameplayDirector::LoadEnding(EndingTypes ending, float delay) {
    GameplayDirector* director = Instance();
    if (!director) {
        Engine::Console::Warning("No run director in the scene: ending " + EnumUtils<EndingTypes>::ToString(ending) +
                                 " is not loaded");
        return;
    }
    director->Accept(ending, delay);
}

// Refusals come before any state changes, so a refused request leaves the scene free to accept a
// later one. None and the super form are tested first, then the flags that close the run.
void GameplayDirector::Accept(EndingTypes ending, float delay) {
    if (ending == EndingTypes::None) return;
    const Hero* hero = Hero::Instance();
    if (ending != EndingTypes::UltimateEnding && hero && hero->isSuperViri) {
        Engine::Console::Info("Ending bypassed because of SuperViri");
        return;
    }
    if (endingSelected || disableEndingTriggers || leaving_) return;
    // Set on acceptance, not when the delay ends. If one ending is accepted with a delay of 0.5
    // and another is requested 0.1 seconds later with a delay of 0, the first is still the one
    // handed over.
    endingSelected = true;
    SetPauseDisabled(true);
    Engine::Handle<GameplayDirector> self(this);
    Engine::Tweens::NewSequence()
        .AppendInterval(delay)
        .AppendCallback([self, ending] {
            if (GameplayDirector* d = self.Get()) d->HandOver(ending);
        })
        .SetTarget(this);
}

void GameplayDirector::HandOver(EndingTypes ending) {
    E_VisibleCameraZone hide;
    hide.visible = false;
    events_->Trigger<E_VisibleCameraZone>(hide);
    progression_->AddTimePlaying(run_->TimeElapsed());
    EndingCinematicConfiguration configuration;
    configuration.ending = ending;
    // Read before FinalizeRun, so an ending reached for the first time is not skippable, while one
    // already unlocked is.
    configuration.skippable = progression_->IsEndingUnlocked(ending);
    endingService_->FinalizeRun(run_->TimeElapsed(), configuration, ending != EndingTypes::UltimateEnding);
}

void GameplayDirector::EndGame(bool withTransition) {
    GameplayDirector* director = Instance();
    if (!director) return;
    // A run ends one way: once an ending was accepted its hand-over owns the screen and the time
    // played, and a quit already under way is not started again.
    if (director->endingSelected || director->leaving_) return;
    // Set before anything else is called, so a second quit or an ending request arriving during
    // the transition is refused.
    director->leaving_ = true;
    director->SetPauseDisabled(true);
    if (Hero* hero = Hero::Instance()) hero->Manipulator().BlockInput(true);
    // Quitting drops the stored respawn, so the next run does not continue from a pedestal used in
    // this one.
    director->session_->ResetRespawnData();
    if (!withTransition) {
        director->EndStep();
        return;
    }
    Engine::Handle<GameplayDirector> self(director);
    E_CameraTransitionExit exit;
    exit.OnTransitionExitEnded = [self] {
        if (GameplayDirector* d = self.Get()) d->EndStep();
    };
    // An unblocked close leaves the transition able to serve later close requests in this scene.
    exit.blocked = false;
    director->events_->Trigger<E_CameraTransitionExit>(exit);
}

// The skin and the played time are settled before the scene service is asked to leave gameplay.
void GameplayDirector::EndStep() {
    SetCorrectSkin();
    AddRunTimeToTimePlaying();
    Core::Get<ISceneService>()->ExitGameplay();
}

// Records the hero's items and the tiles and boulders removed so far, which SetSceneState applies
// again on respawn. Where the hero or a manager is absent, its part keeps the default value.
void GameplayDirector::SetRespawnPoint(Engine::Vec2 point, int pedestalId) {
    GameplayDirector* director = Instance();
    if (!director) return;
    RespawnState state;
    state.point = point;
    state.respawnId = pedestalId;
    if (const Hero* hero = Hero::Instance()) state.items = hero->GetCurrentItemsType();
    if (ITilemapManager* tiles = ITilemapManager::Instance()) state.removedTiles = tiles->GetCurrentRemovedTiles();
    if (IBoulderManager* boulders = IBoulderManager::Instance())
        state.removedBoulders = boulders->GetCurrentRemovedBoulders();
    director->session_->SetRespawn(std::move(state));
}

// One-way: false is ignored, and once blocked, SetPauseDisabled can no longer bring pausing back.
// The event is raised even if pausing was already disabled.
void GameplayDirector::SetPauseBlocked(bool value) {
    if (!value) return;
    pauseBlocked_ = true;
    pauseDisabled_ = true;
    E_PauseAvailabilityChanged e;
    e.available = false;
    events_->Trigger<E_PauseAvailabilityChanged>(e);
}

// Listeners hear only real changes: disabling twice in a row raises one event, with available
// false.
void GameplayDirector::SetPauseDisabled(bool value) {
    if (pauseBlocked_ || value == pauseDisabled_) return;
    pauseDisabled_ = value;
    E_PauseAvailabilityChanged e;
    e.available = !value;
    events_->Trigger<E_PauseAvailabilityChanged>(e);
}

bool GameplayDirector::Paused() const {
    const IPauseMenuController* menu = pauseMenu.Get();
    return menu && menu->Paused();
}

float GameplayDirector::CurrentRunTime() {
    const GameplayDirector* director = Instance();
    // Zero also stands for having no director or no chronometer yet, so callers need no check of
    // their own.
    if (allEndingsUnlocked || !director || !director->run_) return 0;
    return director->run_->TimeElapsed();
}

void GameplayDirector::AddRunTimeToTimePlaying() {
    if (GameplayDirector* director = Instance()) director->UpdateTimePlaying();
}

// Adds the whole elapsed time, not the part since the last call, so it belongs once at the end of
// a run: calls at 60 and 90 seconds would add 150. HandOver adds the time itself and does not come
// through here.
void GameplayDirector::UpdateTimePlaying() {
    if (allEndingsUnlocked || !run_) return;
    progression_->AddTimePlaying(run_->TimeElapsed());
}

}  // namespace Brem
