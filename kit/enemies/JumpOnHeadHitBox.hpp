#pragma once
#include <cstdint>

#include "character/health/CharacterHitBox.hpp"
#include "engine/Routine.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

/// A character's stomp: a trigger under its feet that, while the character falls, hurts the
/// enemy hurt box it lands on and bounces the character up by `bobbleHeight`. With
/// `kickHidingEnemies` it also kicks a hiding enemy that it touches while not falling.
class JumpOnHeadHitBox : public CharacterHitBox {
public:
    int32_t damageAmount = 0;
    /// Units the bounce rises.
    float bobbleHeight = 0;
    /// Bounce through the character's default air movement, as a jump.
    bool doBobbleAsJump = false;
    bool kickHidingEnemies = false;

    bool DoHit(Engine::Collider2D& other) override;
    /// Makes the record (PHYSICAL, `damageAmount`) and readies the box (when it starts).
    virtual void Init();
    virtual void DoBobble();
    /// Lets the box hit again a frame after a stomp.
    virtual Engine::Routine ResetCollider();

    using CharacterHitBox::Init;

    static void Describe(Engine::TypeBuilder<JumpOnHeadHitBox>& t) {
        t.Field("damageAmount", &JumpOnHeadHitBox::damageAmount)
            .Field("bobbleHeight", &JumpOnHeadHitBox::bobbleHeight)
            .Field("doBobbleAsJump", &JumpOnHeadHitBox::doBobbleAsJump)
            .Field("kickHidingEnemies", &JumpOnHeadHitBox::kickHidingEnemies);
    }

protected:
    void Start() override { Init(); }
};

}  // namespace Stridekit
