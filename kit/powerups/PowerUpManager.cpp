/*
 * Grants power-ups by type and undoes them by running the actions of other configured responses.
 * Collect records the type, runs its actions, raises the event and then arms the ways it can end:
 * a timer, a damage listener or both. Both lead to ResetPowerUp, while the character's death goes
 * through EndAllOnDeath to HardReset. Init must have found the character before damage resets or
 * the death listener can work.
 */
#include "kit/powerups/PowerUpManager.hpp"

#include <algorithm>

#include "character/core/Character.hpp"
#include "character/health/CharacterHealth.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "kit/items/StackableItem.hpp"

namespace Stridekit {

bool PowerUpManager::Collect(const Stridekit::PowerUp& powerUp) { return Collect(powerUp.type); }

bool PowerUpManager::Collect(const std::string& type) {
    auto row =
        std::find_if(responses.begin(), responses.end(), [&](const PowerUpResponse& r) { return r.type == type; });
    if (row == responses.end()) return false;
    // The position is kept instead of the iterator because the actions below may change responses
    // and invalidate it.
    const size_t index = static_cast<size_t>(row - responses.begin());
    // Collecting the same type twice stores it twice, and IsActive stays true until both entries
    // are gone.
    activePowerUps.push_back(type);
    // Copied: an action may change the configuration it came from.
    const std::vector<EventResponse> actions = row->actions;
    for (const EventResponse& action : actions) DoAction(action, nullptr);
    OnPowerUp(type, character.Get());
    // The actions or the event's handlers may have shortened the list; the grant still counts, but
    // there is no response left to arm.
    if (index >= responses.size()) return true;
    PowerUpResponse& response = responses[index];
    if (response.time > 0) SetTimer(static_cast<float>(response.time), response);
    if (response.resetOnDamage) {
        Character* c = character.Get();
        CharacterHealth* health = c ? c->Owner().GetComponentInChildren<CharacterHealth>() : nullptr;
        if (!health) {
            Engine::Console::Warning("Power up cannot reset on damage as no character health could be found.");
        } else {
            // Collecting again while a listener is waiting replaces it, so one hit does not reset
            // the power-up twice.
            DropDamageListener(response);
            damageHealth_ = health;
            // The listener holds a handle and an index, not pointers, because it can outlive this
            // manager or a reallocation of responses.
            const Engine::Handle<PowerUpManager> self(this);
            response.damageResetListener =
                health->Damaged.Add([self, index](Engine::Component&, const DamageInfoEventArgs&) {
                    PowerUpManager* me = self.Get();
                    if (me && index < me->responses.size()) me->ResetPowerUp(me->responses[index]);
                });
        }
    }
    return true;
}

bool PowerUpManager::IsActive(const std::string& type) const {
    return std::find(activePowerUps.begin(), activePowerUps.end(), type) != activePowerUps.end();
}

void PowerUpManager::HardReset() {
    const std::vector<EventResponse> actions = resetResponse.actions;
    for (const EventResponse& action : actions) DoAction(action, nullptr);
    activePowerUps.clear();
}

void PowerUpManager::DropDamageListener(PowerUpResponse& response) {
    if (response.damageResetListener == 0) return;
    if (CharacterHealth* health = damageHealth_.Get()) health->Damaged.Remove(response.damageResetListener);
    response.damageResetListener = 0;
}

void PowerUpManager::ResetPowerUp(PowerUpResponse& response) {
    if (auto it = std::find(activePowerUps.begin(), activePowerUps.end(), response.type); it != activePowerUps.end())
        activePowerUps.erase(it);
    // The reset type and all matching actions are copied before any action runs, since an action
    // may change responses and leave the reference dangling.
    const std::string reset = response.powerUpReset;
    DropDamageListener(response);
    std::vector<EventResponse> actions;
    // Unlike Collect, which takes the first match, this gathers the actions of every response of
    // the reset type, in list order.
    for (const PowerUpResponse& r : responses)
        if (r.type == reset) actions.insert(actions.end(), r.actions.begin(), r.actions.end());
    for (const EventResponse& action : actions) DoAction(action, nullptr);
}

void PowerUpManager::OnPowerUp(const std::string& type, Character* c) {
    // The event arguments are built only when somebody listens.
    if (PowerUp.HasHandlers()) PowerUp.Raise(*this, ItemEventArgs(ItemClass::POWER_UP, type, c));
}

void PowerUpManager::SetTimer(float time, PowerUpResponse& response) {
    // Stops every routine on this component, not just the timer, so a subclass's own routines end
    // here too.
    StopAllRoutines();
    timerRoutine_ = 0;
    const auto index = static_cast<size_t>(&response - responses.data());
    // The routine gets an index because a reference into responses might not survive the wait.
    if (index < responses.size()) timerRoutine_ = StartRoutine(DoResetAfterTime(time, index));
}

Engine::Routine PowerUpManager::DoResetAfterTime(float time, size_t responseIndex) {
    co_await Engine::WaitSeconds{time};
    // Cleared before the reset, so that actions which end in EndAllOnDeath do not try to stop the
    // routine that is running them.
    timerRoutine_ = 0;
    if (responseIndex < responses.size()) ResetPowerUp(responses[responseIndex]);
}

void PowerUpManager::EndAllOnDeath() {
    // The death's reset undoes every power-up; the running timer and the damage subscriptions
    // of those power-ups would undo them a second time after the respawn (a maximum health
    // below its base), so they end with them.
    if (timerRoutine_ != 0) {
        StopRoutine(timerRoutine_);
        timerRoutine_ = 0;
    }
    for (PowerUpResponse& r : responses) DropDamageListener(r);
    HardReset();
}

void PowerUpManager::Init() {
    character = GetComponentInParent<Character>();
    if (!character.Get()) {
        Engine::Console::Error("A PowerUpManager must be the child of a character");
    } else {
        // Runs the reset actions once at the start, so the character begins from the same state a
        // death returns it to.
        HardReset();
        characterHealth = character.Get()->Owner().GetComponentInChildren<CharacterHealth>(true);
        if (CharacterHealth* health = characterHealth.Get()) {
            const Engine::Handle<PowerUpManager> self(this);
            diedId_ = health->Died.Add([self](Engine::Component&, const DamageInfoEventArgs&) {
                if (PowerUpManager* me = self.Get()) me->EndAllOnDeath();
            });
        }
    }
    activePowerUps.clear();
}

void PowerUpManager::OnDestroy() {
    // Only the Died listener hangs on characterHealth; the damage listeners are removed through
    // damageHealth_, which Collect set.
    if (CharacterHealth* health = characterHealth.Get(); health && diedId_ != 0) health->Died.Remove(diedId_);
    diedId_ = 0;
    for (PowerUpResponse& r : responses) DropDamageListener(r);
}

}  // namespace Stridekit
