/*
 * Supplies the base movement's binding, validation and condition handling. Init goes through
 * AssignReferences, which stores the character and gathers the conditions; PostInitValidation then
 * checks that both happened. CheckAdditionalConditions and ConditionsActivated work on that same
 * gathered list.
 */
#include "character/core/Movement.hpp"

#include "character/core/Character.hpp"
#include "character/worldkit/AdditionalCondition.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"

namespace Stridekit {

const MovementInfo& Movement::Info() {
    static const MovementInfo info(
        "Movement", "The base movement class, you shound't be seeing this did you forget to override MovementInfo?");
    return info;
}

float Movement::CurrentGravity() const { return character ? character->DefaultGravity() : -9.8f; }

Movement* Movement::Init(Character& c) {
    AssignReferences(c);
    return this;
}

// Still returns this movement although nothing was bound, so a movement not bound earlier is
// caught by PostInitValidation through its missing character.
Movement* Movement::Init(Character&, const MovementData&) {
    Engine::Console::Error(
        "The Movement class shouldn't be initialised with movement data. Did you forget to override the Init method?");
    return this;
}

std::string Movement::PostInitValidation() const {
    if (!character)
        return "No character has been assigned after Init, if you don't call Movement.Init() you need to do this "
               "yourself.";
    if (!conditionsGathered)
        return "Conditions not initialised after Init, if you don't call Movement.Init() you need to do this yourself.";
    return {};
}

void Movement::AssignReferences(Character& c) {
    character = &c;
    std::vector<AdditionalCondition*> found;
    Owner().GetComponents<AdditionalCondition>(found);
    // Replaces the list, so a repeated call creates no duplicates. Conditions added to the scene
    // object later are not seen until this runs again.
    conditions.assign(found.begin(), found.end());
    conditionsGathered = true;
}

bool Movement::CheckAdditionalConditions() {
    // Before the conditions are gathered there is nothing to ask, so control is allowed.
    if (!conditionsGathered) return true;
    for (const auto& handle : conditions) {
        AdditionalCondition* condition = handle.Get();
        // Handles that no longer resolve are skipped. The first refusal ends the loop, so later
        // conditions may not be asked.
        if (condition && !condition->CheckCondition(character, ConditionAsker{static_cast<Engine::Component*>(this)}))
            return false;
    }
    return true;
}

void Movement::ConditionsActivated() {
    for (const auto& handle : conditions)
        if (AdditionalCondition* condition = handle.Get())
            condition->Activated(character, ConditionAsker{static_cast<Engine::Component*>(this)});
}

bool Movement::CheckSideCollisions(Character& c, int requiredHits, RaycastType types) {
    const auto& rays = c.Colliders();
    int count = 0;
    for (size_t i = 0; i < rays.size(); ++i) {
        const RaycastType type = rays[i]->GetRaycastType();
        if (!Stridekit::InMask(types, type)) continue;
        if (!c.GetClosestCollision(static_cast<int>(i)).Collider()) continue;
        // Counting comes before the comparison, so even requiredHits of 0 needs one touching ray;
        // with 2, the second hit ends the search.
        if (++count >= requiredHits) return true;
    }
    return false;
}

}  // namespace Stridekit
