/*
 * Runs a ledge grab as a small state machine. WantsCling looks for a corner within reach and
 * stores it with its side, DoCling turns that into a hang and a stand position, and DoMove then
 * goes from reach through grasp to hang, where input picks climbing, dropping or pushing off. The
 * holding flag ties these together: it keeps control here until the climb is done or LetGo clears
 * it. DoCling relies on the corner and direction of a WantsCling that succeeded.
 */
#include "character/movements/wallclimb/WallMovement_LedgeClimb.hpp"

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "character/movements/wallclimb/WallContact.hpp"
#include "engine/Console.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Collider2D.hpp"

namespace Stridekit {

const MovementInfo& WallMovement_LedgeClimb::Info() {
    static const MovementInfo info("Ledge Climb/Standard", "Grabs ledges, hangs from them and climbs up or drops.");
    return info;
}

Movement* WallMovement_LedgeClimb::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    ReadMovementData(*this, data);
    return this;
}

void WallMovement_LedgeClimb::Update() {
    if (ignoreLedgeTimer > 0) ignoreLedgeTimer -= TimeManager::FrameTime();
}

// The corner is the one nearest the character, so the side picks the opposite edge of the bounds.
// A wall from x 5 to 8 with its top at 3 gives (5, 3) when it is on the right and (8, 3) when on
// the left.
bool WallMovement_LedgeClimb::FindLedge(Engine::Collider2D& wall, int side, Engine::Vec2& corner) const {
    switch (ledgeDetection) {
        case LedgeDetectionType::BOX:
            if (!dynamic_cast<Engine::BoxCollider2D*>(&wall)) return false;
            break;
        case LedgeDetectionType::CIRCLE_CAST: break;
        default: return false;
    }
    const Engine::Bounds bounds = wall.GetBounds();
    corner = {side > 0 ? bounds.Min().x : bounds.Max().x, bounds.Max().y};
    return true;
}

// Reads ledgeDirection, so WantsCling must set it first. With no ray on that side the index stays
// -1 and the ledge is refused.
bool WallMovement_LedgeClimb::GapAboveLedge() const {
    if (gapDetection != GapDetectionType::RAYCAST_SIDE_COLLIDERS) return true;
    // The highest ray of the wall's side must see nothing: the wall ends below it.
    const RaycastType side = ledgeDirection > 0 ? RaycastType::SIDE_RIGHT : RaycastType::SIDE_LEFT;
    const auto& rays = character->Colliders();
    int highest = -1;
    // The position in this list is also the index GetClosestCollision takes, so keep the index and
    // not just the ray.
    for (size_t i = 0; i < rays.size(); ++i)
        if (rays[i]->GetRaycastType() == side &&
            (highest < 0 || rays[i]->WorldExtent().y > rays[static_cast<size_t>(highest)]->WorldExtent().y))
            highest = static_cast<int>(i);
    return highest >= 0 && !character->GetClosestCollision(highest).Collider();
}

bool WallMovement_LedgeClimb::WantsCling() {
    if (!character || holding) return holding;
    // A rising character is refused; a vertical speed of exactly 0 still passes.
    if (character->Grounded() || ignoreLedgeTimer > 0 || character->Velocity().y > 0) return false;
    Engine::Collider2D* wall = character->CurrentWall();
    const int side = WallContact::Side(*character);
    if (!wall || side == 0 || character->CurrentWallColliderCount() < RequiredColliders()) return false;
    Engine::Vec2 corner;
    if (!FindLedge(*wall, side, corner)) return false;
    const float handsY = character->GetTransform().Position().y + ledgeOffset.y;
    // Positive when the corner is above the hands. With hands at 1.5, maxGraspLeeway 0.3 and
    // minGraspLeeway 0.1, a corner at 1.7 is grabbed and one at 1.3 is not.
    const float above = corner.y - handsY;
    if (above > maxGraspLeeway || above < -minGraspLeeway) return false;
    ledgeDirection = side;
    if (!GapAboveLedge()) return false;
    ledge = corner;
    return true;
}

void WallMovement_LedgeClimb::DoCling() {
    holding = true;
    state = AnimationState::LEDGE_REACH;
    stateTimer = 0;
    // Puts the hands exactly on the corner. For a corner (5, 3) on the right, ledgeOffset (0.4,
    // 0.5) hangs the character at (4.6, 2.5) and standOffset (0.3, 1) stands it at (5.3, 4).
    hangPosition = {ledge.x - static_cast<float>(ledgeDirection) * ledgeOffset.x, ledge.y - ledgeOffset.y};
    standPosition = {ledge.x + static_cast<float>(ledgeDirection) * standOffset.x, ledge.y + standOffset.y};
    if (character) {
        character->SetVelocityX(0);
        character->SetVelocityY(0);
    }
}

bool WallMovement_LedgeClimb::ForceMaintainControl() { return holding; }

// Translates by the remaining distance to an absolute target, so calling it every frame holds the
// position instead of adding up.
void WallMovement_LedgeClimb::MoveTo(Engine::Vec2 position) {
    const Engine::Vec2 at = character->GetTransform().Position2D();
    character->Translate(position.x - at.x, position.y - at.y, true);
}

// Starts the lockout together with the release; the character is still within reach of the corner,
// and WantsCling could otherwise grab it again at once.
void WallMovement_LedgeClimb::LetGo() {
    holding = false;
    ignoreLedgeTimer = fallTime;
}

void WallMovement_LedgeClimb::DoMove() {
    if (!character || !holding) return;
    const float dt = TimeManager::FrameTime();
    stateTimer += dt;
    Input* input = character->GetInput();
    const int horizontal = input ? input->HorizontalAxisDigital() : 0;
    const int vertical = input ? input->VerticalAxisDigital() : 0;
    switch (state) {
        case AnimationState::LEDGE_REACH:
            MoveTo(hangPosition);
            if (stateTimer >= minimumReachTime) {
                state = AnimationState::LEDGE_GRASP;
                stateTimer = 0;
            }
            break;
        case AnimationState::LEDGE_GRASP:
            state = AnimationState::LEDGE_HANG;
            stateTimer = 0;
            break;
        case AnimationState::LEDGE_HANG:
            // Tested before down and away, so down held together with the direction towards the
            // wall climbs, while down together with away drops.
            if (vertical > 0 || horizontal == ledgeDirection) {
                state = AnimationState::LEDGE_CLIMB;
                stateTimer = 0;
            } else if (vertical < 0) {
                state = AnimationState::LEDGE_FALL;  // straight down
                LetGo();
            } else if (horizontal == -ledgeDirection) {
                // Only the state changes here; the push by dismountOffset and the release follow
                // in the next call.
                state = AnimationState::LEDGE_DISMOUNT;  // pushed off the wall
                stateTimer = 0;
            }
            break;
        case AnimationState::LEDGE_CLIMB: {
            // With ClimbTime 0.4, 0.1 seconds give t 0.25, halfway up, and 0.3 seconds give t
            // 0.75, halfway across at full height.
            const float t = ClimbTime > 0 ? stateTimer / ClimbTime : 1.0f;
            // Up first, then onto the ledge.
            const Engine::Vec2 over{hangPosition.x, standPosition.y};
            if (t < 0.5f) MoveTo({hangPosition.x, Engine::Mathf::Lerp(hangPosition.y, over.y, t * 2)});
            else MoveTo({Engine::Mathf::Lerp(over.x, standPosition.x, t * 2 - 1), over.y});
            if (t >= 1) {
                // The last frame usually passes t 1, so the end position is set exactly rather
                // than left to the interpolation.
                MoveTo(standPosition);
                state = AnimationState::LEDGE_DONE;
            }
            break;
        }
        case AnimationState::LEDGE_DONE:
            // Released one call after the climb ends, so IsGrounded reports true while this
            // movement still holds. LetGo is not used, so no lockout starts.
            holding = false;  // standing on the ledge: the ground movement takes over
            break;
        case AnimationState::LEDGE_DISMOUNT:
            MoveTo({hangPosition.x - static_cast<float>(ledgeDirection) * dismountOffset.x,
                    hangPosition.y + dismountOffset.y});
            state = AnimationState::LEDGE_DISMOUNT_DONE;
            LetGo();
            break;
        default: LetGo(); break;
    }
}

// Resetting the state also stops IsGrounded from reporting a finished climb. ignoreLedgeTimer is
// left alone so that the lockout outlasts the loss of control.
void WallMovement_LedgeClimb::LosingControl() {
    holding = false;
    state = AnimationState::LEDGE_REACH;
    stateTimer = 0;
}

}  // namespace Stridekit
