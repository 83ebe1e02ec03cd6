#pragma once
#include <array>
#include <cstdint>
#include "character/core/MovementParameters.hpp"
#include "engine/EnumNames.hpp"

#include "character/core/SpecialMovement.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/SceneObject.hpp"

namespace Stridekit {

class IProjectileAimer;

enum class GrapplingHookState : int32_t {
    NONE = 0,
    LAUNCHING = 1,
    CLINGING = 2,
    AUTO_RETRACTING = 3,
    SLINGSHOT = 4,
};

PIXELRUN_ENUM(GrapplingHookControlType, int32_t,
    /// The rope reels the character in by itself once the hook holds.
    AUTO_RETRACT = 0,
    /// Up reels in.
    UP_ONLY = 1,
    /// Up reels in, down lets rope out (up to the maximum distance).
    UP_AND_DOWN = 2
)

PIXELRUN_ENUM(GrapplingHookSlowDownType, int32_t,
    NONE = 0,
    /// The swing loses drag × speed per second.
    DRAG = 1
)

/// Fires a hook along the character's aimer (or forwards and up without one) with the action
/// button. Where it holds, the character swings on the rope under the movement's own gravity;
/// a tap of the action button or a jump lets go (with the launch multiplier and boost), holding
/// the action button pulls the character in fast and slings it at the anchor.
class SpecialMovement_GrapplingHook : public SpecialMovement {
public:
    /// A press of the action button held this long counts as held (a slingshot), shorter is a tap.
    static constexpr float HeldTime = 0.25f;
    /// A slingshot launches once the rope is this short.
    static constexpr float SlingshotRopeLimit = 2.5f;
    /// How fast the hook flies, units per second.
    static constexpr float HookSpeed = 40.0f;
    /// The rope is never reeled in shorter than this.
    static constexpr float MinimumRopeLength = 0.5f;

    /// Where the rope leaves the character, for a character facing right.
    Engine::Vec2 handOffset;
    float maxDistance = DefaultMaxDistance;
    GrapplingHookControlType controlType = DefaultControlType;
    float retractSpeed = DefaultRetractSpeed;
    float gravity = DefaultGravity;
    /// Shown at the hook's end; copied once when the movement starts.
    Engine::Handle<Engine::SceneObject> hookTemplate;
    /// Stretched from the hand to the hook; copied once when the movement starts.
    Engine::Handle<Engine::SceneObject> ropeTemplate;
    GrapplingHookSlowDownType slowDownType = GrapplingHookSlowDownType::NONE;
    float drag = 0;
    float slingshotRetractSpeed = 0;
    float slingshotLaunchVelocity = 0;
    bool canLaunchWhenGrounded = false;
    float launchVelocityBoost = 0;
    float launchVelocityMultiplier = 1;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(
        SpecialMovement_GrapplingHook, (HandOffset, 0, handOffset), (MaxDistance, 1, maxDistance, 5.0f),
        (ControlType, 2, controlType, GrapplingHookControlType::AUTO_RETRACT), (RetractSpeed, 3, retractSpeed, 10.0f),
        (Gravity, 4, gravity, -50.0f), (HookTemplate, 5, hookTemplate), (RopeTemplate, 6, ropeTemplate),
        (SlowDownType, 7, slowDownType), (Drag, 8, drag), (SlingshotRetractSpeed, 9, slingshotRetractSpeed),
        (SlingshotLaunchVelocity, 10, slingshotLaunchVelocity), (CanLaunchWhenGrounded, 11, canLaunchWhenGrounded),
        (LaunchVelocityBoost, 12, launchVelocityBoost), (LaunchVelocityMultiplier, 13, launchVelocityMultiplier))

    using SpecialMovement::Init;
    Movement* Init(Character& character) override;
    Movement* Init(Character& character, const MovementData& movementData) override;

    bool WantsSpecialMove() override;
    void DoSpecialMove() override;
    void DoMove() override;
    void PostCollisionDoMove() override;
    void LosingControl() override;
    bool ShouldApplyGravity() const override;
    float CurrentGravity() const override { return gravity; }
    AnimationState GetAnimationState() const override;
    int FacingDirection() const override;
    VelocityType GetVelocityType() const override;

    GrapplingHookState State() const { return state; }
    bool Swinging() const;
    Engine::Vec2 Anchor() const { return anchor; }
    float RopeLength() const { return ropeLength; }
    Engine::Vec2 HandPosition() const;
    Engine::SceneObject* Hook() const { return hook.Get(); }
    Engine::SceneObject* Rope() const { return rope.Get(); }

    /// Holds on where the hook is now (the hook projectile calls it when it hits scenery).
    void Latch();
    /// Lets go of the hook (the hook projectile calls it when it flew too far).
    void CancelGrapple() { Release(false); }

private:
    void Setup();
    void Launch();
    void Swing(float dt);
    /// Lets go of the rope; with `launch` the release multiplier and boost are applied.
    void Release(bool launch);
    void ShowRope(bool shown);
    IProjectileAimer* Aimer() const;

    GrapplingHookState state = GrapplingHookState::NONE;
    Engine::Vec2 aimDirection;
    Engine::Vec2 hookPosition;
    Engine::Vec2 hookTarget;
    Engine::Vec2 anchor;
    bool willHold = false;
    float ropeLength = 0;
    float fireHeldTimer = 0;
    bool fireReleasedSinceLatch = false;
    Engine::Handle<Engine::SceneObject> hook;
    Engine::Handle<Engine::SceneObject> rope;
    Engine::Handle<Engine::Component> aimer;
};

}  // namespace Stridekit
