/*
 * Climbs two kinds of object with one movement: a plain ladder box, or a chain of rope sections
 * that physics can swing. WantsClimb decides which by setting or clearing the current section, and
 * DoMove branches on it. On a rope, ClimbSection changes positionOnSection and passes from section
 * to section, then FollowSection places the character there and pushes the rope's body.
 * ForceMaintainControl handles jumping and letting go, and LosingControl clears the climb's state,
 * while dismountTimer runs on to block an immediate new grab.
 */
#include "character/movements/wallclimb/ClimbMovement_Rope.hpp"

#include <algorithm>
#include <cmath>

#include "character/common/TimeManager.hpp"
#include "character/core/AirMovement.hpp"
#include "character/core/BaseCollisions.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "character/movements/air/AirMovement_Physics.hpp"
#include "character/movements/wallclimb/LadderGeometry.hpp"
#include "character/worldkit/KitObjects.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace Stridekit {

namespace {
// Counter-clockwise for positive degrees: (1, 0) turned by 90 gives (0, 1).
Engine::Vec2 Rotate(Engine::Vec2 v, float degrees) {
    const float r = degrees * Engine::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Brings an angle into the range above -180 up to 180, so a difference takes the shorter way: 270
// becomes -90, and -180 becomes 180.
float WrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    else if (d <= -180.0f) d += 360.0f;
    return d;
}

/// Moves the character by a world-space amount, whatever the direction of its gravity.
void MoveBy(Character& c, Engine::Vec2 delta) { c.Translate(delta.x, c.IsGravityFlipped() ? -delta.y : delta.y, true); }
}  // namespace

const MovementInfo& ClimbMovement_Rope::Info() {
    static const MovementInfo info("Climb/Rope", "Climbs and swings on ropes, and climbs ladders.");
    return info;
}

Movement* ClimbMovement_Rope::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    ReadMovementData(*this, data);
    return this;
}

void ClimbMovement_Rope::Update() {
    const float dt = TimeManager::FrameTime();
    if (dismountTimer > 0) dismountTimer -= dt;
    if (swingTimer > 0) swingTimer -= dt;
}

IRopeSection* ClimbMovement_Rope::CurrentRopeSection() const {
    return dynamic_cast<IRopeSection*>(currentRopeSection.Get());
}

// Keeps the section as a component so that the handle can track it, and its length for the
// climbing step. Null means that a ladder, or nothing, is held.
void ClimbMovement_Rope::SetSection(IRopeSection* section) {
    currentRopeSection = dynamic_cast<Engine::Component*>(section);
    currentRopeSectionLength = section ? section->Length() : 0;
}

Engine::Rigidbody2D* ClimbMovement_Rope::SectionBody() const {
    Engine::Component* section = currentRopeSection.Get();
    return section ? section->Owner().GetComponent<Engine::Rigidbody2D>() : nullptr;
}

int ClimbMovement_Rope::VerticalInput() const {
    Input* input = character ? character->GetInput() : nullptr;
    return input ? input->VerticalAxisDigital() : 0;
}

int ClimbMovement_Rope::HorizontalInput() const {
    Input* input = character ? character->GetInput() : nullptr;
    return input ? input->HorizontalAxisDigital() : 0;
}

// Not a pure question: a successful grab stores the ladder box, the section and the position on
// it, and may push the rope. Up grabs from anywhere, down or autograb only in the air. Anchor
// sections cannot be grabbed, and plain ladders are refused when onlyClimbRopes is set.
bool ClimbMovement_Rope::WantsClimb() {
    if (!character || dismountTimer > 0) return false;
    auto* box = dynamic_cast<Engine::BoxCollider2D*>(character->CurrentLadder());
    if (!box) return false;
    const Engine::Vec2 at = character->GetTransform().Position2D();
    if (std::fabs(at.x - LadderGeometry::CentreX(*box)) > leeway) return false;
    const int vertical = VerticalInput();
    const bool grounded = character->Grounded();
    if (!(vertical == 1 || (vertical == -1 && !grounded) || (autograb && !grounded))) return false;
    if (jumpDismount && character->Velocity().y > 0) return false;

    dismount = false;
    auto* section = box->Owner().GetComponent<IRopeSection>();
    if (section && section->IsAnchor()) return false;
    ladder = box;
    if (section) {
        SetSection(section);
        positionOnSection = section->GetPositionForCharacterPosition(at);
        // Hands the character's horizontal speed to the rope: a factor of 0.5 at speed 4 gives an
        // impulse of 2.
        if (impartForceOnLatch > 0)
            if (Engine::Rigidbody2D* body = SectionBody())
                body->AddForceAtPosition({impartForceOnLatch * character->Velocity().x, 0}, at,
                                         Engine::ForceMode2D::Impulse);
        return true;
    }
    SetSection(nullptr);
    return !onlyClimbRopes;
}

// Starting the timer here makes the next ForceMaintainControl return false at its first test while
// the timer runs.
void ClimbMovement_Rope::DismountWithFeet() {
    dismount = true;
    dismountTimer = DismountTime;
    character->ApplyBaseCollisionsForRaycastType(RaycastType::FOOT);
}

// Holds the character on the ladder's centre line and stops the feet at either end: with the top
// at 5, feet at 5.1 move back by 0.1. If TOP_BOTTOM is not allowed the climber just stays at the
// end. The dismount timer is left to ForceMaintainControl.
void ClimbMovement_Rope::ClimbLadder(float dt) {
    Engine::BoxCollider2D* box = ladder.Get();
    if (!box) return;
    const Engine::Vec2 at = character->GetTransform().Position2D();
    MoveBy(*character, {LadderGeometry::CentreX(*box) - at.x, 0});
    const float top = LadderGeometry::Top(*box);
    const float bottom = LadderGeometry::Bottom(*box);
    const int vertical = VerticalInput();
    if (vertical > 0) {
        MoveBy(*character, {0, climbSpeed * dt});
        const float feet = character->BottomOfFeet();
        if (feet >= top) {
            MoveBy(*character, {0, top - feet});
            if (Allows(LadderDismountType::TOP_BOTTOM)) {
                dismount = true;
                character->ApplyBaseCollisionsForRaycastType(RaycastType::FOOT);
            }
        }
    } else if (vertical < 0) {
        MoveBy(*character, {0, -climbSpeed * dt});
        const float feet = character->BottomOfFeet();
        if (feet <= bottom) {
            MoveBy(*character, {0, bottom - feet});
            if (Allows(LadderDismountType::TOP_BOTTOM)) {
                dismount = true;
                character->ApplyBaseCollisionsForRaycastType(RaycastType::FOOT);
            }
        }
    }
}

void ClimbMovement_Rope::ClimbSection(float dt) {
    IRopeSection* section = CurrentRopeSection();
    const int vertical = VerticalInput();
    // A section with a fixed position cannot be climbed along; down can only let go.
    if (section->UsedFixedPosition()) {
        if (vertical < 0 && Allows(LadderDismountType::TOP_BOTTOM)) DismountWithFeet();
        return;
    }
    // The position is a fraction of the section, 0 at its lower end and 1 at its upper. Speed 3
    // for 0.02 s on a length of 0.5 moves it by 0.12; a zero length gives no movement instead of a
    // division by zero.
    const float step = currentRopeSectionLength > 0 ? dt * climbSpeed / currentRopeSectionLength : 0;
    if (vertical > 0) {
        positionOnSection += step;
        // One call crosses at most one joint, so the position is capped to land inside the
        // neighbouring section.
        if (positionOnSection > 2) {
            Engine::Console::Warning("Rope climbing speed is too large for rope section size");
            positionOnSection = 1.9999f;
        }
        if (positionOnSection > 1) {
            IRopeSection* above = section->SectionAbove();
            if (above && !above->IsAnchor()) {
                SetSection(above);
                // The overshoot carries over: 1.07 here becomes 0.07 on the section above.
                positionOnSection -= 1;
            } else {
                positionOnSection = 1;
            }
        }
    } else if (vertical < 0) {
        positionOnSection -= step;
        if (positionOnSection < -1) {
            Engine::Console::Warning("Rope climbing speed is too large for rope section size");
            positionOnSection = -0.9999f;
        }
        if (positionOnSection < 0) {
            if (IRopeSection* below = section->SectionBelow()) {
                SetSection(below);
                // Going down, -0.07 becomes 0.93 on the section below.
                positionOnSection += 1;
            } else {
                positionOnSection = 0;
                if (Allows(LadderDismountType::TOP_BOTTOM)) DismountWithFeet();
            }
        }
    }
}

void ClimbMovement_Rope::FollowSection(float dt) {
    IRopeSection* section = CurrentRopeSection();
    Engine::Transform& t = character->GetTransform();
    if (calculateAngles) {
        // The mean of the rope's rotation at the hands and at the body, so a bend between them is
        // smoothed.
        const float target = (section->GetCharacterRotationForPosition(positionOnSection, handOffset) +
                              section->GetCharacterRotationForPosition(positionOnSection, 0)) *
                             0.5f;
        const float limit = character->rotationSpeed * dt;
        const float turn = std::clamp(WrapDegrees(target - t.Rotation()), -limit, limit);
        t.RotateAround(t.Position2D(), turn);
    }
    // Computed after the turn, since the turn moves the hands. The character is then shifted so
    // that its hands, not its centre, meet the rope.
    const Engine::Vec2 hands = t.Position2D() + Rotate({0, handOffset}, t.Rotation());
    MoveBy(*character, section->GetCharacterPositionForPosition(positionOnSection, handOffset) - hands);

    Engine::Rigidbody2D* body = SectionBody();
    if (!body) return;
    const Engine::Vec2 at = t.Position2D();
    // Downforce acts in every call as a continuous force, while a swing is a single impulse,
    // repeated only after SwingTime has run out and not while climbing up or down.
    if (downforce > 0) body->AddForceAtPosition({0, -downforce}, at, Engine::ForceMode2D::Force);
    const int horizontal = HorizontalInput();
    if (swingForce > 0 && swingTimer <= 0 && horizontal != 0 && VerticalInput() == 0) {
        const float sectionRotation = currentRopeSection->GetTransform().Rotation();
        // The push runs along the section's own sideways axis, so it follows the rope as it tilts.
        body->AddForceAtPosition(Rotate({swingForce * static_cast<float>(horizontal), 0}, sectionRotation), at,
                                 Engine::ForceMode2D::Impulse);
        swingTimer = SwingTime;
        showSwingAnimation = true;
    }
}

void ClimbMovement_Rope::DoMove() {
    if (!character) return;
    const float dt = TimeManager::FrameTime();
    // Cleared before FollowSection, which may start the next swing in this same call, so holding a
    // direction keeps the swing animation on.
    if (swingTimer <= 0) showSwingAnimation = false;
    if (CurrentRopeSection()) {
        ClimbSection(dt);
        if (CurrentRopeSection()) FollowSection(dt);
    } else {
        ClimbLadder(dt);
    }
    // After a jump the velocity set by ForceMaintainControl must survive, so it is not zeroed.
    if (!jumpDismount) {
        character->SetVelocityX(0);
        character->SetVelocityY(0);
    }
}

bool ClimbMovement_Rope::ForceMaintainControl() {
    if (!character || dismountTimer > 0) return false;
    // Letting go sideways does not return yet: the jump is tested afterwards, so pressing both
    // jumps off.
    if (Allows(LadderDismountType::LEFT_RIGHT) && HorizontalInput() != 0) {
        dismount = true;
        dismountTimer = DismountTime;
    }
    Input* input = character->GetInput();
    if (Allows(LadderDismountType::JUMP) && input && input->JumpButton() == ButtonState::DOWN) {
        float passedUp = 0;
        // Only a rope with a body passes its motion on, taken at the character's position; from a
        // ladder passedUp stays 0.
        if (Engine::Rigidbody2D* body = CurrentRopeSection() ? SectionBody() : nullptr) {
            const Engine::Vec2 v = body->GetPointVelocity(character->GetTransform().Position2D());
            character->SetVelocityX(v.x * impartForceOnJump.x);
            character->SetVelocityY(v.y * impartForceOnJump.y);
            passedUp = v.y * impartForceOnJump.y;
        }
        Movement* defaultAir = character->DefaultAirMovement();
        if (dynamic_cast<AirMovement_Physics*>(defaultAir)) {
            // The speed that reaches baseJumpHeight under gravity: with gravity -20 and height 2.5
            // it is the root of 100, which is 10. It adds to the rope's speed, and a total still
            // pointing down is raised to 0.
            character->AddVelocity(0, std::sqrt(std::max(0.0f, -2.0f * character->DefaultGravity() * baseJumpHeight)),
                                   false);
            if (character->Velocity().y < 0) character->SetVelocityY(0);
        } else if (auto* air = dynamic_cast<AirMovement*>(defaultAir)) {
            // A rope swinging down fast must not ask for a negative height.
            air->DoOverridenJump(std::max(0.0f, baseJumpHeight + passedUp), 2);
        }
        dismount = true;
        jumpDismount = true;
    }
    if (!dismount) return true;
    character->ApplyBaseCollisionsForRaycastType(RaycastType::FOOT);
    dismountTimer = DismountTime;
    // A jump keeps control for this one call. The timer just started makes the following call
    // return false while it runs; the other dismounts give up control here.
    return jumpDismount;
}

// Clearing dismount and the section keeps the next climb from starting as finished or on the old
// rope.
void ClimbMovement_Rope::LosingControl() {
    positionOnSection = 0;
    dismount = false;
    jumpDismount = false;
    SetSection(nullptr);
    swingTimer = 0;
}

bool ClimbMovement_Rope::IsGrounded() {
    // Getting off onto a floor hands over to the ground movement at once.
    const BaseCollisions* resolver = character ? character->Collisions() : nullptr;
    return dismount && resolver && resolver->IsGrounded();
}

// ClimbSection stops the position at exactly 1 on the last section. An anchor above counts as the
// end, as it cannot be climbed.
bool ClimbMovement_Rope::AtTopOfRope() const {
    IRopeSection* section = CurrentRopeSection();
    if (!section || positionOnSection < 1) return false;
    IRopeSection* above = section->SectionAbove();
    return !above || above->IsAnchor();
}

AnimationState ClimbMovement_Rope::GetAnimationState() const {
    const int vertical = VerticalInput();
    if (CurrentRopeSection()) {
        // A swing hides the climbing states until its timer runs out, and pressing up at the top
        // shows the hold.
        if (showSwingAnimation) return AnimationState::ROPE_SWING;
        if (vertical > 0) return AtTopOfRope() ? AnimationState::ROPE_CLIMB_HOLD : AnimationState::ROPE_CLIMB_UP;
        if (vertical < 0) return AnimationState::ROPE_CLIMB_DOWN;
        return AnimationState::ROPE_CLIMB_HOLD;
    }
    if (vertical > 0) return AnimationState::CLIMB_UP;
    if (vertical < 0) return AnimationState::CLIMB_DOWN;
    return AnimationState::CLIMB_HOLD;
}

}  // namespace Stridekit
