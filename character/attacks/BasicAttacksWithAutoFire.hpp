#pragma once
#include "character/attacks/BasicAttacks.hpp"

namespace Stridekit {

/// Basic attacks that fire again whenever their cool-down allows while the button is held.
class BasicAttacksWithAutoFire : public BasicAttacks {
public:
    /// The action button is down or held, whatever fireWhenHeld says.
    bool CheckInput(const BasicAttackData& attackData) override;
};

}  // namespace Stridekit
