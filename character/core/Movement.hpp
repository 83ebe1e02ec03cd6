#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "character/core/AnimationState.hpp"
#include "character/core/MovementVariable.hpp"
#include "character/core/RaycastType.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Stridekit {

class AdditionalCondition;
class Character;

/// How the character reads a movement's velocity.
enum class VelocityType : int32_t { RELATIVE_X_WORLD_Y = 0, RELATIVE = 1, WORLD = 2, CUSTOM = 3 };

/// The label of a movement class for tools that list movement implementations. `Name` doubles
/// as a menu path ("Digital/Basic").
struct MovementInfo {
    MovementInfo(std::string name, std::string description)
        : Name(std::move(name)), Description(std::move(description)) {}
    std::string Name;
    std::string Description;
};

/// Base of a character's movements (walking, jumping, clinging, climbing, swimming, damage,
/// death, attacks). Exactly one movement, the active one, moves the character each frame; the
/// defaults below are what a movement that says nothing about a question answers.
///
/// A movement that takes parameters reads them in Init(character, data) from fixed indices
/// declared as class constants `<Name>Index`, with `MovementVariableCount` and starting values
/// `Default<Name>`; a derived class that overrides one Init overload should bring the other
/// into scope (`using Movement::Init;`).
class Movement : public Engine::Component {
public:
    static const MovementInfo& Info();

    virtual Character* GetCharacter() const { return character; }
    /// Whether this movement may be chosen; hides the component's own switch so that a family
    /// component can answer for its implementation.
    virtual bool Enabled() const { return Engine::Component::Enabled(); }
    virtual void SetEnabled(bool enabled) { Engine::Component::SetEnabled(enabled); }
    virtual Movement* Implementation() { return this; }
    /// Whether the character's gravity pass may run while this movement is active.
    virtual bool ShouldApplyGravity() const { return true; }
    /// The gravity the character reports while this movement does not apply the character's own.
    virtual float CurrentGravity() const;
    /// The collision passes the character runs while this movement is active.
    virtual RaycastType ShouldDoBaseCollisions() const { return RaycastType::ALL; }
    virtual bool ShouldDoRotations() const { return true; }
    virtual AnimationState GetAnimationState() const { return AnimationState::IDLE; }
    /// The animation override while active, or null for none.
    virtual const std::string* OverrideState() const { return nullptr; }
    virtual int AnimationPriority() const { return 0; }
    /// 0: no opinion; 1 right, -1 left.
    virtual int FacingDirection() const { return 0; }
    /// True keeps the horizontal velocity when a side collision stops the character.
    virtual bool PreventXVelocityReset() const { return false; }

    /// Binds the movement to its character; returns the object that stands in the movement list
    /// (null when there is none to stand there).
    virtual Movement* Init(Character& character);
    /// Reads the parameters at their fixed indices. The base class takes no data: it reports the
    /// mistake and assigns nothing.
    virtual Movement* Init(Character& character, const MovementData& movementData);
    /// A problem description, or empty when the movement is sound after Init.
    virtual std::string PostInitValidation() const;
    virtual void DoMove() {}
    virtual void PostCollisionDoMove() {}
    virtual bool ForceMaintainControl() { return false; }
    /// True when every condition on this movement's scene object lets it take control.
    virtual bool CheckAdditionalConditions();
    /// Tells every condition that the movement took control.
    virtual void ConditionsActivated();
    virtual void GainControl() {}
    virtual void LosingControl() {}
    /// The grounded flag the character takes while this movement's collision mask lacks FOOT.
    virtual bool IsGrounded() { return false; }
    virtual VelocityType GetVelocityType() const { return VelocityType::RELATIVE_X_WORLD_Y; }

    void AssignReferences(Character& character);

    /// Whether at least `requiredHits` rays of the character whose type lies wholly in `types`
    /// touch something this frame.
    static bool CheckSideCollisions(Character& character, int requiredHits, RaycastType types);

protected:
    Character* character = nullptr;
    std::vector<Engine::Handle<AdditionalCondition>> conditions;
    bool conditionsGathered = false;
};

}  // namespace Stridekit
