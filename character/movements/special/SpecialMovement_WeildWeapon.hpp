#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "character/common/HandlerList.hpp"
#include "character/core/EventRecords.hpp"
#include "character/core/SpecialMovement.hpp"
#include "engine/Object.hpp"

namespace Engine {
template <class T> class TypeBuilder;
class Animator;
}  // namespace Engine

namespace Stridekit {

/// Draws or puts away a weapon on an action button, through one wield animation: the movements
/// of the side being left are switched off at once, those of the other side (and the weapon's
/// animation override) come on when the animation has played through.
class SpecialMovement_WeildWeapon : public SpecialMovement {
public:
    static void Describe(Engine::TypeBuilder<SpecialMovement_WeildWeapon>& t);

    // Serialized fields, in order.
    /// The animation override that shows the weapon.
    std::string overrideName;
    int32_t actionButton = 0;
    /// Movements used while the weapon is out.
    std::vector<Engine::Handle<Movement>> weaponMovements;
    /// Movements used while it is put away.
    std::vector<Engine::Handle<Movement>> nonWeaponMovements;

    /// Raised when a draw or a put-away has finished.
    HandlerList<CharacterEventArgs> WeildedWeapon;

    using SpecialMovement::Init;
    Movement* Init(Character& character) override;
    Movement* Init(Character& character, const MovementData& movementData) override;

    bool WantsSpecialMove() override;
    void DoSpecialMove() override;
    bool ForceMaintainControl() override { return weildStarted; }
    AnimationState GetAnimationState() const override;

    /// The weapon is out.
    bool WeildActive() const { return weildActive; }
    /// A draw or put-away is playing.
    bool WeildStarted() const { return weildStarted; }

protected:
    void Update() override;

private:
    void Setup();
    /// The wield animation has played through (at once without an animator; without the wield
    /// state in the animator, when its current state has).
    bool AnimationFinished() const;
    static void Switch(std::vector<Engine::Handle<Movement>>& movements, bool enabled);

    bool weildActive = false;
    bool weildStarted = false;
    Engine::Handle<Engine::Animator> animator;
    CharacterEventArgs eventArgs;
};

}  // namespace Stridekit
