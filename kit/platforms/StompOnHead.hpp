#pragma once
#include "character/core/Damage.hpp"
#include "character/core/Platform.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

class Enemy;

/// An enemy's head: a mob that lands on it bounces up and hurts the enemy with a head stomp.
/// It sits on a direct child of the enemy (or on the enemy itself).
class StompOnHead : public Platform {
public:
    /// Upward speed given to the stomping mob.
    float characterBobble = 6;
    /// Amount 1, `HEAD_STOMP`, no direction; the stomping mob is its causer.
    DamageInfo damageInfo{1, DamageType::HEAD_STOMP, {0, 0}};
    Engine::Handle<Enemy> enemy;

    void Init() override;
    /// Replaces the whole base collision (no friction is passed). Never carries the mob.
    bool Collide(PlatformCollisionArgs& args) override;

    static void Describe(Engine::TypeBuilder<StompOnHead>& t) {
        t.Field("characterBobble", &StompOnHead::characterBobble);
    }
};

}  // namespace Stridekit
