/*
 * Keeps a platform's active state, reports its changes and decides whether a ray's hit on it
 * counts. Init gathers the conditions that IgnoreCollision asks later; until then no collision is
 * ignored. Events share one record that is refilled for every raise, and an activation change is
 * also passed to a persistable object on the same owner, if there is one.
 */
#include "character/core/Platform.hpp"

#include "character/core/BasicRaycast.hpp"
#include "character/core/Character.hpp"
#include "character/worldkit/AdditionalCondition.hpp"
#include "character/worldkit/KitServices.hpp"
#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

void Platform::Init() {
    characterEventArgs = CharacterEventArgs();
    // Here the flag is set before the event, so handlers already see an active platform, and they
    // get no character.
    if (automaticActivation == PlatformActivationType::ACTIVATE_ON_START) {
        SetActivated(true);
        OnPlatformActivated(nullptr);
    }
    std::vector<AdditionalCondition*> found;
    Owner().GetComponents<AdditionalCondition>(found);
    conditions.assign(found.begin(), found.end());
    conditionsGathered = true;
}

void Platform::Raise(HandlerList<CharacterEventArgs>& event, IMob* character) {
    if (!event.HasHandlers()) return;
    // A null mob, or one that is not a Character, is reported as a null character.
    characterEventArgs.SetCharacter(dynamic_cast<Character*>(character));
    event.Raise(*this, characterEventArgs);
}

void Platform::OnPlatformActivated(IMob* character) {
    Raise(PlatformActivated, character);
    if (auto* persistable = Owner().GetComponent<IPersistableObject>()) persistable->SetState(true);
}

void Platform::OnPlatformDeactivated(IMob* character) {
    Raise(PlatformDeactivated, character);
    if (auto* persistable = Owner().GetComponent<IPersistableObject>()) persistable->SetState(false);
}

void Platform::OnFired(IMob* character) { Raise(Fired, character); }

// The event comes before the flag, so handlers still see the old state, as in Deactivate. A
// repeated call raises nothing.
void Platform::Activate(IMob* mob) {
    if (!Activated()) OnPlatformActivated(mob);
    SetActivated(true);
}

void Platform::Deactivate(IMob* mob) {
    if (Activated()) OnPlatformDeactivated(mob);
    SetActivated(false);
}

// The first failing condition decides, and a null handle counts as holding. With
// conditionsEnableCollisions false and no conditions at all, the loop finds no failure and every
// collision is ignored.
bool Platform::IgnoreCollision(Character& character, const BasicRaycast& ray) {
    if (!conditionsGathered) return false;
    for (const auto& handle : conditions) {
        AdditionalCondition* condition = handle.Get();
        if (condition && !condition->CheckCondition(&character, ConditionAsker{&ray}))
            return conditionsEnableCollisions;
    }
    return !conditionsEnableCollisions;
}

// The friction is set whatever CustomCollide answers; only that answer decides about parenting.
bool Platform::Collide(PlatformCollisionArgs& args) {
    BaseCollide(args);
    return CustomCollide(args);
}

void Platform::BaseCollide(PlatformCollisionArgs& args) {
    if (args.RaycastCollider && args.RaycastCollider->GetRaycastType() == RaycastType::FOOT && args.Character)
        args.Character->SetFriction(Friction());
}

void Platform::Describe(Engine::TypeBuilder<Platform>& t) {
    t.Field("automaticActivation", &Platform::automaticActivation)
        .Field("automaticDeactivation", &Platform::automaticDeactivation)
        .Field("friction", &Platform::friction)
        .Field("conditionsEnableCollisions", &Platform::conditionsEnableCollisions);
}

}  // namespace Stridekit
