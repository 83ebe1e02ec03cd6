#pragma once
#include "character/animation/AnimatorAnimationBridge_3D.hpp"
#include "engine/Object.hpp"

namespace Stridekit {

class CharacterHealth;

/// The 3D animator bridge that also sets the float "SlopeRotation" (the mob's actual slope
/// rotation, in degrees) and, when the mob has a health component, the float "Health" (its
/// current health).
class AnimatorAnimationBridge_3DExtraParams : public AnimatorAnimationBridge_3D {
protected:
    void Start() override;
    void Update() override;

private:
    Engine::Handle<CharacterHealth> health_;
};

}  // namespace Stridekit
