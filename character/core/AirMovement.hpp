#pragma once
#include "character/common/HandlerList.hpp"
#include "character/core/BaseMovement.hpp"
#include "character/input/ButtonState.hpp"
#include "engine/Object.hpp"

namespace Stridekit {

class FlippableGravity;

/// The air family: movements that start jumps, apply their own gravity and steer in the air.
/// The default air movement gets control whenever the character is not grounded (or is rising)
/// and no other movement asks; others take control through WantsJump (then DoJump) or
/// WantsAirControl. DoOverridenJump and DoOverridenMove let other movements borrow an air
/// movement's hop and air steering.
class AirMovement : public BaseMovement<AirMovement> {
public:
    static const MovementInfo& Info();

    virtual bool WantsJump() { return false; }
    virtual bool WantsAirControl() { return false; }
    /// Starts a jump; the base reports that it cannot.
    virtual void DoJump();
    /// A jump to a height chosen by another component; the base reports that it cannot.
    virtual void DoOverridenJump(float newHeight, int jumpCount);
    /// Steers on another movement's behalf: MoveInX with the sign of xInput, then MoveInY.
    virtual void DoOverridenMove(bool moveInX, bool moveInY, float xInput, ButtonState runButton);
    virtual void MoveInX(float /*horizontalAxis*/, int /*horizontalAxisDigital*/, ButtonState /*runButton*/) {}
    virtual void MoveInY() {}
    /// Finds the character's flippable gravity and subscribes HandleGravityFlipped to its flips.
    virtual void AddGravityFlipHandler();
    virtual void HandleGravityFlipped(Engine::Component& /*sender*/, const EventArgs& /*e*/) {}

protected:
    /// Unsubscribes from gravity flips; an implementation that overrides it calls it.
    void OnDestroy() override;

    /// The start of a jump lasts until `sinceStart` passes `leeway` or the character stops
    /// rising; while it lasts the jump-start animation is shown.
    void UpdateJumpStart(float sinceStart, float leeway, bool& jumpStart, bool& showStart) const;
    /// Steers with the character's own input (or with none), then moves in y.
    void SteerWithInput();

    Engine::Handle<FlippableGravity> flippableGravity;

private:
    int gravityFlipHandler_ = 0;
};

}  // namespace Stridekit
