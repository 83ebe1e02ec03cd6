#pragma once
#include "character/movements/air/AirMovement_Wrapper.hpp"
#include "engine/Object.hpp"

namespace Stridekit {

class GroundMovement_Crouch;

/// The default air movement's jump, plus crouching in the air with the crouch input: the
/// character's crouch ground movement makes it small and the air states have their crouched
/// forms. Without a crouch movement the crouch jump switches itself off.
class AirMovement_CrouchJump : public AirMovement_Wrapper {
public:
    static const MovementInfo& Info();

    bool WantsJump() override { return Crouch() && AirMovement_Wrapper::WantsJump(); }
    /// Keeps control through the whole time in the air once it jumped.
    bool WantsAirControl() override;
    void DoMove() override;
    void LosingControl() override;
    AnimationState GetAnimationState() const override;

    bool Crouched() const { return crouched; }
    /// The character's crouch, found on first use.
    GroundMovement_Crouch* Crouch();

protected:
    Engine::Handle<Engine::Component> crouch;
    bool searched = false;
    bool crouched = false;
};

}  // namespace Stridekit
