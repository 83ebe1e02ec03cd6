#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "character/core/AnimationState.hpp"
#include "character/core/BasicRaycast.hpp"
#include "character/core/Damage.hpp"
#include "character/core/EventRecords.hpp"
#include "character/core/HandlerList.hpp"
#include "character/core/IMob.hpp"
#include "character/core/RaycastType.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Engine {
class Collider2D;
class Transform;
}  // namespace Engine

namespace Stridekit {

class BaseCollisions;
class Gravity;
class Input;
class Movement;
class Platform;

/// The pivot of a character's rotation to a slope.
enum class CharacterRotationType : int32_t {
    TRANSFORM_TO_AVERAGE = 0,
    COLLIDING_TO_AVERAGE = 1,
    MIDDLE_TO_AVERAGE = 2,
};

/// The platformer character: it keeps its own velocity, moves its own transform and finds the
/// world through short rays at its feet, sides and head. Its movements move it, its gravity
/// component accelerates it and its collision resolver pushes it out of what the rays hit.
///
/// Declared here: the configuration, the state the collision resolver, gravity and platforms
/// read and write, the velocity operations, parenting to platforms and the collision passes.
class Character : public Engine::Component, public IMob {
public:
    static constexpr float DefaultFeetLookAhead = 0.2f;
    static constexpr float DefaultSideLookAhead = 0.1f;
    static constexpr float DefaultGroundedLookAhead = 0.05f;
    static constexpr float DefaultFallSpeedForIgnoreHeadCollisions = 0.2f;
    static constexpr float DefaultTerminalVelocity = -15.0f;
    static constexpr float DefaultMaxSlopeRotation = 50.0f;
    static constexpr float DefaultRotationSpeed = 180.0f;
    static constexpr float DefaultSideAngle = 50.0f;
    static constexpr float DefaultGroundedLeeway = 0.1f;
    static constexpr float DefaultPassthroughLeeway = -0.25f;

    // --- configuration ---
    float feetLookAhead = DefaultFeetLookAhead;
    float sideLookAhead = DefaultSideLookAhead;
    float groundedLookAhead = DefaultGroundedLookAhead;
    int layerMask = 1;
    int geometryLayerMask = 1;
    int passthroughLayerMask = 0;
    float fallSpeedForIgnoreHeadCollisions = DefaultFallSpeedForIgnoreHeadCollisions;
    float timeForFallState = 0.1f;
    float terminalVelocity = DefaultTerminalVelocity;
    bool calculateSlopes = true;
    bool rotateToSlopes = false;
    float maxSlopeRotation = DefaultMaxSlopeRotation;
    float rotationSpeed = DefaultRotationSpeed;
    float sideAngle = DefaultSideAngle;
    float groundedLeeway = DefaultGroundedLeeway;
    float passthroughLeeway = DefaultPassthroughLeeway;
    bool switchCollidersOnDirectionChange = false;
    CharacterRotationType characterRotationType = CharacterRotationType::TRANSFORM_TO_AVERAGE;
    std::vector<std::unique_ptr<BasicRaycast>> feetColliders;
    std::vector<std::unique_ptr<BasicRaycast>> leftColliders;
    std::vector<std::unique_ptr<BasicRaycast>> rightColliders;
    std::vector<std::unique_ptr<BasicRaycast>> headColliders;
    bool detectLaddersByTag = false;
    std::string ladderLayerOrTagName;
    Engine::Handle<Input> input;
    bool detectAllWalls = false;
    bool detectWallsByTag = false;
    std::string wallLayerOrTagName;

    // --- events (the character is the sender) ---
    HandlerList<AnimationEventArgs> ChangeAnimationState;
    HandlerList<SceneEventArgs> WillExitScene;
    HandlerList<CharacterEventArgs> Respawned;
    HandlerList<AttackEventArgs> AttackStarted;
    HandlerList<AttackEventArgs> AttackFinished;
    HandlerList<ExtraDamageInfoEventArgs> AttackCausedDamage;

    // --- IMob ---
    AnimationState GetAnimationState() const override { return animationState; }
    int FacingDirection() const override;
    int LastFacedDirection() const override;
    Engine::Vec2 Velocity() const override { return velocity_; }
    Engine::Vec2 PreviousVelocity() const override { return previousVelocity_; }
    float SlopeTargetRotation() const override { return slope; }
    /// The transform's rotation about z, in (-180, 180].
    float SlopeActualRotation() const override;
    float PreviousRotation() const override { return previousRotation; }
    float IgnoredSlope() const override { return ignoredSlope; }
    /// Keeps the largest slope offered in the frame.
    void SetIgnoredSlope(float degrees) override;
    float MinSideAngle() const override { return sideAngle; }
    int ZLayer() const override { return zLayer_; }
    void SetZLayer(int layer) override { zLayer_ = layer; }
    /// True while grounded, or within groundedLeeway seconds of leaving the ground.
    bool Grounded() const override;
    int GroundLayer() const override { return groundLayer_; }
    /// The gravity value while the active movement applies gravity, else the movement's own.
    float Gravity() const override;
    float Friction() const override { return friction_; }
    void SetFriction(float friction) override { friction_ = friction; }
    void SetVelocityX(float x) override;
    /// Replaces y, never below the terminal velocity.
    void SetVelocityY(float y) override;
    /// In world space (y negated while gravity is flipped) or along the character's own axes.
    void Translate(float x, float y, bool applyTransformsInWorldSpace) override;
    bool IsColliderIgnored(const Engine::Collider2D* collider) const override;
    AnimationHandlers::Id AddChangeAnimationStateHandler(AnimationHandlers::Handler handler) override {
        return ChangeAnimationState.Add(std::move(handler));
    }
    bool RemoveChangeAnimationStateHandler(AnimationHandlers::Id id) override { return ChangeAnimationState.Remove(id); }

    // --- state ---
    /// Feet sorted left to right by extent, then the left, right and head rays. Built on first
    /// request and kept: indexes into it stay valid for the character's life.
    const std::vector<BasicRaycast*>& Colliders();
    /// One hit buffer per entry of Colliders(), at the same index (null before the first cast).
    const std::vector<const RaycastHitList*>& CurrentCollisions() const { return currentCollisions_; }
    Input* GetInput() const;
    void SetVelocity(Engine::Vec2 velocity) { velocity_ = velocity; }
    void SetPreviousVelocity(Engine::Vec2 velocity) { previousVelocity_ = velocity; }
    void SetGrounded(bool grounded) { grounded_ = grounded; }
    bool OnLadder() const { return onLadder_; }
    void SetOnLadder(bool onLadder) { onLadder_ = onLadder; }
    float TimeSinceGrounded() const { return timeSinceGrounded_; }
    void SetTimeSinceGrounded(float t) { timeSinceGrounded_ = t; }
    float TimeSinceGroundedOrOnLadder() const { return timeSinceGroundedOrOnLadder_; }
    void SetTimeSinceGroundedOrOnLadder(float t) { timeSinceGroundedOrOnLadder_ = t; }
    float TimeFalling() const { return timeFalling_; }
    void SetTimeFalling(float t) { timeFalling_ = t; }
    /// The gravity component's value, or -9.8 without one.
    float DefaultGravity() const;
    bool IsGravityFlipped() const;
    RaycastType ParentRaycastType() const { return parentRaycastType_; }
    void SetParentRaycastType(RaycastType type) { parentRaycastType_ = type; }
    Platform* ParentPlatform() const;
    /// Parents the character's transform to the platform's and tells the platform; none
    /// unparents (telling the old platform).
    void SetParentPlatform(Platform* platform);
    Platform* StoodOnPlatform() const;
    void SetStoodOnPlatform(Platform* platform);
    void SetGroundLayer(int layer) { groundLayer_ = layer; }
    Engine::Collider2D* GroundCollider() const;
    void SetGroundCollider(Engine::Collider2D* collider);
    int FootCount() const { return static_cast<int>(feetColliders.size()); }
    int GroundedFootCount() const { return groundedFootCount_; }
    void SetGroundedFootCount(int count) { groundedFootCount_ = count; }
    bool WouldHitHeadThisFrame() const { return wouldHitHeadThisFrame_; }
    void SetWouldHitHeadThisFrame(bool hit) { wouldHitHeadThisFrame_ = hit; }
    Movement* ActiveMovement() const;
    Stridekit::Gravity* GravityComponent() const;
    BaseCollisions* Collisions() const;

    // --- velocity and movement ---
    /// Adds to the velocity (rotated by the character's rotation when given in world space),
    /// never going below the terminal velocity.
    virtual void AddVelocity(float x, float y, bool velocityIsInWorldSpace);

    // --- collision passes ---
    /// The closest usable hit of ray i in the last cast of its type, or an empty hit.
    virtual Engine::RaycastHit2D GetClosestCollision(int i);
    /// Casts every ray of the types in the mask, then finds their closest hits.
    virtual void DoBaseCollisionsForRaycastType(RaycastType type);
    /// Casts, resolves and updates the grounded state for one ray type; returns the correction.
    virtual Engine::Vec2 ApplyBaseCollisionsForRaycastType(RaycastType type);
    /// The collision passes of one update, in the binding order, with gravity between them.
    virtual void DoBaseCollisions(RaycastType typeMask);
    virtual void UpdateClosestColliders(RaycastType typeMask);
    /// Grounded flag and grounded, ladder and falling timers, advanced by one frame time.
    virtual void SetGrounded();
    void AddIgnoredCollider(const Engine::Collider2D* collider) { ignoredColliders_.insert(collider); }
    void RemoveIgnoredCollider(const Engine::Collider2D* collider) { ignoredColliders_.erase(collider); }

    /// Bottom of the first foot ray's extent in world y.
    float BottomOfFeet();
    float RightExtent();
    float LeftExtent();

protected:
    /// Replaces the configured rays by the allocation-free smart rays bound to this character
    /// and sizes the hit lists.
    void Awake() override;

    std::vector<Engine::Handle<Movement>> movements;
    int activeMovement = -1;
    Engine::Handle<BaseCollisions> baseMovement;
    Engine::Handle<Stridekit::Gravity> gravity;
    AnimationState animationState = AnimationState::IDLE;
    float slope = 0;
    float previousRotation = 0;
    float ignoredSlope = -1;
    int currentFacingDirection = 0;
    std::vector<int> closestColliders;

private:
    void ReplaceColliders(std::vector<std::unique_ptr<BasicRaycast>>& list, RaycastType type, float lookAhead,
                          bool feet, bool head);

    std::vector<BasicRaycast*> colliders_;
    std::vector<const RaycastHitList*> currentCollisions_;
    Engine::Vec2 velocity_;
    Engine::Vec2 previousVelocity_;
    bool grounded_ = false;
    bool onLadder_ = false;
    float timeSinceGrounded_ = 0;
    float timeSinceGroundedOrOnLadder_ = 0;
    float timeFalling_ = 0;
    float friction_ = -1;
    int zLayer_ = 0;
    int groundLayer_ = -1;
    int groundedFootCount_ = 0;
    bool wouldHitHeadThisFrame_ = false;
    RaycastType parentRaycastType_ = RaycastType::NONE;
    Engine::Handle<Platform> parentPlatform_;
    Engine::Handle<Platform> stoodOnPlatform_;
    Engine::Handle<Engine::Collider2D> groundCollider_;
    std::unordered_set<const Engine::Collider2D*> ignoredColliders_;
};

}  // namespace Stridekit
