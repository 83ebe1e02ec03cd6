#pragma once
#include <variant>

#include "engine/Component.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

class Character;
class BasicRaycast;

/// What asks a condition: a movement, trigger or attack (the asking component), or a platform
/// passing the ray that hit it.
using ConditionAsker = std::variant<std::monostate, Engine::Component*, const BasicRaycast*>;

/// Base of the world kit's conditions that gate a movement, a platform or a trigger (any number
/// on the owner's own scene object). The base condition always lets the owner act.
class AdditionalCondition : public Engine::Component {
public:
    /// The condition also holds the owner back from letting go (see CheckInverseCondition).
    bool applyOnInverse = false;

    /// Whether the owner may act now. `character` may be null (a trigger fired by something else).
    virtual bool CheckCondition(Character* /*character*/, const ConditionAsker& /*other*/) { return true; }
    /// Whether the owner may let go now (a trigger's leave): with applyOnInverse the same test
    /// as CheckCondition, else always.
    virtual bool CheckInverseCondition(Character* character, const ConditionAsker& other) {
        return applyOnInverse ? CheckCondition(character, other) : true;
    }
    /// Told once each time the owner acts, so that a condition can use up what it checked.
    virtual void Activated(Character* /*character*/, const ConditionAsker& /*other*/) {}

    static void Describe(Engine::TypeBuilder<AdditionalCondition>& t) {
        t.Field("applyOnInverse", &AdditionalCondition::applyOnInverse);
    }
};

}  // namespace Stridekit
