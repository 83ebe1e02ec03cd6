/*
 * Runs an enemy's frame: it counts down invulnerability, resolves feet and side collisions, lets
 * the AI choose a state and then runs the movement that fits that state. Init comes before the
 * frames, as it finds the movements and the AI and builds the casts. The steps share the state,
 * the velocity, the facing and the grounded flag, so their order in DoUpdate matters. Damage takes
 * health, notifies listeners and sets DAMAGED or DEAD, which hands control to the death movement
 * and keeps the AI from choosing.
 */
#include "kit/enemies/Enemy.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "character/worldkit/KitServices.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "engine/physics/Collider2D.hpp"
#include "kit/enemies/EnemyAI.hpp"
#include "kit/enemies/EnemyHitBox.hpp"
#include "kit/enemies/EnemyHurtBox.hpp"
#include "kit/enemies/movement/EnemyMovement.hpp"
#include "kit/enemies/movement/EnemyMovement_Distributor.hpp"
#include "kit/hazards/Hazard.hpp"

namespace Stridekit {

Enemy::Enemy() = default;
Enemy::~Enemy() = default;

// --- IMob ---

int Enemy::FacingDirection() const {
    const EnemyMovement* m = movement.Get();
    return m ? m->FacingDirection() : 0;
}

// Can only raise the value; a smaller angle than the one held has no effect.
void Enemy::SetIgnoredSlope(float degrees) { ignoredSlope = std::max(ignoredSlope, degrees); }

float Enemy::Gravity() const {
    // Falls back to customGravity while no character is held.
    if (useCharacterGravity)
        if (const Character* c = characterForGravity.Get()) return c->Gravity();
    return customGravity;
}

void Enemy::SetVelocityX(float x) { velocity_.x = x; }

void Enemy::SetVelocityY(float y) {
    velocity_.y = y;
    // The limit is a lower bound, since falling is negative: with a limit of -15, a velocity of
    // -20 becomes -15. Upward speed is not limited.
    if (velocity_.y < terminalVelocity) velocity_.y = terminalVelocity;
}

void Enemy::AddVelocity(float x, float y) {
    velocity_.x += x;
    velocity_.y += y;
    if (velocity_.y < terminalVelocity) velocity_.y = terminalVelocity;
}

void Enemy::Translate(float x, float y, bool applyYTransformsInWorldSpace) {
    Engine::Transform& t = GetTransform();
    // x follows the enemy's rotation either way; the flag decides whether y does too. On a tilted
    // enemy the two forms therefore move it to different places.
    if (applyYTransformsInWorldSpace) {
        t.Translate(Engine::Vec3(0, y, 0));
        t.Translate(Engine::Vec3(t.TransformDirection({x, 0})));
    } else {
        t.Translate(Engine::Vec3(t.TransformDirection({x, y})));
    }
}

bool Enemy::IsColliderIgnored(const Engine::Collider2D* collider) const { return ignoredColliders.contains(collider); }

void Enemy::AddIgnoredCollider(const Engine::Collider2D* collider) { ignoredColliders.insert(collider); }

void Enemy::RemoveIgnoredCollider(const Engine::Collider2D* collider) { ignoredColliders.erase(collider); }

// --- raisers ---

void Enemy::OnDamaged(DamageInfo* info) {
    // The four damage events refill one args object, so its contents last only until the next of
    // them is raised. Without handlers it is left as it was.
    if (!Damaged.HasHandlers()) return;
    damageEventArgs.UpdateDamageInfoEventArgs(info);
    Damaged.Raise(*this, damageEventArgs);
}

void Enemy::OnDied(DamageInfo* info) {
    if (!Died.HasHandlers()) return;
    damageEventArgs.UpdateDamageInfoEventArgs(info);
    Died.Raise(*this, damageEventArgs);
}

void Enemy::OnCollided(DamageInfo* info) {
    if (!Collided.HasHandlers()) return;
    damageEventArgs.UpdateDamageInfoEventArgs(info);
    Collided.Raise(*this, damageEventArgs);
}

void Enemy::OnCharacterDamaged(DamageInfo* info) {
    if (!CharacterDamaged.HasHandlers()) return;
    damageEventArgs.UpdateDamageInfoEventArgs(info);
    CharacterDamaged.Raise(*this, damageEventArgs);
}

// Announces a change of override or facing while the animation state stays the same.
void Enemy::OnChangeAnimationState() {
    if (!ChangeAnimationState.HasHandlers()) return;
    animationEventArgs.UpdateAnimationOverrideState(OverrideState());
    ChangeAnimationState.Raise(*this, animationEventArgs);
}

void Enemy::OnChangeAnimationState(AnimationState state, AnimationState previousState) {
    if (!ChangeAnimationState.HasHandlers()) return;
    animationEventArgs.UpdateAnimationEventArgs(state, previousState, OverrideState());
    ChangeAnimationState.Raise(*this, animationEventArgs);
}

void Enemy::OnChangeAnimationState(AnimationState state, AnimationState previousState, int32_t priority) {
    if (!ChangeAnimationState.HasHandlers()) return;
    animationEventArgs.UpdateAnimationEventArgs(state, previousState, OverrideState(), priority);
    ChangeAnimationState.Raise(*this, animationEventArgs);
}

// --- properties ---

void Enemy::SetAnimationState(AnimationState state) {
    if (state == animationState) return;
    // Raised while animationState still holds the old value; the assignment must come second, as
    // the old state is an argument here.
    OnChangeAnimationState(state, animationState);
    animationState = state;
}

void Enemy::SetOverrideState(const std::string* overrideState) {
    // Null means no override, which differs from an empty string; hasOverride_ is what tells the
    // two apart.
    const bool same = overrideState ? (hasOverride_ && overrideState_ == *overrideState) : !hasOverride_;
    if (same) return;
    hasOverride_ = overrideState != nullptr;
    if (overrideState) overrideState_ = *overrideState;
    else overrideState_.clear();
    OnChangeAnimationState();
}

EnemyAI* Enemy::AI() const { return enemyAi.Get(); }

EnemyMovement* Enemy::MainMovement() const { return movement.Get(); }

EnemyMovement* Enemy::DeathMovement() const { return deathMovement.Get(); }

// Null while falling unless continueMovementOnFall is set, and also when the movement asked for
// does not exist. A distributor is looked through to the movement it is running.
EnemyMovement* Enemy::CurrentMovement() const {
    const EnemyState s = State();
    if (s == EnemyState::DAMAGED || s == EnemyState::DEAD) return deathMovement.Get();
    if (s == EnemyState::FALLING && !continueMovementOnFall) return nullptr;
    EnemyMovement* m = movement.Get();
    if (auto* distributor = dynamic_cast<EnemyMovement_Distributor*>(m)) return distributor->CurrentMovement();
    return m;
}

Engine::Transform* Enemy::CurrentTargetTransform() const {
    Character* target = currentTarget.Get();
    return target ? &target->GetTransform() : nullptr;
}

Character* Enemy::CurrentTarget() const { return currentTarget.Get(); }

// --- start ---

void Enemy::Init() {
    myTransform = &GetTransform();

    deathMovement = GetComponentInChildren<EnemyDeathMovement>();
    // The handle takes what Init returns, not the component that was found, so a movement may name
    // another in its place.
    if (EnemyMovement* death = deathMovement.Get()) deathMovement = death->Init(*this);

    EnemyMovement* found = GetComponent<EnemyMovement_Distributor>();
    // A distributor wins over single movements. Without one, the last movement on the object that
    // is no death movement is taken, as the loop does not stop at the first.
    if (!found) {
        std::vector<EnemyMovement*> own;
        Owner().GetComponents<EnemyMovement>(own);
        for (EnemyMovement* m : own)
            if (!dynamic_cast<EnemyDeathMovement*>(m)) found = m;
    }
    movement = found;
    if (found) movement = found->Init(*this);

    animationEventArgs = AnimationEventArgs(AnimationState::NONE, AnimationState::NONE, nullptr);
    damageEventArgs = DamageInfoEventArgs();
    currentFacingDirection = startFacingDirection;

    enemyAi = GetComponent<EnemyAI>();
    if (EnemyAI* ai = enemyAi.Get()) ai->Init(*this);

    collidersForSwitching.clear();
    if (switchCollidersOnDirectionChange) {
        std::vector<Engine::Collider2D*> colliders;
        Owner().GetComponentsInChildren<Engine::Collider2D>(colliders, true);
        for (Engine::Collider2D* c : colliders) {
            // Mirroring the enemy's own place would move the enemy itself, not its parts.
            if (&c->Owner() == &Owner()) continue;
            Engine::Handle<Engine::SceneObject> object(&c->Owner());
            // An object with several colliders is listed once; listed twice, it would be mirrored
            // twice and end up where it was.
            if (std::find(collidersForSwitching.begin(), collidersForSwitching.end(), object) ==
                collidersForSwitching.end())
                collidersForSwitching.push_back(object);
        }
    }

    auto makeFoot = [this](float x) {
        auto foot = std::make_unique<NoAllocationSmartFeetcast>();
        foot->Init();
        foot->SetMob(this);
        foot->SetRaycastType(RaycastType::FOOT);
        foot->SetExtent({x, feetHeight});
        foot->SetTransform(myTransform);
        foot->SetLayerMask(geometryLayerMask);
        foot->SetLookAhead(groundedLookAhead);
        return foot;
    };
    // The feet are built only here. If characterCanFall were switched on later,
    // ApplyFeetCollisions would find no feet and leave the enemy ungrounded, so it would fall
    // through everything.
    if (characterCanFall) {
        rightFoot = makeFoot(feetWidth);
        leftFoot = makeFoot(-feetWidth);
        if (useCharacterGravity) characterForGravity = GetWorld().FindObjectOfType<Character>();
    }
    if (detectSideCollisions) {
        auto makeSide = [this](RaycastType type, float x) {
            auto side = std::make_unique<NoAllocationSmartSidecast>();
            side->Init();
            side->SetMob(this);
            side->SetRaycastType(type);
            side->SetExtent({x, sideHeight});
            side->SetTransform(myTransform);
            side->SetLayerMask(geometryLayerMask);
            side->SetLookAhead(DefaultSideLookAhead);
            return side;
        };
        rightSide = makeSide(RaycastType::SIDE_RIGHT, sideWidth);
        leftSide = makeSide(RaycastType::SIDE_LEFT, -sideWidth);
    }
    if (enemyInteractsWithPlatforms) {
        platformCollisionArgs = PlatformCollisionArgs();
        platformCollisionArgs.Character = this;
        // Starts without a parent, because from here on the parent is the platform the enemy
        // stands on.
        GetTransform().DetachFromParent();
    }
    ignoredColliders.clear();
}

// --- frame ---

void Enemy::DoUpdate() {
    const float frameTime = TimeManager::FrameTime();
    // Set once the AI has been asked, so that the branches testing it below do not ask again in
    // the same frame.
    bool decided = false;
    // A negative timer is off. With 0.01 left and a frame of 0.02 it drops to -0.01, which ends
    // DAMAGED and stops the count. A dead enemy skips this, or it would come back to DEFAULT.
    if (invulnerableTimer >= 0 && State() != EnemyState::DEAD) {
        invulnerableTimer -= frameTime;
        if (invulnerableTimer <= 0) {
            SetState(EnemyState::DEFAULT);
            DecideOnNextMovement();
            decided = true;
        }
    }

    // Collisions run before the state is chosen, because they set the grounded flag that tells
    // falling from standing.
    if (characterCanFall) DoBaseCollisions();
    else if (detectSideCollisions) ApplySideCollisions();

    // An invulnerable enemy in the air does not become FALLING, as that would replace DAMAGED and
    // take control from the death movement.
    if (characterCanFall && !IsInvulnerable()) {
        if (!grounded) {
            SetState(EnemyState::FALLING);
            SetAnimationState(AnimationState::FALL);
            if (!decided) DecideOnNextMovement();
        } else if (State() == EnemyState::FALLING) {
            // The state is reset first because the AI may choose nothing this frame, or be absent;
            // the enemy would then stay FALLING on the ground.
            SetState(EnemyState::DEFAULT);
            DecideOnNextMovement();
        } else if (!decided) {
            DecideOnNextMovement();
        }
    } else if (!decided) {
        DecideOnNextMovement();
    }

    // Saved after collisions and gravity but before DoMove, so these are the values that this
    // frame's move starts from.
    SetPreviousVelocity(Velocity());
    SetPreviousRotation(SlopeTargetRotation());

    const EnemyState s = State();
    EnemyMovement* death = deathMovement.Get();
    EnemyMovement* main = movement.Get();
    if (s == EnemyState::DEAD && death) {
        death->DoMove();
        SetAnimationState(death->GetAnimationState());
    } else if (s == EnemyState::DAMAGED && death) {
        death->DoMove();
        SetAnimationState(death->GetAnimationState());
        if (EnemyAI* ai = enemyAi.Get()) ai->Damaged();
    } else if (main && (s != EnemyState::FALLING || continueMovementOnFall)) {
        main->DoMove();
        // The state is read again, as DoMove may have changed it. FALL is shown only when the
        // enemy is both off the ground and still FALLING.
        SetAnimationState(grounded || State() != EnemyState::FALLING ? main->GetAnimationState()
                                                                     : AnimationState::FALL);
    }

    const int facing = FacingDirection();
    // Catches turns that the movement made by itself. SwitchDirection has already updated the
    // field and mirrored the parts, so its turns pass as no change once the movement faces the
    // same way. A facing of 0 keeps the last known side.
    if (switchCollidersOnDirectionChange && facing != 0 && currentFacingDirection != 0 &&
        currentFacingDirection != facing)
        SwitchColliders();
    if (facing != 0) currentFacingDirection = facing;
}

void Enemy::DecideOnNextMovement() {
    EnemyAI* ai = enemyAi.Get();
    if (!ai) return;
    const EnemyState s = State();
    // A choice here would overwrite DAMAGED or DEAD and cut the death movement short; the next
    // test protects FALLING in the same way until the feet touch ground.
    if (s == EnemyState::DAMAGED || s == EnemyState::DEAD) return;
    if (s == EnemyState::FALLING && !grounded) return;
    // Both are asked every time: with the timer asked alone first, an interval of 0 (the
    // default) would run out every frame and the component would never get to sense anything.
    const bool timerRanOut = ai->UpdateTimer();
    const bool sensed = ai->Sense();
    if (timerRanOut || sensed) SetState(ai->Decide());
}

void Enemy::DoBaseCollisions() {
    if (detectSideCollisions) ApplySideCollisions();
    if (characterCanFall) {
        ApplyFeetCollisions();
        // Tested after the feet, so a grounded enemy gathers no falling speed.
        if (!grounded) ApplyGravity();
    }
}

void Enemy::ApplyGravity() {
    const float frameTime = TimeManager::FrameTime();
    AddVelocity(0, frameTime * Gravity());
    if (velocity_.y < terminalVelocity) velocity_.y = terminalVelocity;
    // Uses the velocity just changed: from rest, a gravity of -10 and a frame of 0.1 s give a
    // velocity of -1 and a move of -0.1.
    Translate(0, velocity_.y * frameTime, false);
}

// Returns the index of the hit with the smallest fraction above 0 and under `below`, or -1; the
// first one wins a tie. Passing the fraction of a hit already found asks for a nearer one.
int Enemy::ClosestHit(const RaycastHitList& hits, float below) {
    int best = -1;
    float bestFraction = below;
    for (size_t i = 0; i < hits.size(); ++i) {
        const Engine::RaycastHit2D& hit = hits[i];
        if (!hit.Collider() || !(hit.fraction > 0)) continue;
        if (hit.fraction < bestFraction) {
            bestFraction = hit.fraction;
            best = static_cast<int>(i);
        }
    }
    return best;
}

float Enemy::GroundAngle(Engine::Vec2 normal) {
    // x comes first so that the angle is measured from straight up: a normal of (0, 1) gives 0 and
    // (0.5, 0.866) about 30. Anything steeper than the limit counts as flat.
    const float angle = std::atan2(normal.x, normal.y) * Engine::Rad2Deg;
    return angle >= -MAX_ENEMY_SLOPE && angle <= MAX_ENEMY_SLOPE ? angle : 0.0f;
}

void Enemy::ParentTo(Platform& platform) {
    // A platform stood on from one frame to the next hears nothing new: told to let go and take
    // the enemy again each frame, a platform that switches on when left would switch on under a
    // standing enemy, and one that hurts after a while would start its count again every frame.
    if (&platform == parentPlatform.Get()) {
        // Restores the link if other code has changed the parent meanwhile, without telling the
        // platform.
        if (GetTransform().Parent() != &platform.GetTransform())
            GetTransform().SetParent(&platform.GetTransform(), true);
        return;
    }
    // The old platform hears the leave before the new one hears the stand.
    if (Platform* old = parentPlatform.Get()) old->UnParent(*this);
    // Set before the new platform is told, so that code it runs in answer finds the enemy already
    // attached.
    parentPlatform = &platform;
    GetTransform().SetParent(&platform.GetTransform(), true);
    platform.Parent(*this);
}

void Enemy::UnParentPlatform() {
    GetTransform().DetachFromParent();
    // The old platform is told while parentPlatform still names it; the field is cleared
    // afterwards.
    if (Platform* old = parentPlatform.Get()) old->UnParent(*this);
    parentPlatform = nullptr;
}

void Enemy::ApplyFeetCollisions() {
    // Both are forgotten every frame and set again only by a foot that finds ground in reach.
    SetGroundLayer(-1);
    grounded = false;
    if (!leftFoot || !rightFoot) return;
    const RaycastHitList& leftHits = leftFoot->GetRaycastHits();
    const RaycastHitList& rightHits = rightFoot->GetRaycastHits();

    bool parented = false;
    float push = 0;
    float snap = std::numeric_limits<float>::max();
    float leftAngle = 0;
    float rightAngle = 0;
    int groundedFeet = 0;

    const int left = ClosestHit(leftHits);
    if (left >= 0) {
        const Engine::RaycastHit2D& hit = leftHits[static_cast<size_t>(left)];
        // Measured from the end of the foot: negative when sunk in, positive for a gap. With a
        // length of 1 and a look-ahead of 0.25, a fraction of 0.6 gives 0.75 - 1 = -0.25 and one
        // of 0.9 gives 0.125.
        const float penetration = hit.fraction * (leftFoot->Length() + leftFoot->LookAhead()) - leftFoot->Length();
        if (enemyInteractsWithPlatforms) {
            if (Platform* platform = hit.Collider()->Owner().GetComponent<Platform>()) {
                platformCollisionArgs.RaycastCollider = leftFoot.get();
                platformCollisionArgs.Penetration = penetration;
                if (platform->Collide(platformCollisionArgs)) {
                    ParentTo(*platform);
                    parented = true;
                }
            }
        }
        // Kept at 0 or below: only sinking is pushed out, while a gap is left to the snap.
        push = std::min(penetration, 0.0f);
        if (penetration <= groundedLookAhead) {
            grounded = true;
            leftAngle = GroundAngle(hit.normal);
            SetGroundLayer(hit.Collider()->Owner().Layer());
            snap = penetration;
            groundedFeet = 1;
        }
    }

    const int right = ClosestHit(rightHits);
    if (right >= 0) {
        const Engine::RaycastHit2D& hit = rightHits[static_cast<size_t>(right)];
        const float penetration = hit.fraction * (rightFoot->Length() + rightFoot->LookAhead()) - rightFoot->Length();
        push = std::min(push, penetration);
        if (enemyInteractsWithPlatforms) {
            if (Platform* platform = hit.Collider()->Owner().GetComponent<Platform>()) {
                platformCollisionArgs.RaycastCollider = rightFoot.get();
                platformCollisionArgs.Penetration = penetration;
                // Collide stands first so that the platform hears of the right foot even when the
                // left one has already attached the enemy. Only the first platform to accept
                // becomes the parent.
                if (platform->Collide(platformCollisionArgs) && !parented) {
                    ParentTo(*platform);
                    parented = true;
                }
            }
        }
        if (penetration <= groundedLookAhead) {
            grounded = true;
            snap = std::min(snap, penetration);
            rightAngle = GroundAngle(hit.normal);
            // With both feet on the ground, the right one's layer replaces the left one's.
            SetGroundLayer(hit.Collider()->Owner().Layer());
            ++groundedFeet;
        }
    }

    // A rising enemy keeps its speed, otherwise ground still within reach would cancel a jump.
    if (grounded && velocity_.y <= 0) SetVelocityY(0);
    const EnemyState s = State();
    const EnemyMovement* main = movement.Get();
    if (push < 0) {
        // Lifts by the deeper of the two feet, so -0.25 and -0.1 lift by 0.25 and neither stays
        // sunk.
        Translate(0, -push, false);
    } else if (grounded && (!main || main->ShouldSnapToGround()) && s != EnemyState::DEAD && s != EnemyState::DAMAGED) {
        // Closes the smaller gap in world space, so the nearer foot touches and the other does not
        // sink. This holds a walking enemy to ground that drops away; a hit or dead one is left to
        // its death movement.
        Translate(0, -snap, true);
    }
    // Averages over the feet on the ground: angles of 20 and 10 give 15, while 20 with the other
    // foot in the air stays 20. In the air the last target is kept.
    if (groundedFeet > 0) SetSlopeTargetRotation((leftAngle + rightAngle) / static_cast<float>(groundedFeet));
    if (enemyInteractsWithPlatforms && !parented) {
        // Runs every frame without a platform, so a parent given by other code does not last.
        GetTransform().DetachFromParent();
        if (parentPlatform.Get()) UnParentPlatform();
    }
}

void Enemy::ApplySideCollisions() {
    if (!leftSide || !rightSide) return;
    const RaycastHitList& leftHits = leftSide->GetRaycastHits();
    const RaycastHitList& rightHits = rightSide->GetRaycastHits();
    float candidate = 0;
    int direction = 0;
    // Greater than any fraction, which ends at 1, so without a left hit every right hit can
    // qualify.
    float leftBest = 2.0f;
    // A side is tested only when the enemy faces it or moves towards it; with a facing of 0 both
    // are.
    if (currentFacingDirection <= 0 || velocity_.x < 0) {
        const int left = ClosestHit(leftHits);
        if (left >= 0) {
            leftBest = leftHits[static_cast<size_t>(left)].fraction;
            // The sign is the reverse of the feet's: positive means overlap. With a length of 1
            // and a look-ahead of 0.25, a fraction of 0.6 gives 1 - 0.75 = 0.25 inside the wall,
            // and a hit in the look-ahead gives a negative value.
            const float penetration = leftSide->Length() - leftBest * (leftSide->Length() + leftSide->LookAhead());
            if (penetration > 0) {
                candidate = penetration;
                direction = -1;
            }
        }
    }
    if (currentFacingDirection >= 0 || velocity_.x > 0) {
        const int right = ClosestHit(rightHits, leftBest);
        if (right >= 0) {
            const float fraction = rightHits[static_cast<size_t>(right)].fraction;
            const float penetration = rightSide->Length() - fraction * (rightSide->Length() + rightSide->LookAhead());
            if (penetration > candidate) {
                candidate = penetration;
                direction = 1;
            }
        }
    }
    if (candidate > 0) {
        // Moves out of the wall by the overlap: a wall on the right has direction 1, so the enemy
        // goes left.
        Translate(-static_cast<float>(direction) * candidate, 0, false);
        SwitchDirection();
        // Removes only speed into the wall. Tested after the turn, since the movement may have
        // reversed the velocity there.
        if ((direction > 0 && velocity_.x > 0) || (direction < 0 && velocity_.x < 0)) SetVelocityX(0);
    }
}

// Undoes itself when called twice, so it must be called exactly once for each change of facing.
void Enemy::SwitchColliders() {
    for (const auto& handle : collidersForSwitching) {
        Engine::SceneObject* object = handle.Get();
        if (!object) continue;
        Engine::Transform& t = object->GetTransform();
        Engine::Vec3 p = t.LocalPosition();
        p.x = -p.x;
        t.SetLocalPosition(p);
    }
}

void Enemy::SwitchDirection() {
    const EnemyState s = State();
    if (s == EnemyState::DAMAGED || s == EnemyState::DEAD) return;
    // The field, the colliders and the movement turn together; if one were left out, DoUpdate
    // would see a difference in facing and mirror the colliders again.
    currentFacingDirection = -currentFacingDirection;
    if (switchCollidersOnDirectionChange) SwitchColliders();
    if (EnemyMovement* m = movement.Get()) m->SwitchDirection();
    OnChangeAnimationState();
}

void Enemy::HitCharacter(Character* character, DamageInfo* info) {
    if (EnemyMovement* m = movement.Get()) m->HitCharacter(character, info);
    OnCharacterDamaged(info);
}

void Enemy::AttackFinished() {
    MovementComplete();
    const EnemyState s = State();
    // An attack that ends after a hit must not bring a damaged or dead enemy back to DEFAULT.
    if (s != EnemyState::DEAD && s != EnemyState::DAMAGED) SetState(EnemyState::DEFAULT);
}

template <class T> Engine::Collider2D* Enemy::FirstColliderOf() const {
    T* component = GetComponentInChildren<T>(true);
    // Looks on the object of the first such component only; further ones keep their colliders as
    // they are.
    return component ? component->template GetComponent<Engine::Collider2D>() : nullptr;
}

void Enemy::Reset() {
    SetState(EnemyState::DEFAULT);
    SetVelocityX(0);
    SetVelocityY(0);
    // Must come before the next line, which overwrites the facing that this compares.
    if (currentFacingDirection != startFacingDirection && switchCollidersOnDirectionChange) SwitchColliders();
    currentFacingDirection = startFacingDirection;
    if (Engine::Collider2D* c = FirstColliderOf<EnemyHurtBox>()) c->SetEnabled(true);
    if (Engine::Collider2D* c = FirstColliderOf<Hazard>()) c->SetEnabled(true);
}

void Enemy::Damage(DamageInfo* info) {
    if (!info) return;
    // Costs no health and does not restart the timer; listeners hear of the contact through
    // Collided instead.
    if (IsInvulnerable()) {
        OnCollided(info);
        return;
    }
    health -= info->Amount();
    if (health <= 0) {
        // The death movement and the Died handlers run before the state becomes DEAD, so they
        // still find the earlier state.
        Die(info);
        OnDied(info);
        SetState(EnemyState::DEAD);
        return;
    }
    if (EnemyMovement* death = deathMovement.Get()) death->DoDamage(info);
    OnDamaged(info);
    SetState(EnemyState::DAMAGED);
    // DoUpdate ends DAMAGED when this runs out. A negative time would never be counted down, and
    // the enemy would stay DAMAGED until something else set its state.
    invulnerableTimer = invulnerableTime;
}

// Has no upper limit and leaves the state alone, so it does not revive a dead enemy.
void Enemy::Heal(int32_t amount) { health += amount; }

void Enemy::Die(DamageInfo* info) {
    // Done first because it applies to both ways out, and one of them destroys the object.
    if (auto* persistable = GetComponent<IPersistableObject>()) persistable->SetState(false);
    EnemyMovement* death = deathMovement.Get();
    if (!death) {
        GetWorld().Destroy(&Owner());
        return;
    }
    death->DoDeath(info);
    // The object stays while the death movement plays, so its colliders are switched off one by
    // one; each of the three may be absent.
    if (Engine::Collider2D* c = FirstColliderOf<EnemyHurtBox>()) c->SetEnabled(false);
    if (Engine::Collider2D* c = FirstColliderOf<EnemyHitBox>()) c->SetEnabled(false);
    if (Engine::Collider2D* c = FirstColliderOf<Hazard>()) c->SetEnabled(false);
}

void Enemy::AddAnimationOverride(const std::string* overrideState) {
    if (!overrideState) return;
    SetOverrideState(overrideState);
    // Raised here as well, so that listeners also hear of a request for the override already in
    // place.
    OnChangeAnimationState();
}

void Enemy::RemoveAnimationOverride(const std::string* overrideState) {
    // Only the override in place can be removed: if another has replaced it meanwhile, the late
    // removal is ignored.
    if (!overrideState || !hasOverride_ || overrideState_ != *overrideState) return;
    SetOverrideState(nullptr);
    OnChangeAnimationState();
}

// When this time runs out, DoUpdate sets DEFAULT from any state but DEAD, not just from DAMAGED.
void Enemy::MakeInvulnerable(float time) { invulnerableTimer = time; }

void Enemy::MakeVulnerable() {
    // Switches the countdown off, so DoUpdate will not end the state and the next one is chosen
    // here. The AI is asked directly, without its timer or senses.
    invulnerableTimer = -1;
    EnemyAI* ai = enemyAi.Get();
    SetState(ai ? ai->Decide() : EnemyState::DEFAULT);
}

}  // namespace Stridekit
