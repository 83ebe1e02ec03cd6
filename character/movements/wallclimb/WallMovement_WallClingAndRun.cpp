/*
 * Drives a timed run up a wall, the slide that follows and a steered jump away. DoCling refills
 * the run time, and DoMove sets the vertical speed itself instead of going through ClingVertical.
 * After a jump, movingAwayFromWall keeps control here while the default air movement is steered
 * away from the wall, until the character lands or falls fast enough.
 */
#include "character/movements/wallclimb/WallMovement_WallClingAndRun.hpp"

#include "character/common/TimeManager.hpp"
#include "character/core/AirMovement.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "engine/Console.hpp"
#include "engine/Math.hpp"

namespace Stridekit {

const MovementInfo& WallMovement_WallClingAndRun::Info() {
    static const MovementInfo info("Wall Jump/Cling and Run", "Runs up walls until its momentum is used up.");
    return info;
}

Movement* WallMovement_WallClingAndRun::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    if (ReadMovementData(*this, data)) ReadMovementData<WallMovement_WallCling>(*this, data);
    return this;
}

bool WallMovement_WallClingAndRun::HoldingAwayFromWall() const {
    Input* input = character ? character->GetInput() : nullptr;
    return input && cachedWallDirection != 0 && input->HorizontalAxisDigital() == -cachedWallDirection;
}

// The base call resets the cling and jump state; a runTimeLimit of 0 then goes straight to
// sliding.
void WallMovement_WallClingAndRun::DoCling() {
    WallMovement_WallCling::DoCling();
    runTimer = runTimeLimit;
    lookAwayTimer = 0;
    movingAwayFromWall = false;
}

// Must be tested before the base check, which refuses control once jumped is set.
bool WallMovement_WallClingAndRun::ForceMaintainControl() {
    if (movingAwayFromWall) return true;
    return WallMovement_WallCling::ForceMaintainControl();
}

void WallMovement_WallClingAndRun::DoMove() {
    if (!character) return;
    const float dt = TimeManager::FrameTime();
    if (movingAwayFromWall) {
        Input* input = character->GetInput();
        if (AirMovement* air = Air())
            air->DoOverridenMove(true, true, static_cast<float>(-cachedWallDirection),
                                 input ? input->RunButton() : ButtonState::NONE);
        // With speedWhereWallJumpEnds at -1, a speed of 3 continues and -1.2 ends the move. Since
        // jumped is still set, ForceMaintainControl then returns false.
        if (character->Grounded() || character->Velocity().y <= speedWhereWallJumpEnds) movingAwayFromWall = false;
        return;
    }
    clingTimer += dt;
    if (!jumped && ignoreJumpTimer <= 0 && JumpPressed()) {
        JumpOff();
        movingAwayFromWall = true;
        character->Translate(0, character->Velocity().y * dt, true);
        return;
    }
    float vy = character->Velocity().y;
    if (HoldingAwayFromWall()) {
        // Refilled on every frame of holding away, so it starts to run out only after release.
        // runTimer is not touched in this branch, so the remaining run is kept.
        lookAwayTimer = oppositeLookTime;
        vy = Engine::Mathf::MoveTowards(vy, 0, clingDrag * dt);  // paused
    } else {
        if (lookAwayTimer > 0) lookAwayTimer -= dt;
        if (runTimer > 0) {
            runTimer -= dt;
            vy = runSpeed;
        } else {
            // Eases from running into sliding: with clingDrag 15 and dt 0.1, a speed of 2 goes to
            // 0.5, then -1, and stops at slideDownSpeed without passing it.
            vy = Engine::Mathf::MoveTowards(vy, slideDownSpeed, clingDrag * dt);
        }
    }
    character->SetVelocityY(vy);
    character->Translate(0, character->Velocity().y * dt, true);
}

void WallMovement_WallClingAndRun::LosingControl() {
    WallMovement_WallCling::LosingControl();
    movingAwayFromWall = false;
    lookAwayTimer = 0;
}

int WallMovement_WallClingAndRun::FacingDirection() const {
    if (movingAwayFromWall || lookAwayTimer > 0 || HoldingAwayFromWall()) return -cachedWallDirection;
    return cachedWallDirection;
}

// Looks at the input rather than lookAwayTimer, so the run or slide state returns on release while
// FacingDirection may still look away.
AnimationState WallMovement_WallClingAndRun::GetAnimationState() const {
    if (movingAwayFromWall || jumped) return AnimationState::WALL_JUMP;
    if (HoldingAwayFromWall()) return AnimationState::WALL_CLING;
    if (runTimer > 0) return AnimationState::WALL_RUN;
    return AnimationState::WALL_SLIDE;
}

}  // namespace Stridekit
