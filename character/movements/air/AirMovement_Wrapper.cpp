/*
 * Forwards air movement calls to the character's default air movement, so that a derived wrapper
 * need override only what it changes. Each call looks the target up again through Wrapped() and
 * keeps no pointer to it. Without a target, most state queries fall back to the AirMovement base,
 * while actions do nothing and requests for control answer false.
 */
#include "character/movements/air/AirMovement_Wrapper.hpp"

#include "character/core/Character.hpp"

namespace Stridekit {

// Yields null before a character is bound, when the default is not an AirMovement, and when it is
// this object. The last case stops a forwarded call from coming straight back here and recursing
// without end.
AirMovement* AirMovement_Wrapper::Wrapped() const {
    if (!character) return nullptr;
    auto* air = dynamic_cast<AirMovement*>(character->DefaultAirMovement());
    return air == this ? nullptr : air;
}

// The movement data is ignored, and nothing is cached from the default movement, so a later change
// of default is followed.
Movement* AirMovement_Wrapper::Init(Character& c, const MovementData&) {
    AssignReferences(c);
    return this;
}

// Being the default leaves nothing to wrap, so that problem is reported ahead of the base checks.
std::string AirMovement_Wrapper::PostInitValidation() const {
    if (character && character->DefaultAirMovement() == this) return DefaultProblem();
    return AirMovement::PostInitValidation();
}

// The fallback names the base class explicitly, which makes it a non-virtual call that cannot
// re-enter this override. The const queries below follow the same pattern.
bool AirMovement_Wrapper::ShouldApplyGravity() const {
    const AirMovement* w = Wrapped();
    return w ? w->ShouldApplyGravity() : AirMovement::ShouldApplyGravity();
}
float AirMovement_Wrapper::CurrentGravity() const {
    const AirMovement* w = Wrapped();
    return w ? w->CurrentGravity() : AirMovement::CurrentGravity();
}
RaycastType AirMovement_Wrapper::ShouldDoBaseCollisions() const {
    const AirMovement* w = Wrapped();
    return w ? w->ShouldDoBaseCollisions() : AirMovement::ShouldDoBaseCollisions();
}
bool AirMovement_Wrapper::ShouldDoRotations() const {
    const AirMovement* w = Wrapped();
    return w ? w->ShouldDoRotations() : AirMovement::ShouldDoRotations();
}
AnimationState AirMovement_Wrapper::GetAnimationState() const {
    const AirMovement* w = Wrapped();
    return w ? w->GetAnimationState() : AirMovement::GetAnimationState();
}
const std::string* AirMovement_Wrapper::OverrideState() const {
    const AirMovement* w = Wrapped();
    return w ? w->OverrideState() : AirMovement::OverrideState();
}
int AirMovement_Wrapper::AnimationPriority() const {
    const AirMovement* w = Wrapped();
    return w ? w->AnimationPriority() : AirMovement::AnimationPriority();
}
int AirMovement_Wrapper::FacingDirection() const {
    const AirMovement* w = Wrapped();
    return w ? w->FacingDirection() : AirMovement::FacingDirection();
}
bool AirMovement_Wrapper::PreventXVelocityReset() const {
    const AirMovement* w = Wrapped();
    return w ? w->PreventXVelocityReset() : AirMovement::PreventXVelocityReset();
}
void AirMovement_Wrapper::DoMove() {
    if (AirMovement* w = Wrapped()) w->DoMove();
}
void AirMovement_Wrapper::PostCollisionDoMove() {
    if (AirMovement* w = Wrapped()) w->PostCollisionDoMove();
}
// With nothing wrapped, control is never held on to.
bool AirMovement_Wrapper::ForceMaintainControl() {
    AirMovement* w = Wrapped();
    return w ? w->ForceMaintainControl() : false;
}
// The wrapped movement gets the control callbacks too, so its own state is set up and torn down as
// if it were active itself.
void AirMovement_Wrapper::GainControl() {
    if (AirMovement* w = Wrapped()) w->GainControl();
}
void AirMovement_Wrapper::LosingControl() {
    if (AirMovement* w = Wrapped()) w->LosingControl();
}
bool AirMovement_Wrapper::IsGrounded() {
    AirMovement* w = Wrapped();
    return w ? w->IsGrounded() : false;
}
VelocityType AirMovement_Wrapper::GetVelocityType() const {
    const AirMovement* w = Wrapped();
    return w ? w->GetVelocityType() : AirMovement::GetVelocityType();
}
// The wrapper's own Enabled() gates the request, so a disabled wrapper never asks the wrapped
// movement whether it wants to jump.
bool AirMovement_Wrapper::WantsJump() {
    AirMovement* w = Wrapped();
    return Enabled() && w && w->WantsJump();
}
bool AirMovement_Wrapper::WantsAirControl() {
    AirMovement* w = Wrapped();
    return Enabled() && w && w->WantsAirControl();
}
void AirMovement_Wrapper::DoJump() {
    if (AirMovement* w = Wrapped()) w->DoJump();
}
void AirMovement_Wrapper::DoOverridenJump(float newHeight, int jumpCount) {
    if (AirMovement* w = Wrapped()) w->DoOverridenJump(newHeight, jumpCount);
}
void AirMovement_Wrapper::DoOverridenMove(bool moveInX, bool moveInY, float xInput, ButtonState runButton) {
    if (AirMovement* w = Wrapped()) w->DoOverridenMove(moveInX, moveInY, xInput, runButton);
}
// Axis, digital direction and run button pass through unchanged, leaving the choice of speed to
// the wrapped movement.
void AirMovement_Wrapper::MoveInX(float horizontalAxis, int horizontalAxisDigital, ButtonState runButton) {
    if (AirMovement* w = Wrapped()) w->MoveInX(horizontalAxis, horizontalAxisDigital, runButton);
}
void AirMovement_Wrapper::MoveInY() {
    if (AirMovement* w = Wrapped()) w->MoveInY();
}

}  // namespace Stridekit
