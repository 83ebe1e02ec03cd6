#pragma once
#include <cstdint>
#include <vector>

#include "character/core/AttackMovement.hpp"
#include "character/core/Character.hpp"  // before the companions, whose inline accessors need it
#include "character/core/CharacterCompanions.hpp"
#include "character/core/Damage.hpp"
#include "character/health/BlockDirection.hpp"
#include "character/health/IHurtable.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Stridekit {

class Character;
class CharacterHealth;

/// The collider on which a character can be hurt (on the character's object or a child of it):
/// hits that reach it go to the character's health. The character switches this object's
/// collider off when it dies and on again when it respawns; the component's own enabled flag
/// is what decides whether hits count.
class CharacterHurtBox : public Engine::Component,
                         public IHurtable,
                         public ICharacterReference,
                         public ICharacterHurtBox {
public:
    static void Describe(Engine::TypeBuilder<CharacterHurtBox>& t);

    /// Found on this object or its parents at start when left empty.
    Engine::Handle<CharacterHealth> health;

    /// The health's character.
    Character* GetCharacter() const override;
    virtual bool IsInvulnerable() const;
    /// While enabled: the health's short damage form.
    virtual void Damage(int32_t amount);
    /// While enabled: an AUTO_KILL hit kills, any other damages.
    void Damage(DamageInfo* info) override;
    /// The health's character.
    IMob* Mob() override;

protected:
    void Start() override;
    /// Finds the health when none is set; reports when there is none.
    void FindHealth();
    /// Hands a hit that got through to the health.
    void Take(DamageInfo* info);
};

/// A hurt box that blocks hits while its action button is pressed (when it has one) and the
/// character's blocking attack, if any, stops the hit.
class CharacterBlockingHurtBox : public CharacterHurtBox {
public:
    static void Describe(Engine::TypeBuilder<CharacterBlockingHurtBox>& t);

    static constexpr float MIN_FOR_HIGH = BlockDirectionRule::MIN_FOR_HIGH;
    static constexpr float MAX_FOR_LOW = BlockDirectionRule::MAX_FOR_LOW;

    /// The index of the input's action button that must be pressed to block; below 0 means no
    /// button test.
    int32_t actionButton = 0;
    BlockDirection blockDirection = BlockDirection::ALL;
    /// The blocking attack (an IBlockAttack); found among the character's children at start
    /// when left empty.
    Engine::Handle<Engine::Component> block;
    /// Kinds of damage that always get through.
    std::vector<DamageType> unblockableTypes;

    void Damage(DamageInfo* info) override;
    using CharacterHurtBox::Damage;
    /// Whether the action button is pressed and the hit's source lies in the block direction.
    virtual bool IsBlocking(DamageInfo* info);

    /// The blocking attack, or none.
    IBlockAttack* BlockingAttack() const;

protected:
    void Start() override;
};

}  // namespace Stridekit
