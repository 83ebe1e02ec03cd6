#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "character/common/HandlerList.hpp"
#include "character/core/AnimationState.hpp"
#include "character/core/Damage.hpp"
#include "character/core/IMob.hpp"
#include "character/core/NoAllocationRaycast.hpp"
#include "engine/physics/LayerMask.hpp"
#include "character/core/NoAllocationSmartSidecast.hpp"
#include "character/core/Platform.hpp"
#include "character/worldkit/SpecialMovementHooks.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/enemies/EnemyState.hpp"

namespace Engine {
class Collider2D;
class Transform;
}  // namespace Engine

namespace Stridekit {

class Character;
class CharacterHealth;
class EnemyAI;
class EnemyMovement;

/// The kit's non-player body. It moves its own transform by short rays against 2D colliders
/// like a character, with a much smaller set of rules: health with an invulnerability timer, an
/// optional gravity with feet and side passes, and a current state. What it does in a state is
/// its movement's business, which state it is in its decision component's, and damage and death
/// are played by its death movement. Platforms, projectiles, tweeners and hit boxes see it as a
/// mob, like a character.
class Enemy : public Engine::Component, public IMob, public IEnemy {
public:
    /// Steeper ground counts as flat for the slope angle.
    static constexpr float MAX_ENEMY_SLOPE = 60.0f;
    static constexpr float DefaultSideLookAhead = 0.05f;

    // --- configuration ---
    /// The enemy dies when it reaches 0 or less.
    int32_t health = 1;
    /// Seconds of invulnerability after a hit that does not kill.
    float invulnerableTime = 0;
    /// Keep running the movement while FALLING.
    bool continueMovementOnFall = false;
    /// Mirror the child colliders' local x when the facing changes.
    bool switchCollidersOnDirectionChange = false;
    /// Facing at start and after Reset (1 right, -1 left).
    int32_t startFacingDirection = 1;
    /// Let the feet pass ride and collide with kit platforms.
    bool enemyInteractsWithPlatforms = false;
    /// Layers the feet and side rays hit.
    Engine::LayerMask geometryLayerMask;
    /// Run the feet pass and gravity.
    bool characterCanFall = false;
    /// Lowest vertical velocity, units per second.
    float terminalVelocity = -15;
    /// Fall with the scene character's gravity instead of customGravity.
    bool useCharacterGravity = false;
    /// Units per second squared.
    float customGravity = -15;
    /// y of both feet rays' extent.
    float feetHeight = 0;
    /// Extra length below the feet within which the enemy counts as grounded; also the feet
    /// rays' look-ahead.
    float groundedLookAhead = 0;
    /// x of the feet rays' extent (right foot +, left foot -).
    float feetWidth = 0;
    bool detectSideCollisions = false;
    float sideHeight = 0;
    float sideWidth = 0;
    /// Stored only: a side hit always turns the enemy.
    bool switchDirectionOnSideHit = false;

    // --- events (the enemy is the sender) ---
    HandlerList<AnimationEventArgs> ChangeAnimationState;
    HandlerList<DamageInfoEventArgs> Damaged;
    HandlerList<DamageInfoEventArgs> Died;
    /// A hit that the enemy's invulnerability stopped.
    HandlerList<DamageInfoEventArgs> Collided;
    /// The enemy has hurt a character.
    HandlerList<DamageInfoEventArgs> CharacterDamaged;

    Enemy();
    ~Enemy() override;

    // --- IMob ---
    AnimationState GetAnimationState() const override { return animationState; }
    /// The movement's facing; 0 without a movement.
    int FacingDirection() const override;
    /// The last facing that was not 0 (1 before any).
    int LastFacedDirection() const override { return currentFacingDirection == 0 ? 1 : currentFacingDirection; }
    Engine::Vec2 Velocity() const override { return velocity_; }
    Engine::Vec2 PreviousVelocity() const override { return previousVelocity_; }
    float SlopeTargetRotation() const override { return slopeTargetRotation_; }
    float SlopeActualRotation() const override { return 0; }
    float PreviousRotation() const override { return previousRotation_; }
    float IgnoredSlope() const override { return ignoredSlope; }
    /// Keeps the larger value.
    void SetIgnoredSlope(float degrees) override;
    float MinSideAngle() const override { return MAX_ENEMY_SLOPE; }
    int ZLayer() const override { return zLayer_; }
    void SetZLayer(int layer) override { zLayer_ = layer; }
    /// Standing on ground in the last feet pass (no leeway).
    bool Grounded() const override { return grounded; }
    int GroundLayer() const override { return groundLayer_; }
    void SetGroundLayer(int layer) { groundLayer_ = layer; }
    /// The scene character's gravity when asked for and found at start, else customGravity.
    float Gravity() const override;
    float Friction() const override { return friction_; }
    void SetFriction(float friction) override { friction_ = friction; }
    /// Replaces x, keeps y.
    void SetVelocityX(float x) override;
    /// Replaces y, never below the terminal velocity.
    void SetVelocityY(float y) override;
    /// With the flag: y in world space, then x in the enemy's own space; else both in its own.
    void Translate(float x, float y, bool applyYTransformsInWorldSpace) override;
    bool IsColliderIgnored(const Engine::Collider2D* collider) const override;
    AnimationHandlers::Id AddChangeAnimationStateHandler(AnimationHandlers::Handler handler) override {
        return ChangeAnimationState.Add(std::move(handler));
    }
    bool RemoveChangeAnimationStateHandler(AnimationHandlers::Id id) override {
        return ChangeAnimationState.Remove(id);
    }

    // --- IEnemy ---
    bool IsHiding() const override { return state_ == EnemyState::HIDING; }

    // --- raisers ---
    virtual void OnDamaged(DamageInfo* info);
    virtual void OnDied(DamageInfo* info);
    virtual void OnCollided(DamageInfo* info);
    /// Refreshes the override state and raises ChangeAnimationState.
    virtual void OnChangeAnimationState();
    virtual void OnChangeAnimationState(AnimationState state, AnimationState previousState);
    virtual void OnChangeAnimationState(AnimationState state, AnimationState previousState, int32_t priority);
    virtual void OnCharacterDamaged(DamageInfo* info);

    // --- properties ---
    /// A change raises ChangeAnimationState, then is stored.
    virtual void SetAnimationState(AnimationState state);
    /// The animation override name, or none.
    virtual const std::string* OverrideState() const { return hasOverride_ ? &overrideState_ : nullptr; }
    /// A change is stored, then raised.
    virtual void SetOverrideState(const std::string* overrideState);
    virtual void SetVelocity(Engine::Vec2 velocity) { velocity_ = velocity; }
    virtual void SetPreviousVelocity(Engine::Vec2 velocity) { previousVelocity_ = velocity; }
    /// No health left, or the invulnerability timer is running.
    virtual bool IsInvulnerable() const { return health <= 0 || invulnerableTimer > 0; }
    virtual EnemyState State() const { return state_; }
    virtual void SetState(EnemyState state) { state_ = state; }
    virtual void SetSlopeTargetRotation(float degrees) { slopeTargetRotation_ = degrees; }
    virtual void SetPreviousRotation(float degrees) { previousRotation_ = degrees; }
    virtual EnemyAI* AI() const;
    /// What acts now: the death movement while DAMAGED or DEAD; none while FALLING unless the
    /// movement goes on; otherwise the movement, or the distributor's current one.
    virtual EnemyMovement* CurrentMovement() const;
    /// The movement the enemy found (a distributor, when it has one).
    EnemyMovement* MainMovement() const;
    EnemyMovement* DeathMovement() const;
    virtual Engine::Transform* CurrentTargetTransform() const;
    /// The character a sequence-driven enemy goes after; none for others.
    virtual Character* CurrentTarget() const;
    float InvulnerableTimer() const { return invulnerableTimer; }
    int CurrentFacingDirection() const { return currentFacingDirection; }
    Platform* ParentPlatform() const { return parentPlatform.Get(); }

    // --- behaviour ---
    /// Finds the movements and decision component and makes the rays (on the first frame).
    virtual void Init();
    /// One frame of the enemy (every frame while enabled).
    virtual void DoUpdate();
    /// Negates the local x of every collider transform that was gathered for switching.
    virtual void SwitchColliders();
    /// The side pass, then the feet pass and gravity, as configured.
    virtual void DoBaseCollisions();
    /// Asks the decision component for a state when its timer runs out or it senses something.
    virtual void DecideOnNextMovement();
    /// Turns round (not while DAMAGED or DEAD).
    virtual void SwitchDirection();
    /// The enemy has hurt a character: tells the movement, then raises CharacterDamaged.
    virtual void HitCharacter(Character* character, DamageInfo* info);
    /// A movement's attack has ended.
    virtual void AttackFinished();
    /// A finite movement has ended; nothing here.
    virtual void MovementComplete() {}
    /// Back to DEFAULT, still, facing the start direction, its hurt box and hazard switched on
    /// again. Health is not restored.
    virtual void Reset();
    virtual void Damage(DamageInfo* info);
    /// Adds to health, without a maximum.
    virtual void Heal(int32_t amount);
    virtual void Die(DamageInfo* info);
    virtual void AddVelocity(float x, float y);
    /// Shows the override (ignored for none).
    virtual void AddAnimationOverride(const std::string* overrideState);
    /// Clears the override when it is that one.
    virtual void RemoveAnimationOverride(const std::string* overrideState);
    void AddAnimationOverride(const std::string& overrideState) { AddAnimationOverride(&overrideState); }
    void RemoveAnimationOverride(const std::string& overrideState) { RemoveAnimationOverride(&overrideState); }
    virtual void ApplyGravity();
    virtual void MakeInvulnerable(float time);
    /// Stops the timer and takes a new state from the decision component (DEFAULT without one).
    virtual void MakeVulnerable();
    virtual void ApplyFeetCollisions();
    virtual void ApplySideCollisions();
    virtual void AddIgnoredCollider(const Engine::Collider2D* collider);
    virtual void RemoveIgnoredCollider(const Engine::Collider2D* collider);

    static void Describe(Engine::TypeBuilder<Enemy>& t) {
        t.Field("health", &Enemy::health)
            .Field("invulnerableTime", &Enemy::invulnerableTime)
            .Field("continueMovementOnFall", &Enemy::continueMovementOnFall)
            .Field("switchCollidersOnDirectionChange", &Enemy::switchCollidersOnDirectionChange)
            .Field("startFacingDirection", &Enemy::startFacingDirection)
            .Field("enemyInteractsWithPlatforms", &Enemy::enemyInteractsWithPlatforms)
            .Field("geometryLayerMask", &Enemy::geometryLayerMask)
            .Field("characterCanFall", &Enemy::characterCanFall)
            .Field("terminalVelocity", &Enemy::terminalVelocity)
            .Field("useCharacterGravity", &Enemy::useCharacterGravity)
            .Field("customGravity", &Enemy::customGravity)
            .Field("feetHeight", &Enemy::feetHeight)
            .Field("groundedLookAhead", &Enemy::groundedLookAhead)
            .Field("feetWidth", &Enemy::feetWidth)
            .Field("detectSideCollisions", &Enemy::detectSideCollisions)
            .Field("sideHeight", &Enemy::sideHeight)
            .Field("sideWidth", &Enemy::sideWidth)
            .Field("switchDirectionOnSideHit", &Enemy::switchDirectionOnSideHit);
    }

protected:
    void Start() override { Init(); }
    void Update() override { DoUpdate(); }

    /// The closest usable hit of a ray's buffer (a collider, a fraction above 0; the first of
    /// equal ones), or -1.
    static int ClosestHit(const RaycastHitList& hits, float below = 2.0f);
    /// The ground angle of a hit's normal in degrees, 0 when steeper than MAX_ENEMY_SLOPE.
    static float GroundAngle(Engine::Vec2 normal);
    /// Makes the platform the parent platform and the enemy's transform its child: the old
    /// parent platform, if any, is told `UnParent` first, then the new one `Parent`. The parent
    /// platform itself is kept as it is and told nothing.
    void ParentTo(Platform& platform);
    /// Detaches from the parent platform, if any, and tells it `UnParent`.
    void UnParentPlatform();
    /// The 2D collider of the first component of type T in the enemy's hierarchy, or none.
    template <class T> Engine::Collider2D* FirstColliderOf() const;

    Engine::Transform* myTransform = nullptr;
    Engine::Handle<EnemyMovement> movement;
    Engine::Handle<EnemyMovement> deathMovement;
    AnimationState animationState = AnimationState::IDLE;
    AnimationEventArgs animationEventArgs;
    /// True from construction; nothing reads it.
    bool Active = true;
    /// Counts down while 0 or more; -1 when not counting.
    float invulnerableTimer = -1;
    DamageInfoEventArgs damageEventArgs;
    Engine::Handle<EnemyAI> enemyAi;
    int currentFacingDirection = 0;
    std::vector<Engine::Handle<Engine::SceneObject>> collidersForSwitching;
    std::unique_ptr<NoAllocationSmartFeetcast> rightFoot;
    std::unique_ptr<NoAllocationSmartFeetcast> leftFoot;
    std::unique_ptr<NoAllocationSmartSidecast> rightSide;
    std::unique_ptr<NoAllocationSmartSidecast> leftSide;
    Engine::Handle<Character> characterForGravity;
    bool grounded = false;
    float ignoredSlope = 0;
    PlatformCollisionArgs platformCollisionArgs;
    Engine::Handle<Platform> parentPlatform;
    /// Set only by a sequence-driven enemy.
    Engine::Handle<Character> currentTarget;
    std::unordered_set<const Engine::Collider2D*> ignoredColliders;

private:
    Engine::Vec2 velocity_;
    Engine::Vec2 previousVelocity_;
    EnemyState state_ = EnemyState::DEFAULT;
    float slopeTargetRotation_ = 0;
    float previousRotation_ = 0;
    int zLayer_ = 0;
    int groundLayer_ = -1;
    float friction_ = 0;
    std::string overrideState_;
    bool hasOverride_ = false;
};

}  // namespace Stridekit
