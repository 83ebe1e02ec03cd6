#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_set>
#include <variant>
#include <vector>

#include "character/common/HandlerList.hpp"
#include "character/core/AnimationState.hpp"
#include "character/core/BasicRaycast.hpp"
#include "character/core/Damage.hpp"
#include "character/core/EventRecords.hpp"
#include "character/core/IMob.hpp"
#include "character/core/Movement.hpp"
#include "character/core/RaycastType.hpp"
#include "engine/Component.hpp"
#include "engine/EnumNames.hpp"
#include "engine/Object.hpp"
#include "engine/physics/LayerMask.hpp"

namespace Engine {
template <class T> class TypeBuilder;
class Collider2D;
class Transform;
struct FieldInfo;
class TypeInfo;
}  // namespace Engine

namespace Stridekit {

class AirMovement;
class AttackMovement;
class BaseCollisions;
class ClimbMovement;
class DisabledInput;
class Gravity;
class GroundMovement;
class Input;
class Movement;
class Platform;
class SpecialMovement;
class WallMovement;
enum class AttackLocation : int32_t;

/// The pivot of a character's rotation to a slope.
PIXELRUN_ENUM(CharacterRotationType, int32_t,
    TRANSFORM_TO_AVERAGE = 0,
    COLLIDING_TO_AVERAGE = 1,
    MIDDLE_TO_AVERAGE = 2
)

/// The description the configuration shows for a rotation type.
const char* GetDescription(CharacterRotationType type);

/// A value given to a tagged property: none, a flag, an integer, a float or a text.
using TaggedValue = std::variant<std::monostate, bool, int32_t, float, std::string>;

/// The platformer character: it keeps its own velocity, moves its own transform and finds the
/// world through short rays at its feet, sides and head. Its movements move it, its gravity
/// component accelerates it and its collision resolver pushes it out of what the rays hit.
///
/// Each frame, in this order: remember the velocity, rotate to the slope, choose the controlling
/// movement, let it move, the collision passes ray kind by ray kind with gravity between them,
/// ladder, wall, grounded and slope state, let the movement finish, and publish one animation
/// state through ChangeAnimationState.
class Character : public Engine::Component, public IMob {
public:
    static void Describe(Engine::TypeBuilder<Character>& t);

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
    Engine::LayerMask layerMask = 1;
    Engine::LayerMask geometryLayerMask = 1;
    Engine::LayerMask passthroughLayerMask = 0;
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
    std::vector<std::shared_ptr<BasicRaycast>> feetColliders;
    std::vector<std::shared_ptr<BasicRaycast>> leftColliders;
    std::vector<std::shared_ptr<BasicRaycast>> rightColliders;
    std::vector<std::shared_ptr<BasicRaycast>> headColliders;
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
    /// A change raises ChangeAnimationState before it is stored; AIRBORNE and FALL are held back
    /// until timeForFallState after leaving the ground.
    virtual void SetAnimationState(AnimationState state);
    int FacingDirection() const override;
    int LastFacedDirection() const override;
    Engine::Vec2 Velocity() const override { return velocity_; }
    Engine::Vec2 PreviousVelocity() const override { return previousVelocity_; }
    float SlopeTargetRotation() const override { return slope; }
    /// The transform's rotation about z, in (-180, 180].
    float SlopeActualRotation() const override;
    /// The slope target read at the start of the previous update.
    float PreviousRotation() const override { return previousRotationProperty_; }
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
    bool IsColliderIgnored(const Engine::Collider2D* collider) const override {
        return !ignoredColliders_.empty() && ignoredColliders_.contains(collider);
    }
    AnimationHandlers::Id AddChangeAnimationStateHandler(AnimationHandlers::Handler handler) override {
        return ChangeAnimationState.Add(std::move(handler));
    }
    bool RemoveChangeAnimationStateHandler(AnimationHandlers::Id id) override {
        return ChangeAnimationState.Remove(id);
    }

    // --- state ---
    /// Feet sorted left to right by extent, then the left, right and head rays. Built on first
    /// request and kept: indexes into it stay valid for the character's life.
    const std::vector<BasicRaycast*>& Colliders();
    /// One hit buffer per entry of Colliders(), at the same index (null before the first cast).
    const std::vector<const RaycastHitList*>& CurrentCollisions() const { return currentCollisions_; }
    Input* GetInput() const;
    /// While input is disabled the new source is kept for when it is enabled again.
    virtual void SetInput(Input* input);
    /// False while the input is a DisabledInput.
    bool InputEnabled() const;
    /// Disabling swaps in a DisabledInput (made on first use) and keeps the source; enabling
    /// restores it. Setting the value it already has does nothing.
    void SetInputEnabled(bool enabled);
    void SetVelocity(Engine::Vec2 velocity) { velocity_ = velocity; }
    void SetPreviousVelocity(Engine::Vec2 velocity) { previousVelocity_ = velocity; }
    bool OnLadder() const { return onLadder_; }
    void SetOnLadder(bool onLadder) { onLadder_ = onLadder; }
    float TimeSinceGrounded() const { return timeSinceGrounded_; }
    void SetTimeSinceGrounded(float t) { timeSinceGrounded_ = t; }
    float TimeSinceGroundedOrOnLadder() const { return timeSinceGroundedOrOnLadder_; }
    void SetTimeSinceGroundedOrOnLadder(float t) { timeSinceGroundedOrOnLadder_ = t; }
    float TimeFalling() const { return timeFalling_; }
    void SetTimeFalling(float t) { timeFalling_ = t; }
    float TimeSinceSlope() const { return timeSinceSlope_; }
    void SetTimeSinceSlope(float t) { timeSinceSlope_ = t; }
    void SetPreviousRotation(float degrees) { previousRotationProperty_ = degrees; }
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
    Movement* ActiveMovement() const { return MovementAt(activeMovement); }
    Movement* DefaultGroundMovement() const { return MovementAt(defaultGroundMovement); }
    Movement* DefaultAirMovement() const { return MovementAt(defaultAirMovement); }
    /// The movement list in selection order (implementations, as their Init returned them).
    const std::vector<Engine::Handle<Movement>>& Movements() const { return movements; }
    Movement* MovementAt(int index) const {
        if (index < 0 || static_cast<size_t>(index) >= movements.size()) return nullptr;
        return movements[static_cast<size_t>(index)].Get();
    }
    Stridekit::Gravity* GravityComponent() const;
    BaseCollisions* Collisions() const;
    VelocityType GetVelocityType() const;
    Engine::Collider2D* CurrentLadder() const;
    Engine::Collider2D* CurrentWall() const;
    int CurrentWallCollider() const { return currentWallCollider; }
    int CurrentWallColliderCount() const { return currentWallColliderCount_; }
    void SetCurrentWallColliderCount(int count) { currentWallColliderCount_ = count; }
    /// The animation override, or null for none.
    const std::string* OverrideState() const { return hasOverrideState_ ? &overrideState_ : nullptr; }
    /// A different value is stored and announced through ChangeAnimationState.
    virtual void SetOverrideState(const std::string* overrideState);
    int AnimationPriority() const { return animationPriority; }

    // --- the running attack ---
    bool IsAttacking() const;
    float AttackNormalisedTime() const;
    const std::string* AttackName() const;
    Stridekit::AttackLocation GetAttackLocation() const;
    bool AttackHasHit() const;
    /// The attack movement whose attack is running, or null.
    AttackMovement* ActiveAttack() const;

    // --- animation ---
    /// Plays `state` every update for `minimumTime` seconds of frame time (nothing for 0 or less).
    virtual void ForceAnimation(AnimationState state, float minimumTime);
    virtual void AddAnimationOverride(const std::string& overrideState);
    /// Clears the override when it is `overrideState` or when `overrideState` is empty.
    virtual void RemoveAnimationOverride(const std::string& overrideState);
    virtual void OnChangeAnimationState();
    virtual void OnChangeAnimationState(AnimationState state, AnimationState previousState);
    virtual void OnChangeAnimationState(AnimationState state, AnimationState previousState, int priority);

    // --- damage, death, respawn, scene exit ---
    virtual void Damage(DamageInfo* info);
    virtual void Kill(DamageInfo* info);
    virtual void Respawn();
    virtual void AboutToExitScene(const std::string& newSceneName);
    virtual void OnSceneWillExit(const std::string& newSceneName);
    virtual void OnRespawned();

    // --- attacks (called by the attack movements) ---
    virtual void OnAttackStarted();
    virtual void OnAttackFinished(const std::string& name);
    virtual void OnAttackCausedDamage(IMob* enemy, DamageInfo* info);
    virtual void FinishedAttack(const std::string& name);
    virtual void HitEnemy(IMob* enemy, DamageInfo* info);

    // --- tagged properties: movement fields registered with a tag, changed by the tag's name ---
    virtual void SetTaggedProperty(const std::string& name, const TaggedValue& value);
    virtual void SetTaggedProperty(const std::string& name, const TaggedValue& value,
                                   const std::vector<std::type_index>& excludedTypes);
    virtual void AddToTaggedProperty(const std::string& name, float value);
    virtual void AddToTaggedProperty(const std::string& name, float value,
                                     const std::vector<std::type_index>& excludedTypes);
    virtual void MultiplyTaggedProperty(const std::string& name, float value);
    virtual void MultiplyTaggedProperty(const std::string& name, float value,
                                        const std::vector<std::type_index>& excludedTypes);
    virtual void CreateNamedPropertiesDictionary();

    // --- start-up and the steps of one update ---
    /// Finds the gravity, resolver, movements, their defaults and the input; builds the
    /// reusable event records and the tag map. A configuration fault that aborts disables the
    /// character.
    virtual void Init();
    /// Chooses the movement in control: attacks, then forced control, then the first movement in
    /// list order that wants control by its family's rules, else the default ground or air one.
    virtual void TransitionMovementControl();
    virtual void CheckForLadder();
    virtual void UpdateCurrentWall();
    virtual void DoRotation();
    virtual void CalculateTargetRotation();
    /// Mirrors every configured ray: extents x negated, left and right types swapped.
    virtual void SwitchColliders();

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
    /// The grounded flag, from the feet pass or from the movement that does without it. Run after
    /// every collision pass; the timers that measure it advance once a frame (AdvanceGroundedTimers).
    virtual void SetGrounded();
    /// The grounded, ladder and falling timers, advanced by one frame time. Once per update: the
    /// leeways measured on them are seconds, however many passes a frame takes.
    void AdvanceGroundedTimers();
    /// How far above the ground under a foot (the foot ray's hit) the foot may be and still stand
    /// on it: the grounded look-ahead, and, for a character that stood on the ground as the frame
    /// began and is not rising, also the drop of a walkable slope over the frame's horizontal
    /// travel. Running down a slope carries the feet forward faster than gravity brings them
    /// down, so without it a runner leaves the ground every frame.
    float GroundReach(const Engine::RaycastHit2D& hit) const;
    /// True while Damage or Kill takes control from the active movement (inside its
    /// LosingControl): a movement that a hit interrupts is not being left the ordinary way.
    bool HandingControlToHit() const { return handingControlToHit_; }
    /// Whether the character stood on the ground as this update began, and on which collider.
    bool GroundedAtFrameStart() const { return groundedAtFrameStart_; }
    const Engine::Collider2D* GroundColliderAtFrameStart() const { return groundColliderAtFrameStart_; }
    void SetGrounded(bool grounded) { grounded_ = grounded; }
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
    void Start() override { Init(); }
    /// One update in the binding order; nothing while the game is paused.
    void Update() override;

    std::vector<Engine::Handle<Movement>> movements;
    int activeMovement = -1;
    int activeAttack = -1;
    int defaultGroundMovement = -1;
    int defaultAirMovement = -1;
    int defaultLadderMovement = -1;
    int defaultWallMovement = -1;
    int defaultDamageMovement = -1;
    int defaultDeathMovement = -1;
    int defaultAttackMovement = -1;
    Engine::Handle<BaseCollisions> baseMovement;
    Engine::Handle<Stridekit::Gravity> gravity;
    AnimationState animationState = AnimationState::IDLE;
    int animationPriority = 0;
    int32_t forcedAnimationState = -1;
    float forcedAnimationTime = 0;
    float slope = 0;
    int rotationPoint = -1;
    float previousRotation = 0;
    float ignoredSlope = -1;
    int currentFacingDirection = 0;
    std::vector<int> closestColliders;
    Engine::Handle<Engine::Collider2D> currentLadder;
    Engine::Handle<Engine::Collider2D> currentWall;
    int currentWallCollider = -1;
    int ladderLayerNumber = -1;
    int wallLayerNumber = -1;
    int minimumWallColliders = 999;
    Engine::Handle<DisabledInput> disabledInput;
    Engine::Handle<Input> cachedInput;
    /// Tag name to the registered movement fields that carry it, in the order found.
    std::map<std::string, std::vector<const Engine::FieldInfo*>, std::less<>> namedProperties;

private:
    void ReplaceColliders(std::vector<std::shared_ptr<BasicRaycast>>& list, RaycastType type, float lookAhead,
                          bool feet, bool head);
    /// Control passes from the active movement to `index`.
    void HandOver(int index, bool gainControl, bool conditionsActivated);
    bool PlatformSkips(Platform* wallPlatform, Movement& movement);
    bool IsWallHit(const Engine::RaycastHit2D& hit) const;
    int CountWallHits(RaycastType side, Engine::Collider2D*& wall, int& wallRay);
    Engine::Collider2D* HurtBoxCollider() const;
    template <class F>
    void WalkTaggedFields(const std::string& name, const std::vector<std::type_index>* excluded, F&& fn);

    /// The families one entry of the movement list belongs to, each as a pointer of that family's
    /// type (null when it is not one), for the movement the handle names.
    struct MovementKinds {
        Engine::Handle<Movement> movement;
        AttackMovement* attack = nullptr;
        SpecialMovement* special = nullptr;
        ClimbMovement* climb = nullptr;
        WallMovement* wall = nullptr;
        AirMovement* air = nullptr;
        GroundMovement* ground = nullptr;
    };
    /// The kinds of movements[index], which must be `m` (alive). Read once per movement and kept:
    /// the choice of control asks every movement for its families each frame, and type checks
    /// there would cost more than the choice itself. An entry is read again when the list no
    /// longer holds the movement it was read for.
    const MovementKinds& KindsAt(size_t index, Movement* m) const;
    /// The movement at `index` as an attack, or null.
    AttackMovement* AttackAt(int index) const;

    AnimationEventArgs animationEventArgs;
    AttackEventArgs attackEventArgs{nullptr};
    ExtraDamageInfoEventArgs damageEventArgs;
    std::string overrideState_;
    bool hasOverrideState_ = false;
    float previousRotationProperty_ = 0;
    float timeSinceSlope_ = 0;
    int currentWallColliderCount_ = 0;

    std::vector<BasicRaycast*> colliders_;
    std::vector<const RaycastHitList*> currentCollisions_;
    Engine::Vec2 velocity_;
    Engine::Vec2 previousVelocity_;
    bool grounded_ = false;
    bool groundedAtFrameStart_ = false;
    bool handingControlToHit_ = false;
    const Engine::Collider2D* groundColliderAtFrameStart_ = nullptr;  // compared only, never used
    bool onLadder_ = false;
    // A character that has not stood on anything yet left the ground long ago: one placed in
    // the air gets no leeway to jump from it.
    static constexpr float kLongAgo = 1e6f;
    float timeSinceGrounded_ = kLongAgo;
    float timeSinceGroundedOrOnLadder_ = kLongAgo;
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
    mutable std::vector<MovementKinds> movementKinds_;
};

}  // namespace Stridekit
