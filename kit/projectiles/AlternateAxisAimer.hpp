#pragma once
#include "kit/projectiles/ProjectileAimer.hpp"

namespace Stridekit {

/// Aims a character's shots with its second stick (EIGHT_WAY, SIX_WAY or ANGLED).
class AlternateAxisAimer : public ProjectileAimer {
public:
    Engine::Vec2 GetAimDirection(IMob& character) override;
    virtual Engine::Vec2 EightWayAimDirectionAlt(Character& character);
};

}  // namespace Stridekit
