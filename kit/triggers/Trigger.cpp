/*
 * Carries the behaviour the trigger kinds share. Init fills the character registry and looks up
 * the receivers' components; EnterTrigger and LeaveTrigger ask the conditions, raise the event and
 * then run the rows through RunAction. The registry, the loader subscriptions and the loaded flag
 * are static, so the first Init sets them up for all triggers and the last DoDestroy undoes them.
 * With autoLeaveTime set, EnterTrigger also starts a routine that calls LeaveTrigger later, and
 * serial numbers tell which routine is the remembered one.
 */
#include "kit/triggers/Trigger.hpp"

#include <algorithm>

#include "character/core/Character.hpp"
#include "character/core/Platform.hpp"
#include "character/common/TimeManager.hpp"
#include "character/persistence/CharacterLoader.hpp"
#include "character/worldkit/AdditionalCondition.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "kit/cameras/CameraZone.hpp"
#include "kit/cameras/PlatformCamera.hpp"
#include "kit/level/RespawnPoint.hpp"
#include "kit/persistence/IDoor.hpp"
#include "kit/triggers/TriggerCombiner.hpp"
#include "kit/ui/UIDialog.hpp"

namespace Stridekit {

void Trigger::AddCharacter(Character* character) {
    if (!character) return;
    // A character listed twice would be checked twice per frame by the triggers that walk the
    // registry.
    for (const auto& h : allCharacters_)
        if (h.Get() == character) return;
    allCharacters_.emplace_back(character);
}

// Static, and it touches only the shared registry, so the subscription keeps working after the
// trigger that made it is destroyed.
void Trigger::HandleCharacterLoaded(Engine::Component&, const CharacterEventArgs& args) {
    AddCharacter(args.GetCharacter());
}

void Trigger::Init() {
    // Counted once for its life: the registry is let go when the last counted trigger goes.
    if (!counted_) {
        counted_ = true;
        ++liveTriggers_;
    }
    if (!isLoaded_) {
        std::vector<CharacterLoader*> loaders = CharacterLoader::GetCharacterLoaders();
        // Without loaders the scene is searched once and the result replaces the registry. With
        // loaders there is no search: characters arrive through CharacterLoaded.
        if (loaders.empty()) {
            std::vector<Character*> characters;
            GetWorld().FindObjectsOfType<Character>(characters);
            allCharacters_.clear();
            for (Character* c : characters) allCharacters_.emplace_back(c);
        } else {
            for (CharacterLoader* loader : loaders) {
                const int id = loader->CharacterLoaded.Add(&Trigger::HandleCharacterLoaded);
                // The id is kept because DoDestroy needs it to remove the handler from this
                // loader.
                allCharacterLoaders_.emplace_back(loader, id);
            }
        }
        isLoaded_ = true;
    }
    for (TriggerTarget& row : receivers) {
        Engine::SceneObject* receiver = row.receiver.Get();
        // Any of the three may end up null; RunAction then skips the action that needs it without
        // a message.
        row.platform = receiver ? receiver->GetComponent<Platform>() : nullptr;
        row.cameraZone = receiver ? receiver->GetComponent<CameraZone>() : nullptr;
        row.combiner = receiver ? receiver->GetComponent<TriggerCombiner>() : nullptr;
    }
    std::vector<AdditionalCondition*> found;
    Owner().GetComponents<AdditionalCondition>(found);
    // Cleared first so that calling Init again does not list a condition twice.
    conditions.clear();
    for (AdditionalCondition* c : found) conditions.emplace_back(c);
}

void Trigger::DoDestroy() {
    // The registry is the scene's, shared by every trigger: one trigger going leaves it to the
    // others, so the proximity and one-way triggers still hear the characters. It is emptied
    // with the last trigger (the scene's end), and the next scene's first trigger fills it again.
    if (counted_) {
        // The flag ties each decrement to one increment: a trigger that never started, or a second
        // call, leaves the count as it is.
        counted_ = false;
        if (liveTriggers_ > 0) --liveTriggers_;
    }
    if (liveTriggers_ > 0) return;
    // Unsubscribing has to come before the ids are cleared. A handler left on a surviving loader
    // would be joined by another at the next first Init.
    for (auto& [loader, id] : allCharacterLoaders_)
        if (CharacterLoader* l = loader.Get()) l->CharacterLoaded.Remove(id);
    allCharacterLoaders_.clear();
    allCharacters_.clear();
    isLoaded_ = false;
}

void Trigger::OnTriggerEntered(Character* character) {
    if (TriggerEntered.HasHandlers()) TriggerEntered.Raise(*this, TriggerEventArgs(this, character));
}

void Trigger::OnTriggerExited(Character* character) {
    if (TriggerExited.HasHandlers()) TriggerExited.Raise(*this, TriggerEventArgs(this, character));
}

bool Trigger::ConditionsMet(Character* character) {
    if (Engine::Component* required = requiredComponent.Get())
        if (!required->Owner().ActiveInHierarchy() || !required->Enabled()) return false;
    const ConditionAsker asker(static_cast<Engine::Component*>(this));
    for (const auto& h : conditions)
        if (AdditionalCondition* c = h.Get(); c && !c->CheckCondition(character, asker)) return false;
    return true;
}

// Unlike ConditionsMet, this does not look at requiredComponent, so a trigger that has fired can
// still leave after that component was disabled.
bool Trigger::ExitConditionsMet(Character* character) {
    const ConditionAsker asker(static_cast<Engine::Component*>(this));
    for (const auto& h : conditions)
        if (AdditionalCondition* c = h.Get(); c && !c->CheckInverseCondition(character, asker)) return false;
    return true;
}

bool Trigger::EnterTrigger(Character* character) {
    if (!IsActiveAndEnabled() || !ConditionsMet(character)) return false;
    OnTriggerEntered(character);
    for (TriggerTarget& row : receivers) RunAction(row, row.enterAction, character, true);
    if (autoLeaveTime > 0) {
        // A trigger that is not one-shot starts a leave for every firing; the latest is the one
        // remembered, and whichever leave comes first stops it.
        if (!oneShot || autoLeaveRoutine == 0) {
            const uint64_t serial = ++autoLeaveSerial_;
            // Suppose it fires at 0 s and 1 s with autoLeaveTime 3: serial 2 is remembered. At 3 s
            // the first routine finds that its serial 1 does not match, so autoLeaveRoutine still
            // names the second, and LeaveTrigger stops that one. The trigger leaves once, not
            // twice.
            rememberedSerial_ = serial;
            autoLeaveRoutine = 0;
            const Engine::RoutineId id =
                StartRoutine(DoLeaveAfterDelay(Engine::Handle<Character>(character), autoLeaveTime, serial));
            // If the routine already ran to its end inside StartRoutine, it has set
            // rememberedSerial_ to 0, and this test keeps the id of a finished routine from being
            // stored.
            if (rememberedSerial_ == serial) autoLeaveRoutine = id;
        }
    } else if (oneShot) {
        // Done after the actions have run. While disabled, the trigger also refuses LeaveTrigger,
        // so the leave actions do not follow unless something enables it again.
        SetEnabled(false);
    }
    const ConditionAsker asker(static_cast<Engine::Component*>(this));
    for (const auto& h : conditions)
        if (AdditionalCondition* c = h.Get()) c->Activated(character, asker);
    return true;
}

bool Trigger::LeaveTrigger(Character* character) {
    // Tested before the pending routine is stopped, so a refused leave keeps the automatic one
    // running.
    if (!IsActiveAndEnabled() || !ExitConditionsMet(character)) return false;
    if (autoLeaveRoutine != 0) {
        StopRoutine(autoLeaveRoutine);
        autoLeaveRoutine = 0;
        rememberedSerial_ = 0;
    }
    OnTriggerExited(character);
    for (TriggerTarget& row : receivers) RunAction(row, row.leaveAction, character, false);
    return true;
}

Engine::Routine Trigger::DoLeaveAfterDelay(Engine::Handle<Character> character, float delay, uint64_t serial) {
    float elapsed = 0;
    co_await TimeManager::CountUp(elapsed, delay);
    // The remembered leave is this one: forget it rather than have the leave stop it.
    if (rememberedSerial_ == serial) {
        autoLeaveRoutine = 0;
        rememberedSerial_ = 0;
    }
    LeaveTrigger(character.Get());
    // Disabling must come after LeaveTrigger, which returns false on a disabled trigger.
    if (oneShot) SetEnabled(false);
}

// Platform, camera zone and combiner come from the handles Init stored in the row; the other
// components are looked up at each call, and a missing one is logged as an error.
void Trigger::RunAction(TriggerTarget& row, TriggerActionType action, Character* character, bool entering) {
    Engine::SceneObject* receiver = row.receiver.Get();
    if (!receiver) return;
    switch (action) {
        case TriggerActionType::SEND_MESSAGE:
            // The same message on leaving as on entering.
            receiver->SendMessage("EnterTrigger");
            break;
        case TriggerActionType::ACTIVATE_PLATFORM:
            if (Platform* p = row.platform.Get()) p->Activate(character);
            break;
        case TriggerActionType::DEACTIVATE_PLATFORM:
            if (Platform* p = row.platform.Get()) p->Deactivate(character);
            break;
        case TriggerActionType::ACTIVATE_OBJECT: receiver->SetActive(true); break;
        case TriggerActionType::DEACTIVATE_OBJECT: receiver->SetActive(false); break;
        case TriggerActionType::CHANGE_CAMERA_ZONE:
            if (CameraZone* zone = row.cameraZone.Get())
                if (PlatformCamera* camera = PlatformCamera::DefaultCamera()) camera->ChangeZone(zone);
            break;
        case TriggerActionType::SWITCH_SPRITE:
            if (auto* r = receiver->GetComponentInChildren<Engine::SpriteRenderer>()) r->sprite = row.newSprite;
            else Engine::Console::Error("Trigger tried to switch sprite but no SpriteView was found");
            break;
        case TriggerActionType::SHOW_DIALOG:
            // The dialog is handed this trigger's transform, not the receiver's.
            if (auto* d = receiver->GetComponentInChildren<Extras::UIDialog>()) d->ShowDialog(&GetTransform());
            else Engine::Console::Error("Trigger tried to show dialog but no UIDialog was found.");
            break;
        case TriggerActionType::HIDE_DIALOG:
            if (auto* d = receiver->GetComponentInChildren<Extras::UIDialog>()) d->HideDialog();
            else Engine::Console::Error("Trigger tried to hide dialog but no UIDialog was found.");
            break;
        case TriggerActionType::OPEN_DOOR:
            if (IDoor* door = receiver->GetComponent<IDoor>()) door->Open(character);
            else Engine::Console::Error("Trigger tried to open door but no Door was found.");
            break;
        case TriggerActionType::CLOSE_DOOR:
            if (IDoor* door = receiver->GetComponent<IDoor>()) door->Close(character);
            else Engine::Console::Error("Trigger tried to close door but no Door was found.");
            break;
        case TriggerActionType::ACTIVATE_SPAWN_POINT:
            if (auto* point = receiver->GetComponentInChildren<RespawnPoint>()) point->SetActive();
            else Engine::Console::Error("Trigger tried to activate respawn point but no RespawnPoint was found");
            break;
        case TriggerActionType::FORWARD:
            if (TriggerCombiner* combiner = row.combiner.Get()) {
                // The combiner keeps count of who is in, so it must be told the direction as well
                // as which trigger is calling.
                if (entering) combiner->EnteredTrigger(this, character);
                else combiner->LeftTrigger(this, character);
            }
            break;
        default: break;
    }
}

}  // namespace Stridekit
