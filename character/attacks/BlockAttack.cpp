/*
 * Answers whether a running attack blocks a hit, by comparing the hit's direction with the way the
 * character last faced.
 */
#include "character/attacks/BlockAttack.hpp"

#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

bool BlockAttack::IsBlocking(DamageInfo* info) {
    if (!Enabled() || !IsAttacking() || !info || !character) return false;
    // Needs neither angle nor input, so it is settled first.
    if (blockDirection == BlockDirection::ALL) return true;
    const float angle = BlockDirectionRule::HitAngle(info->Direction(), character->LastFacedDirection());
    // FRONT_WITH_LOW_HIGH turns on whether down is held, as on the blocking hurt box.
    Input* input = character->GetInput();
    // Without input the axis counts as 0, so down is not held.
    const int vertical = input ? input->VerticalAxisDigital() : 0;
    return BlockDirectionRule::Covers(blockDirection, angle, vertical);
}

void BlockAttack::Describe(Engine::TypeBuilder<BlockAttack>& t) {
    t.Field("blockDirection", &BlockAttack::blockDirection);
}

}  // namespace Stridekit
