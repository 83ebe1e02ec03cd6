#pragma once
#include "character/animation/EngineSpriteDirectionFacer.hpp"
#include "engine/Object.hpp"

namespace Stridekit {

class IProjectileAimer;

/// The sprite facer that turns the art to the side the mob aims at (the sign of the x of its
/// projectile aimer's direction) rather than the side it last faced.
class EngineSpriteAimDirectionFacer : public EngineSpriteDirectionFacer {
public:
    IProjectileAimer* Aimer() const;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Handle<Engine::Component> myAimer;
};

}  // namespace Stridekit
