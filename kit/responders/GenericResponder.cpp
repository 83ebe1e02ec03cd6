/*
 * Carries out configured actions on the objects, characters and managers they concern. DoAction
 * either calls DoImmediateAction at once or starts DoDelayedAction, which waits and then calls the
 * same virtual method. DoImmediateAction is one switch over the action type; it finds whom to act
 * on through GetCharacter, GetHealth or GetItemManager, or from the action's own target fields,
 * and hands velocity changes to ChangeVelocity. The event record is borrowed and may be null, so
 * it must not be read after a delay. A target that cannot be found gives a warning or nothing,
 * depending on the action.
 */
#include "kit/responders/GenericResponder.hpp"

#include <cmath>
#include <exception>
#include <vector>

#include "character/core/Character.hpp"
#include "character/core/Gravity.hpp"
#include "character/core/IMob.hpp"
#include "character/common/TimeManager.hpp"
#include "character/health/CharacterHealth.hpp"
#include "character/core/Movement.hpp"
#include "character/movements/special/SpecialMovement_PlayAnimation.hpp"
#include "character/movements/special/SpecialMovement_Swim.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/animation/Animation.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "kit/activation/ActivationGroup.hpp"
#include "kit/audio/MusicPlayer.hpp"
#include "kit/audio/SoundEffect.hpp"
#include "kit/effects/FX_Base.hpp"
#include "kit/enemies/Enemy.hpp"
#include "kit/items/ItemManager.hpp"
#include "kit/items/RandomItemSpawner.hpp"
#include "kit/level/LevelManager.hpp"
#include "kit/powerups/PowerUpManager.hpp"
#include "kit/scores/ScoreManager.hpp"

namespace Stridekit {

namespace {

// A dynamic_cast of a null pointer gives null, so callers may pass null args and need only test
// the result.
const CharacterEventArgs* AsCharacterRecord(const EventArgs* args) {
    return dynamic_cast<const CharacterEventArgs*>(args);
}

// Passes a null character through as null, so the result of GetCharacter can be handed in
// unchecked.
template <class T> T* InChildren(Character* c) { return c ? c->Owner().GetComponentInChildren<T>() : nullptr; }

}  // namespace

void GenericResponder::DoAction(const EventResponse& action, const EventArgs* args) {
    // Only a delay of exactly 0 skips the routine; a negative one goes through CountDown as well.
    if (action.delay != 0) StartRoutine(DoDelayedAction(action, args));
    else DoImmediateAction(action, args);
}

// The action is taken by value because the coroutine can outlive the caller's copy:
// EventResponder::HandleEvent passes a loop local that ends with its iteration.
Engine::Routine GenericResponder::DoDelayedAction(EventResponse action, const EventArgs* args) {
    // Event records are refilled for every raise and may be gone once the delay is over: a
    // delayed action keeps only the character the record named.
    const CharacterEventArgs* record = AsCharacterRecord(args);
    // Remembered apart from the handle, because a null handle after the wait could mean either no
    // record or a character that has since gone. The two differ later: RESPAWN warns without a
    // record but does nothing for a record with a null character.
    const bool hadCharacterRecord = record != nullptr;
    const Engine::Handle<Character> recorded(record ? record->GetCharacter() : nullptr);
    float timer = action.delay;
    // Within the call that started it when no time needs to pass.
    co_await TimeManager::CountDown(timer);
    if (hadCharacterRecord) {
        // This record lives in the coroutine and serves for this one call. Its type is plain
        // CharacterEventArgs, so damage, item or attack details of the original event no longer
        // reach the action.
        const CharacterEventArgs kept(recorded.Get());
        DoImmediateAction(action, &kept);
    } else {
        DoImmediateAction(action, nullptr);
    }
}

// Tests the particular record types before the general CharacterEventArgs, which would otherwise
// claim any of them that derive from it and lose their details. An item event of type Coin and
// amount 3 reads ItemEventArgs Coin x3. In the last two cases typeid of the dereferenced pointer
// gives the record's actual class, so an unlisted subclass still shows its own name.
std::string GenericResponder::DescribeArgs(const EventArgs* args) {
    if (!args) return "";
    if (const auto* d = dynamic_cast<const DamageInfoEventArgs*>(args)) return d->ToString();
    if (const auto* a = dynamic_cast<const AttackEventArgs*>(args)) return "AttackEventArgs " + a->ToString();
    if (const auto* i = dynamic_cast<const ItemEventArgs*>(args))
        return "ItemEventArgs " + i->Type + " x" + std::to_string(i->Amount);
    if (const auto* g = dynamic_cast<const ActivationEventArgs*>(args))
        return "ActivationEventArgs " + g->GroupName() + " " + g->ItemId();
    if (const auto* s = dynamic_cast<const SceneEventArgs*>(args))
        return "SceneEventArgs " + s->PreviousScene + " -> " + s->NewScene;
    if (const auto* c = dynamic_cast<const CharacterEventArgs*>(args))
        return Engine::DemangledName(typeid(*args)) + " " +
               (c->GetCharacter() ? c->GetCharacter()->Owner().Name() : "");
    return Engine::DemangledName(typeid(*args));
}

std::string GenericResponder::DebugLine(const EventArgs* args) { return "Got event, arguments: " + DescribeArgs(args); }

// Picks the character in a fixed order. With no target set, it is the one the event names, then
// one among this responder's parents, then one found in the world. With a target set, only that
// target counts: the component if it is a Character, otherwise a Character on the target object,
// otherwise null.
Character* GenericResponder::GetCharacter(const EventResponse& action, const EventArgs* args) {
    Engine::Component* targetComponent = action.targetComponent.Get();
    Engine::SceneObject* targetObject = action.targetObject.Get();
    // A target whose handle no longer resolves counts as not set, so the action then falls back to
    // the event's character.
    const bool noTarget = !targetComponent && !targetObject;
    Character* result = nullptr;
    if (const CharacterEventArgs* record = AsCharacterRecord(args); noTarget && record) {
        result = record->GetCharacter();
    } else if (auto* c = dynamic_cast<Character*>(targetComponent)) {
        result = c;
    } else if (targetObject) {
        result = targetObject->GetComponent<Character>();
    }
    if (!result && noTarget) {
        result = GetComponentInParent<Character>();
        if (!result) result = GetWorld().FindObjectOfType<Character>();
    }
    return result;
}

// Tries the target component, then the character of the event. Unlike GetCharacter it ignores
// targetObject and does not search parents or the world, so a health action raised without a
// character record needs a CharacterHealth as its target component. A target component of another
// type does not block the event's character.
CharacterHealth* GenericResponder::GetHealth(const EventResponse& action, const EventArgs* args) {
    if (auto* h = dynamic_cast<CharacterHealth*>(action.targetComponent.Get())) return h;
    if (const CharacterEventArgs* record = AsCharacterRecord(args); record && record->GetCharacter())
        return record->GetCharacter()->GetComponent<CharacterHealth>();
    return nullptr;
}

// Same order as GetHealth, but the manager may also sit on a child object of the character.
ItemManager* GenericResponder::GetItemManager(const EventResponse& action, const EventArgs* args) {
    if (auto* m = dynamic_cast<ItemManager*>(action.targetComponent.Get())) return m;
    if (const CharacterEventArgs* record = AsCharacterRecord(args))
        return InChildren<ItemManager>(record->GetCharacter());
    return nullptr;
}

// Resolves the receiver in three steps: the character from GetCharacter if no component is
// targeted, then a targeted IMob, then a targeted Rigidbody2D. With add the vector is put on top
// of the present velocity, otherwise it replaces it.
void GenericResponder::ChangeVelocity(const EventResponse& action, const EventArgs* args, bool add) {
    Engine::Component* target = action.targetComponent.Get();
    const Engine::Vec2 v = action.vectorValue;
    // A push relative to facing turns only the push round: a character already moving keeps its
    // own velocity and gets the push added in the direction it faces.
    auto apply = [&](IMob& mob, auto setX, auto setY) {
        // Only x is mirrored, and a faced direction of 0 counts as positive. Example: facing left
        // with velocity (1, 0) and vectorValue (3, 2), adding gives (1 - 3, 0 + 2) = (-2, 2) and
        // setting gives (-3, 2).
        const float f = action.boolValue ? static_cast<float>(mob.LastFacedDirection() < 0 ? -1 : 1) : 1.0f;
        const Engine::Vec2 current = add ? mob.Velocity() : Engine::Vec2{};
        setX(current.x + f * v.x);
        setY(current.y + v.y);
    };
    // If no character is found either, the casts below see a null target and fail, and the warning
    // at the end is reached.
    if (!target) {
        if (Character* c = GetCharacter(action, args)) {
            apply(
                *c, [c](float x) { c->SetVelocityX(x); }, [c](float y) { c->SetVelocityY(y); });
            return;
        }
    }
    if (auto* mob = dynamic_cast<IMob*>(target)) {
        apply(
            *mob, [mob](float x) { mob->SetVelocityX(x); }, [mob](float y) { mob->SetVelocityY(y); });
        return;
    }
    if (auto* body = dynamic_cast<Engine::Rigidbody2D*>(target)) {
        if (add) {
            Engine::Vec2 impulse = v;
            if (action.boolValue) {
                // Rotation is in degrees, while cos and sin take radians. At 90 degrees a
                // vectorValue of (2, 0) becomes an impulse of about (0, 2).
                const float r = body->Rotation() * 3.14159265358979f / 180.0f;
                impulse = {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
            }
            body->AddForce(impulse, Engine::ForceMode2D::Impulse);
        } else {
            // boolValue has no say here: a set velocity is applied as given, whatever the body's
            // rotation.
            body->SetVelocity(v);
        }
        return;
    }
    Engine::Console::Warning(add ? "Tried to add velocity to an object that wasnt a Character, Enemy or Body2D"
                                 : "Tried to set velocity on an object that wasnt a Character, Enemy or Body2D");
}

// Runs one action now; args may be null. The switch has no default, so a number outside the enum
// does nothing. Actions that need a particular component cast targetComponent to it, and a wrong
// type is treated like a missing one. The target pointers are resolved afresh on each call, which
// matters after a delay, when a target may have gone.
void GenericResponder::DoImmediateAction(const EventResponse& action, const EventArgs* args) {
    using T = EventResponseType;
    Engine::Component* targetComponent = action.targetComponent.Get();
    Engine::SceneObject* targetObject = action.targetObject.Get();
    switch (action.responseType) {
        case T::DEBUG_LOG: Engine::Console::Info(DebugLine(args)); break;
        case T::SEND_MESSSAGE:
            if (targetObject) targetObject->SendMessage(action.message);
            break;
        case T::ACTIVATE_OBJECT:
            if (targetObject) targetObject->SetActive(true);
            break;
        case T::DEACTIVATE_OBJECT:
            if (targetObject) targetObject->SetActive(false);
            break;
        case T::ENABLE_BEHAVIOUR:
        case T::DISABLE_BEHAVIOUR: {
            const bool enable = action.responseType == T::ENABLE_BEHAVIOUR;
            if (auto* movement = dynamic_cast<Movement*>(targetComponent)) movement->SetEnabled(enable);
            else if (targetComponent) targetComponent->SetEnabled(enable);
            break;
        }
        case T::OVERRIDE_ANIMATON:
            if (Character* c = GetCharacter(action, args)) c->AddAnimationOverride(action.overrideState);
            else Engine::Console::Warning("Tried to add override but no character found");
            break;
        case T::CLEAR_ANIMATION_OVERRIDE:
            if (Character* c = GetCharacter(action, args)) c->RemoveAnimationOverride(action.overrideState);
            else Engine::Console::Warning("Tried to remove override but no character found");
            break;
        case T::PLAY_PARTICLES:
            if (auto* p = dynamic_cast<Engine::ParticleSystem*>(targetComponent)) p->Play();
            break;
        case T::PAUSE_PARTICLES:
            if (auto* p = dynamic_cast<Engine::ParticleSystem*>(targetComponent)) p->Pause();
            break;
        case T::SWITCH_SPRITE:
            if (auto* r = dynamic_cast<Engine::SpriteRenderer*>(targetComponent)) r->sprite = action.newSprite;
            break;
        case T::PLAY_SFX:
            if (auto* s = dynamic_cast<SoundEffect*>(targetComponent)) s->Play();
            break;
        case T::PLAY_SONG:
            if (auto* m = dynamic_cast<MusicPlayer*>(targetComponent)) m->Play(action.message);
            break;
        case T::STOP_SONG:
            if (auto* m = dynamic_cast<MusicPlayer*>(targetComponent)) m->Stop();
            break;
        case T::MAKE_INVULNERABLE:
        case T::MAKE_VULNERABLE: {
            const bool invulnerable = action.responseType == T::MAKE_INVULNERABLE;
            // An Enemy is reached only when GetCharacter gives null. That works because a set
            // target stops GetCharacter from searching the world, which could otherwise return
            // some other character instead of the targeted enemy.
            if (Character* c = GetCharacter(action, args)) {
                if (auto* health = InChildren<CharacterHealth>(c)) {
                    if (invulnerable) health->SetInvulnerable();
                    else health->SetVulnerable();
                } else {
                    Engine::Console::Warning(invulnerable
                                                 ? "Tried to make Character invulnerable but no CharacterHealth found."
                                                 : "Tried to make Character vulnerable but no CharacterHealth found.");
                }
            } else if (auto* enemy = dynamic_cast<Enemy*>(targetComponent)) {
                if (invulnerable) enemy->MakeInvulnerable(100000000.0f);
                else enemy->MakeVulnerable();
            } else {
                Engine::Console::Warning(
                    invulnerable ? "Tried to make invulnerable but didn't know how to make the target invulnerable."
                                 : "Tried to make vulnerable but didn't know how to make the target vulnerable.");
            }
            break;
        }
        case T::LEVEL_COMPLETE:
            // Without a LevelManager the level actions do nothing and give no warning.
            if (LevelManager* m = LevelManager::Instance()) m->LevelCompleted();
            break;
        case T::LOAD_SCENE: {
            std::vector<Character*> characters;
            GetWorld().FindObjectsOfType<Character>(characters);
            // The characters found are told before the load is asked for, while the present scene
            // still stands.
            for (Character* c : characters) c->AboutToExitScene(action.message);
            try {
                // A std::exception from the load is logged and goes no further, so a caller
                // running a list of actions continues with the next one. The characters have been
                // told of the exit by then.
                GetWorld().LoadScene(action.message);
            } catch (const std::exception& e) {
                Engine::Console::Error("Could not load the scene '" + action.message + "': " + e.what());
            }
            break;
        }
        case T::LOCK:
            if (LevelManager* m = LevelManager::Instance()) m->LockLevel(action.message);
            break;
        case T::UNLOCK:
            if (LevelManager* m = LevelManager::Instance()) m->UnlockLevel(action.message);
            break;
        case T::RESPAWN:
            // Respawn takes its character from the event alone and ignores the target fields; an
            // event that carries no character record ends in the warning.
            if (const CharacterEventArgs* record = AsCharacterRecord(args)) {
                if (Character* c = record->GetCharacter())
                    if (LevelManager* m = LevelManager::Instance()) m->Respawn(*c, action.message);
            } else {
                Engine::Console::Warning("Tried to respawn but the triggering event did not derive from Character.");
            }
            break;
        case T::SET_ACTIVE_RESPAWN:
            if (LevelManager* m = LevelManager::Instance()) m->ActivateRespawnPoint(action.message);
            break;
        case T::START_EFFECT:
            if (auto* fx = dynamic_cast<Extras::FX_Base*>(targetComponent)) {
                // With both a target object and a message, that message is sent to the object
                // through the effect's callback; otherwise the effect starts without one.
                if (targetObject && !action.message.empty()) {
                    // The callback may run long after this action, so it owns a copy of the
                    // message and a handle that is checked again when the effect calls back.
                    const Engine::Handle<Engine::SceneObject> callbackObject(targetObject);
                    const std::string method = action.message;
                    fx->StartEffect([callbackObject, method] {
                        if (Engine::SceneObject* o = callbackObject.Get()) o->SendMessage(method);
                    });
                } else {
                    fx->StartEffect();
                }
            } else {
                Engine::Console::Warning("Trying to play an Effect that isn't derived from FX_Base.");
            }
            break;
        case T::FLIP_GRAVITY:
            // Like RESPAWN this uses only the event's character. A record with a null character
            // ends in the first warning, a missing record in the second.
            if (const CharacterEventArgs* record = AsCharacterRecord(args)) {
                Character* c = record->GetCharacter();
                auto* gravity = c ? c->GetComponent<FlippableGravity>() : nullptr;
                if (gravity) gravity->FlipGravity();
                else
                    Engine::Console::Warning(
                        "Tried to flip gravity but the character didn't have a FlippableGravity attached.");
            } else {
                Engine::Console::Warning(
                    "Tried to flip gravity but the triggering event did not derive from Character.");
            }
            break;
        case T::SPECIAL_MOVE_ANIMATION:
            if (Character* c = GetCharacter(action, args)) {
                if (auto* play = InChildren<SpecialMovement_PlayAnimation>(c)) play->Play(action.animationState);
                else
                    Engine::Console::Warning(
                        "Cannot play an animation as the Character does not have a SpecalMovement_PlayAnimation attached");
            }
            break;
        case T::START_SWIM:
        case T::STOP_SWIM:
        case T::SWIM_SURFACE:
            if (Character* c = GetCharacter(action, args)) {
                auto* swim = InChildren<SpecialMovement_Swim>(c);
                if (swim && action.responseType == T::START_SWIM) swim->StartSwim();
                else if (swim && action.responseType == T::STOP_SWIM) swim->StopSwim();
                else if (swim) swim->SurfaceSwim();
                else if (action.responseType == T::START_SWIM)
                    Engine::Console::Warning(
                        "Cannot start swim as the Character does not have a SpecalMovement_Swim attached");
                else if (action.responseType == T::STOP_SWIM)
                    Engine::Console::Warning(
                        "Cannot stop swim as the Character does not have a SpecalMovement_Swim attached");
                else
                    Engine::Console::Warning(
                        "Cannot start surface swim as the Character does not have a SpecalMovement_Swim attached");
            }
            break;
        case T::ADD_SCORE:
            if (ScoreManager* s = ScoreManager::GetInstanceForType(action.message)) s->AddScore(action.intValue);
            break;
        case T::RESET_SCORE:
            if (ScoreManager* s = ScoreManager::GetInstanceForType(action.message)) s->ResetScore();
            break;
        case T::PLAY_ANIMATION: {
            // Three ways to play, tried in order: the character's SpecialMovement_PlayAnimation
            // with animationState, an Animator on the target object with message, an Animation on
            // it with no name. The last two need a targetObject, since a character found through
            // the event does not supply one.
            Character* c = GetCharacter(action, args);
            if (auto* play = InChildren<SpecialMovement_PlayAnimation>(c)) {
                play->Play(action.animationState);
            } else if (auto* animator = targetObject ? targetObject->GetComponent<Engine::Animator>() : nullptr) {
                animator->Play(action.message);
            } else if (auto* legacy = targetObject ? targetObject->GetComponent<Engine::Animation>() : nullptr) {
                legacy->Play();
            } else {
                Engine::Console::Warning(
                    "Couldn't find a Special Movement, Animation or Animator on the target Object");
            }
            break;
        }
        case T::STOP_ANIMATION: {
            Character* c = GetCharacter(action, args);
            if (auto* play = InChildren<SpecialMovement_PlayAnimation>(c)) play->StopAnimation();
            else if (auto* legacy = targetObject ? targetObject->GetComponent<Engine::Animation>() : nullptr)
                legacy->Stop();
            else Engine::Console::Warning("Couldn't find a Special Movement or Animation on the target Object");
            break;
        }
        case T::ADD_LIVES:
            if (CharacterHealth* h = GetHealth(action, args)) h->SetCurrentLives(h->CurrentLives() + action.intValue);
            else Engine::Console::Warning("No characterHealth found on target, cannot add lives");
            break;
        case T::UPDATE_MAX_HEALTH:
            // intValue is a change here and the new value itself in SET_MAX_HEALTH: from a maximum
            // of 4, an intValue of 2 asks for 6 here and for 2 there.
            if (CharacterHealth* h = GetHealth(action, args)) h->SetMaxHealth(h->MaxHealth() + action.intValue);
            else Engine::Console::Warning("No characterHealth found on target, cannot increase max health");
            break;
        case T::SET_MAX_HEALTH:
            if (CharacterHealth* h = GetHealth(action, args)) h->SetMaxHealth(action.intValue);
            else Engine::Console::Warning("No characterHealth found on target, cannot decrease max health");
            break;
        case T::UPDATE_MAX_LIVES:
            if (CharacterHealth* h = GetHealth(action, args)) h->SetMaxLives(h->MaxLives() + action.intValue);
            else Engine::Console::Warning("No characterHealth found on target, cannot increase max lives");
            break;
        case T::SET_MAX_LIVES:
            if (CharacterHealth* h = GetHealth(action, args)) h->SetMaxLives(action.intValue);
            else Engine::Console::Warning("No characterHealth found on target, cannot increase max lives");
            break;
        case T::UPDATE_ITEM_MAX:
            // message is the item type. The present maximum is not read here; the manager gets
            // only the increase.
            if (ItemManager* m = GetItemManager(action, args)) m->IncreaseItemMax(action.message, action.intValue);
            else Engine::Console::Warning("No itemManager found on target, cannot increase item max");
            break;
        case T::SET_ITEM_MAX:
            if (ItemManager* m = GetItemManager(action, args)) m->SetItemMax(action.message, action.intValue);
            else Engine::Console::Warning("No itemManager found on target, cannot decrease item max");
            break;
        case T::SET_TAGGED_PROPERTY:
            // The float is wrapped in a TaggedValue here, while the add and multiply actions pass
            // it plain. None of the three warns when no character is found.
            if (Character* c = GetCharacter(action, args))
                c->SetTaggedProperty(action.message, TaggedValue(action.floatValue));
            break;
        case T::ADD_TO_TAGGED_PROPERTY:
            if (Character* c = GetCharacter(action, args)) c->AddToTaggedProperty(action.message, action.floatValue);
            break;
        case T::MULTIPLY_TAGGED_PROPERTY:
            if (Character* c = GetCharacter(action, args)) c->MultiplyTaggedProperty(action.message, action.floatValue);
            break;
        case T::SPAWN_ITEM:
            if (auto* spawner = dynamic_cast<RandomItemSpawner*>(targetComponent)) spawner->Spawn();
            else Engine::Console::Warning("No RandomItemSpawner is set.");
            break;
        case T::ADD_VELOCITY: ChangeVelocity(action, args, true); break;
        case T::SET_VELOCITY: ChangeVelocity(action, args, false); break;
        case T::SET_DEPTH:
            // A set target component bypasses GetCharacter, so it must be an IMob itself, and a
            // targetObject is considered only when no component is set.
            if (Character* c = targetComponent ? nullptr : GetCharacter(action, args)) c->SetZLayer(action.intValue);
            else if (auto* mob = dynamic_cast<IMob*>(targetComponent)) mob->SetZLayer(action.intValue);
            break;
        case T::POWER_UP:
            if (Character* c = GetCharacter(action, args)) {
                if (auto* m = InChildren<PowerUpManager>(c)) m->Collect(action.message);
                else Engine::Console::Warning("Tried to PowerUp but no PowerUpManager could be found");
            }
            break;
        case T::RESET_POWER_UP:
            if (Character* c = GetCharacter(action, args)) {
                if (auto* m = InChildren<PowerUpManager>(c)) m->HardReset();
                else Engine::Console::Warning("Tried to Reset PowerUp but no PowerUpManager could be found");
            }
            break;
        case T::COLLECT_ITEM:
            if (Character* c = GetCharacter(action, args)) {
                // The action has no field for an item class, so NONE is passed and message alone
                // names the item.
                if (auto* m = InChildren<ItemManager>(c))
                    m->CollectItem(ItemClass::NONE, action.message, action.intValue);
                else Engine::Console::Warning("Tried to collect item but no ItemManager could be found");
            }
            break;
        case T::CONSUME_ITEM:
            if (Character* c = GetCharacter(action, args)) {
                if (auto* m = InChildren<ItemManager>(c)) m->ConsumeItem(action.message, action.intValue);
                else Engine::Console::Warning("Tried to consume item but no ItemManager could be found");
            }
            break;
        case T::HEAL:
            if (CharacterHealth* h = GetHealth(action, args)) h->Heal(action.intValue);
            else Engine::Console::Warning("No characterHealth found on target, cannot heal.");
            break;
        case T::DAMAGE:
            if (CharacterHealth* h = GetHealth(action, args)) {
                // The info lives on the stack and is handed over by address, so it is valid only
                // until Damage returns.
                DamageInfo info(action.intValue, action.damageType, Engine::Vec2{});
                h->Damage(&info);
            } else {
                Engine::Console::Warning("No characterHealth found on target, cannot damage.");
            }
            break;
        case T::KILL:
            if (CharacterHealth* h = GetHealth(action, args)) h->Kill();
            else Engine::Console::Warning("No characterHealth found on target, cannot kill.");
            break;
        case T::ACTIVATE_ITEM:
        case T::DEACTIVATE_ITEM: {
            // A targeted group wins; otherwise the group is looked for under the character from
            // GetCharacter, and InChildren turns a missing character into a null group, which ends
            // in a warning.
            auto* group = dynamic_cast<ActivationGroup*>(targetComponent);
            if (!group) group = InChildren<ActivationGroup>(GetCharacter(action, args));
            const bool activate = action.responseType == T::ACTIVATE_ITEM;
            if (group && activate) group->Activate(action.message);
            else if (group) group->Deactivate(action.message);
            else if (activate)
                Engine::Console::Warning(
                    "Tried to activate item but couldn't find an ActivationGroup and none was assigned");
            else
                Engine::Console::Warning(
                    "Tried to deactivate item but couldn't find an ActivationGroup and none was assigned");
            break;
        }
    }
}

}  // namespace Stridekit
