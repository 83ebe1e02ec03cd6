#pragma once
#include <cstdint>

#include "character/attacks/BasicAttacks.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Stridekit {

/// An attack that dashes the character forward at a fixed speed while it holds control.
class DashAttack : public BasicAttacks {
public:
    static void Describe(Engine::TypeBuilder<DashAttack>& t);

    float dashSpeed = 5;
    /// The facing when the dash started: 1 right, -1 left.
    int32_t dashDirection = 0;

    bool CanHaveMultipleAttacks() const override { return false; }
    bool CanUserSetAttackType() const override { return false; }
    bool ShouldApplyGravity() const override { return false; }
    /// A dash that took control goes the way the character last faced.
    bool Attack() override;
    void DoMove() override;
};

}  // namespace Stridekit
