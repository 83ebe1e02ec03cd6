#pragma once
#include <cstdint>
#include "character/core/MovementParameters.hpp"
#include "engine/physics/LayerMask.hpp"

#include "character/core/Damage.hpp"
#include "character/core/RaycastType.hpp"
#include "character/core/SpecialMovement.hpp"
#include "engine/Object.hpp"

namespace Stridekit {

class IHurtable;

/// Stomps on enemies: falling onto an enemy's hurt box damages it (HEAD_STOMP) and bounces the
/// character up through its default air movement; walking into a hiding enemy (optional) kicks
/// it. Takes control for the one frame of the stomp or kick.
class SpecialMovement_JumpOnHead : public SpecialMovement {
public:
    /// Seconds the kick is shown.
    static constexpr float KickTime = 0.25f;

    static const MovementInfo& Info();

    int32_t damageAmount = 0;
    /// The height of the bounce after a stomp; 0 for none.
    float bobbleHeight = 0;
    bool kickHidingEnemies = false;
    /// The layers whose hurt boxes can be stomped or kicked; 0 means any.
    Engine::LayerMask enemyLayerMask = 0;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(SpecialMovement_JumpOnHead, (DamageAmount, 0, damageAmount),
                            (BobbleHeight, 1, bobbleHeight), (KickHidingEnemies, 2, kickHidingEnemies),
                            (EnemyLayerMask, 3, enemyLayerMask))

    using SpecialMovement::Init;
    Movement* Init(Character& character) override;
    Movement* Init(Character& character, const MovementData& movementData) override;

    bool WantsSpecialMove() override;
    void DoMove() override;
    AnimationState GetAnimationState() const override;

    bool WaitingToJump() const { return waitingToJump; }
    bool WaitingToKick() const { return waitingToKick; }
    float KickAnimationTimer() const { return kickAnimationTimer; }
    /// The hurt box of this frame's stomp or kick, or none.
    IHurtable* EnemyHurtBox() const;
    /// Whether a collider on `layer` may be stomped or kicked.
    bool CountsLayer(int layer) const;
    const DamageInfo& HitRecord() const { return damageInfo; }

protected:
    void Update() override;

private:
    void Setup();
    /// The first hurt box, other than the character's own, that a ray of `type` touches on a
    /// counted layer, or none.
    IHurtable* FindHurtBox(RaycastType type);
    void Remember(IHurtable* hurtable);
    void DamageEnemy();

    bool waitingToJump = false;
    bool waitingToKick = false;
    float kickAnimationTimer = 0;
    Engine::Handle<Engine::Component> enemyHurtBox;
    DamageInfo damageInfo;
};

}  // namespace Stridekit
