#pragma once
#include "character/attacks/BasicAttacks.hpp"
#include "character/health/BlockDirection.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Stridekit {

/// An attack that blocks: while one of its attacks runs, the blocking hurt box asks it whether
/// a hit comes from a direction it covers.
class BlockAttack : public BasicAttacks, public IBlockAttack {
public:
    static void Describe(Engine::TypeBuilder<BlockAttack>& t);

    BlockDirection blockDirection = BlockDirection::ALL;

    /// False unless enabled and attacking; then whether blockDirection covers the hit's source
    /// (by the rule the blocking hurt box uses).
    bool IsBlocking(DamageInfo* info) override;
};

}  // namespace Stridekit
