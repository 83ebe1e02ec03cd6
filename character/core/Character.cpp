/*
 * Runs a character frame by frame: it chooses which movement has control, lets it move, resolves
 * the ray collisions and then settles grounded state, facing and animation. Awake builds the ray
 * list and Init gathers the components and movements, and Update relies on both. The hits of each
 * pass are stored per ray and handed to the BaseCollisions component, whose answer becomes the
 * grounded flag. Movements are addressed by index into one list; the active movement, the running
 * attack and the family defaults are such indices, with -1 for no attack or no default.
 */
#include "character/core/Character.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "character/common/TimeManager.hpp"
#include "character/core/AirMovement.hpp"
#include "character/core/AttackMovement.hpp"
#include "character/core/BaseCollisions.hpp"
#include "character/core/ClimbMovement.hpp"
#include "character/core/DamageMovement.hpp"
#include "character/core/Gravity.hpp"
#include "character/core/GroundMovement.hpp"
#include "character/core/Movement.hpp"
#include "character/core/NoAllocationRaycast.hpp"
#include "character/core/NoAllocationSmartSidecast.hpp"
#include "character/core/Platform.hpp"
#include "character/core/SpecialMovement.hpp"
#include "character/core/WallMovement.hpp"
#include "character/input/BufferedInput.hpp"
#include "character/input/DisabledInput.hpp"
#include "character/input/Input.hpp"
#include "character/input/MultiInput.hpp"
#include "character/worldkit/KitServices.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

namespace {

// Positive degrees turn counter-clockwise: (1, 0) turned by 90 gives (0, 1).
Engine::Vec2 Rotate(Engine::Vec2 v, float degrees) {
    const float r = degrees * Engine::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

// --- wake and the combined collider list ---

void Character::ReplaceColliders(std::vector<std::shared_ptr<BasicRaycast>>& list, RaycastType type, float lookAhead,
                                 bool feet, bool head) {
    // The loop below dereferences each entry, so empty slots have to go first.
    std::erase(list, nullptr);
    for (auto& old : list) {
        std::unique_ptr<BasicRaycast> smart;
        if (head) smart = std::make_unique<NoAllocationSmartHeadcast>();
        else if (feet) smart = std::make_unique<NoAllocationSmartFeetcast>();
        else smart = std::make_unique<NoAllocationSmartSidecast>();
        // Only extent, transform and length survive from the configured ray. Mask, look-ahead and
        // type come from the character, so per-ray values for those have no effect.
        smart->SetExtent(old->Extent());
        smart->SetTransform(old->GetTransform() ? old->GetTransform() : &GetTransform());
        smart->SetLength(old->Length());
        smart->SetLayerMask(layerMask);
        smart->SetLookAhead(lookAhead);
        smart->SetRaycastType(type);
        // This can destroy the former ray, so raw pointers to it must not be used afterwards;
        // Awake clears the combined list for that reason.
        old = std::move(smart);
    }
}

// Swaps the configured rays for smart ones, then rebuilds what is indexed by ray. The replacement
// has to come first, because the combined list holds raw pointers into the four ray lists.
void Character::Awake() {
    ReplaceColliders(feetColliders, RaycastType::FOOT, feetLookAhead, true, false);
    ReplaceColliders(rightColliders, RaycastType::SIDE_RIGHT, sideLookAhead, false, false);
    ReplaceColliders(leftColliders, RaycastType::SIDE_LEFT, sideLookAhead, false, false);
    // Head rays have no look-ahead of their own and share the one of the side rays.
    ReplaceColliders(headColliders, RaycastType::HEAD, sideLookAhead, false, true);
    // Colliders() rebuilds only an empty list; without this it could return pointers to the
    // replaced rays.
    colliders_.clear();
    const auto& all = Colliders();
    // Colliders() resets this array only when the count differs. With an equal count it would keep
    // pointers to hit lists owned by the old rays.
    currentCollisions_.assign(all.size(), nullptr);
    for (BasicRaycast* ray : all)
        if (auto* bound = dynamic_cast<IRaycastColliderWithIMob*>(ray)) bound->SetMob(this);
    closestColliders.assign(all.size(), -1);
}

// Builds the combined ray list on first use and returns the same list until it is cleared, so
// edits to the four source lists go unnoticed until then. The order is feet, left, right, head,
// and a ray's position here is also its index in currentCollisions_ and closestColliders.
const std::vector<BasicRaycast*>& Character::Colliders() {
    if (!colliders_.empty()) return colliders_;
    for (auto& c : feetColliders)
        if (c) colliders_.push_back(c.get());
    // Feet run from left to right by local x, so extents 0.3, -0.3, 0 become -0.3, 0, 0.3. The
    // sort happens before the other rays are appended, which keeps it to the feet, and equal x
    // values keep their configured order.
    std::stable_sort(colliders_.begin(), colliders_.end(),
                     [](const BasicRaycast* a, const BasicRaycast* b) { return a->Extent().x < b->Extent().x; });
    for (auto* list : {&leftColliders, &rightColliders, &headColliders})
        for (auto& c : *list)
            if (c) colliders_.push_back(c.get());
    // Both per-ray arrays must match the list in size, since the collision passes index them
    // without a bounds check.
    if (currentCollisions_.size() != colliders_.size()) currentCollisions_.assign(colliders_.size(), nullptr);
    if (closestColliders.size() != colliders_.size()) closestColliders.assign(colliders_.size(), -1);
    return colliders_;
}

// --- accessors ---

const char* GetDescription(CharacterRotationType type) {
    switch (type) {
        case CharacterRotationType::TRANSFORM_TO_AVERAGE:
            return "Rotate about the characters transform and rotate to the average position.";
        case CharacterRotationType::COLLIDING_TO_AVERAGE:
            return "Rotate around the middle of the colliding feet and rotate to the average position. Default.";
        case CharacterRotationType::MIDDLE_TO_AVERAGE:
            return "Rotate about the middle of the feet and rotate to the average position.";
    }
    // Reached for a value outside the enumerators, such as an integer cast to the type.
    return "No information available.";
}

Input* Character::GetInput() const { return input.Get(); }
VelocityType Character::GetVelocityType() const {
    const Movement* m = ActiveMovement();
    return m ? m->GetVelocityType() : VelocityType::RELATIVE_X_WORLD_Y;
}
Engine::Collider2D* Character::CurrentLadder() const { return currentLadder.Get(); }
Engine::Collider2D* Character::CurrentWall() const { return currentWall.Get(); }
Stridekit::Gravity* Character::GravityComponent() const { return gravity.Get(); }
BaseCollisions* Character::Collisions() const { return baseMovement.Get(); }
Platform* Character::ParentPlatform() const { return parentPlatform_.Get(); }
Platform* Character::StoodOnPlatform() const { return stoodOnPlatform_.Get(); }
void Character::SetStoodOnPlatform(Platform* platform) { stoodOnPlatform_ = platform; }
Engine::Collider2D* Character::GroundCollider() const { return groundCollider_.Get(); }
void Character::SetGroundCollider(Engine::Collider2D* collider) { groundCollider_ = collider; }

int Character::FacingDirection() const {
    const Movement* m = ActiveMovement();
    return m ? m->FacingDirection() : 0;
}

// Gives a direction even when the active movement is neutral: its own facing if nonzero, else the
// last one Update stored, else 1. The result is never 0, so callers can multiply by it.
int Character::LastFacedDirection() const {
    const Movement* m = ActiveMovement();
    if (!m) return 1;
    if (const int facing = m->FacingDirection(); facing != 0) return facing;
    return currentFacingDirection != 0 ? currentFacingDirection : 1;
}

float Character::SlopeActualRotation() const {
    const float rotation = GetTransform().Rotation();
    if (rotation > -180.0f && rotation <= 180.0f) return rotation;  // the usual case, already in range
    // Folds the angle into the range above -180 up to and including 180. For 270, fmod leaves 270
    // and the first correction gives -90; for -180 the second correction gives 180.
    float r = std::fmod(rotation, 360.0f);
    if (r > 180.0f) r -= 360.0f;
    if (r <= -180.0f) r += 360.0f;
    return r;
}

// The largest request within a frame wins. Update resets the value to -1 after working out the
// target rotation, so a request has to be repeated each frame to stay in force.
void Character::SetIgnoredSlope(float degrees) { ignoredSlope = std::max(ignoredSlope, degrees); }

// Stays true for groundedLeeway after the feet leave the ground. With a leeway of 0.1, a character
// 0.06 off the ground still counts as grounded here, while grounded_ is already false.
bool Character::Grounded() const { return grounded_ || timeSinceGrounded_ < groundedLeeway; }

float Character::DefaultGravity() const {
    const Stridekit::Gravity* g = gravity.Get();
    return g ? g->Value() : -9.8f;
}

// A movement that does not want the common gravity reports its own value instead; without an
// active movement the default holds.
float Character::Gravity() const {
    const Movement* m = ActiveMovement();
    if (!m || m->ShouldApplyGravity()) return DefaultGravity();
    return m->CurrentGravity();
}

bool Character::IsGravityFlipped() const {
    const Stridekit::Gravity* g = gravity.Get();
    return g && g->IsGravityFlipped();
}

// --- velocity and movement ---

void Character::SetVelocityX(float x) { velocity_.x = x; }

void Character::SetVelocityY(float y) {
    velocity_.y = y;
    // terminalVelocity is a lower bound on y and leaves upward speed alone: with -15, a requested
    // -20 becomes -15 and a requested 30 stays 30.
    if (velocity_.y < terminalVelocity) velocity_.y = terminalVelocity;
}

void Character::AddVelocity(float x, float y, bool velocityIsInWorldSpace) {
    Engine::Vec2 add{x, y};
    if (velocityIsInWorldSpace) add = Rotate(add, SlopeActualRotation());
    velocity_ += add;
    // The limit is checked on the sum, so repeated small additions cannot build up a fall faster
    // than terminalVelocity: -10 plus -8 with a limit of -15 ends at -15.
    if (velocity_.y < terminalVelocity) velocity_.y = terminalVelocity;
}

void Character::Translate(float x, float y, bool applyTransformsInWorldSpace) {
    Engine::Transform& t = GetTransform();
    if (applyTransformsInWorldSpace) {
        // World axes do not turn with the character, so y is mirrored here to keep its meaning
        // relative to gravity. The other branch gets its direction from the transform.
        if (IsGravityFlipped()) y = -y;
        t.Translate(Engine::Vec3(x, y, 0));
    } else {
        t.Translate(Engine::Vec3(t.TransformDirection({x, y})));
    }
}

void Character::SetParentPlatform(Platform* platform) {
    Platform* current = parentPlatform_.Get();
    if (!platform) {
        // The platform is told while parentPlatform_ still names it; the field is cleared last.
        if (current) current->UnParent(*this);
        GetTransform().DetachFromParent();
        parentPlatform_ = nullptr;
        return;
    }
    // Asking again for the current platform does nothing, so a collision pass may repeat the
    // request each frame without a second Parent call.
    if (platform == current) return;
    // Set before Parent is called, so that the platform already finds itself as this character's
    // parent.
    parentPlatform_ = platform;
    GetTransform().SetParent(&platform->GetTransform(), true);
    platform->Parent(*this);
}

// --- collision passes ---

Engine::RaycastHit2D Character::GetClosestCollision(int i) {
    // A bad index is a caller's mistake and is logged; a ray without a usable hit is normal and
    // quietly gives an empty record below.
    if (i < 0 || static_cast<size_t>(i) >= closestColliders.size()) {
        Engine::Console::Warning("Invalid collider index passed to GetClosestCollision");
        return {};
    }
    const auto index = static_cast<size_t>(i);
    const RaycastHitList* hits = index < currentCollisions_.size() ? currentCollisions_[index] : nullptr;
    const int closest = closestColliders[index];
    // The hit list belongs to the ray and is refilled by its next cast, so a stored index may
    // exceed the present size and is checked again here.
    if (!hits || closest < 0 || static_cast<size_t>(closest) >= hits->size()) return {};
    return (*hits)[static_cast<size_t>(closest)];
}

// Casts only the rays whose type is in the mask and keeps a pointer to each ray's own hit list.
// The other rays keep their results from an earlier pass.
void Character::DoBaseCollisionsForRaycastType(RaycastType type) {
    const auto& all = Colliders();
    for (size_t i = 0; i < all.size(); ++i)
        if (InMask(type, all[i]->GetRaycastType())) currentCollisions_[i] = &all[i]->GetRaycastHits();
    UpdateClosestColliders(type);
}

// Chooses for each ray in the mask the usable hit with the smallest positive fraction and stores
// its index, or -1 when there is none. Fractions 0, 0.6 and 0.4 on usable layers give index 2; of
// two equal fractions the earlier hit stays.
void Character::UpdateClosestColliders(RaycastType typeMask) {
    const auto& all = Colliders();
    for (size_t i = 0; i < all.size(); ++i) {
        const RaycastType type = all[i]->GetRaycastType();
        if (!InMask(typeMask, type)) continue;
        int best = -1;
        float bestFraction = 0;
        if (const RaycastHitList* hits = currentCollisions_[i]) {
            for (size_t h = 0; h < hits->size(); ++h) {
                const Engine::RaycastHit2D& hit = (*hits)[h];
                const Engine::Collider2D* collider = hit.Collider();
                // A fraction of 0 means the ray started inside the collider, which gives no
                // surface to measure a penetration from. The negated test also rejects a NaN
                // fraction.
                if (!collider || !(hit.fraction > 0)) continue;
                const int layer = collider->Layer();
                // Only foot rays may choose a hit on a passthrough layer, so a character can land
                // on such a platform but its head and sides do not catch on it.
                const bool usable =
                    Engine::LayerMask::Contains(layerMask, layer) ||
                    (type == RaycastType::FOOT && Engine::LayerMask::Contains(passthroughLayerMask, layer));
                if (!usable) continue;
                if (best < 0 || hit.fraction < bestFraction) {
                    best = static_cast<int>(h);
                    bestFraction = hit.fraction;
                }
            }
        }
        closestColliders[i] = best;
        // Set by a pass that only looks as well as by one that corrects. It is never cleared here;
        // Update does that before the passes.
        if (type == RaycastType::HEAD && best >= 0) wouldHitHeadThisFrame_ = true;
    }
}

// One full pass: cast, choose the closest hits, let the resolver correct the position, refresh the
// grounded state. The order is fixed, since the resolver reads the stored hits and SetGrounded
// reads the resolver. Without a resolver the correction is zero.
Engine::Vec2 Character::ApplyBaseCollisionsForRaycastType(RaycastType type) {
    DoBaseCollisionsForRaycastType(type);
    Engine::Vec2 correction;
    if (BaseCollisions* resolver = baseMovement.Get())
        correction = resolver->DoCollisions(type, geometryLayerMask, passthroughLayerMask);
    SetGrounded();
    return correction;
}

// Runs the passes in an order that depends on the motion: the side moved towards, then gravity,
// head, feet, and the remaining side last. With x = 3 that is right, head, feet, left; with x = 0
// both sides come after the feet. Each requested side is resolved once.
void Character::DoBaseCollisions(RaycastType typeMask) {
    if (typeMask == RaycastType::NONE) return;
    // The speeds are copied because a pass can change them. If resolving the right wall set
    // velocity_.x to 0, a live read would satisfy x <= 0 below and resolve the right side a second
    // time.
    const float x = velocity_.x;
    const float y = velocity_.y;
    const bool left = Stridekit::Contains(typeMask, RaycastType::SIDE_LEFT);
    const bool right = Stridekit::Contains(typeMask, RaycastType::SIDE_RIGHT);
    const bool feet = Stridekit::Contains(typeMask, RaycastType::FOOT);
    const bool head = Stridekit::Contains(typeMask, RaycastType::HEAD);
    if (left && x < 0) ApplyBaseCollisionsForRaycastType(RaycastType::SIDE_LEFT);
    if (right && x > 0) ApplyBaseCollisionsForRaycastType(RaycastType::SIDE_RIGHT);
    if (feet) {
        const Movement* m = ActiveMovement();
        Stridekit::Gravity* g = gravity.Get();
        // Gravity goes in before the head and feet casts, so those passes work with this frame's
        // vertical speed. Update applies it itself when the mask has no feet.
        if (g && (!m || m->ShouldApplyGravity())) g->ApplyGravity();
    }
    // The vertical speed from before gravity decides. A fall faster than the threshold leaves the
    // head uncorrected, unless the character is parented to a platform through its head rays.
    if (y >= fallSpeedForIgnoreHeadCollisions || (ParentPlatform() && parentRaycastType_ == RaycastType::HEAD)) {
        if (head) ApplyBaseCollisionsForRaycastType(RaycastType::HEAD);
    } else if (head) {
        // The head rays are still cast, so the stored hits and wouldHitHeadThisFrame_ stay current
        // although no position is corrected.
        DoBaseCollisionsForRaycastType(RaycastType::HEAD);
    }
    if (feet) ApplyBaseCollisionsForRaycastType(RaycastType::FOOT);
    if (x >= 0 && left) ApplyBaseCollisionsForRaycastType(RaycastType::SIDE_LEFT);
    if (x <= 0 && right) ApplyBaseCollisionsForRaycastType(RaycastType::SIDE_RIGHT);
}

void Character::SetGrounded() {
    Movement* m = ActiveMovement();
    // The resolver's answer is only current when foot rays are cast. A movement that leaves them
    // out of its mask has to answer for itself.
    const bool feetPass = !m || Stridekit::Contains(m->ShouldDoBaseCollisions(), RaycastType::FOOT);
    if (feetPass) {
        const BaseCollisions* resolver = baseMovement.Get();
        grounded_ = resolver && resolver->IsGrounded();
    } else {
        grounded_ = m->IsGrounded();
    }
}

// Kept apart from SetGrounded, which can run several times in one update; adding the frame time
// there would count it more than once.
void Character::AdvanceGroundedTimers() {
    const float t = TimeManager::FrameTime();
    if (grounded_) {
        timeSinceGrounded_ = 0;
        timeSinceGroundedOrOnLadder_ = 0;
    } else {
        timeSinceGrounded_ += t;
        // Being on a ladder holds this timer at zero while timeSinceGrounded_ goes on counting.
        timeSinceGroundedOrOnLadder_ = onLadder_ ? 0 : timeSinceGroundedOrOnLadder_ + t;
    }
    if (velocity_.y < 0) timeFalling_ += t;
    else timeFalling_ = 0;
}

// How far below the feet ground still counts. For a character grounded at the start of the frame
// and not rising, the reach grows by the slope's drop over this frame's travel, so walking
// downhill does not lose contact. With normal (0.6, 0.8) the drop is 0.75; at speed 4 and a frame
// of 0.02 the travel is 0.08, which adds 0.06.
float Character::GroundReach(const Engine::RaycastHit2D& hit) const {
    if (!groundedAtFrameStart_ || velocity_.y > 0) return groundedLookAhead;
    // With flipped gravity the character stands on surfaces whose normals point down, so the sign
    // is turned to make a walkable surface positive.
    const float up = IsGravityFlipped() ? -hit.normal.y : hit.normal.y;
    // Walls and surfaces facing away give no extra reach, and the division below never sees zero.
    if (!(up > 0)) return groundedLookAhead;
    // The ground's drop per unit across; steeper than the side rays' wall angle is not walked.
    const float drop = std::abs(hit.normal.x) / up;
    if (drop > std::tan(sideAngle * (std::numbers::pi_v<float> / 180.0f))) return groundedLookAhead;
    return groundedLookAhead + std::abs(velocity_.x) * TimeManager::FrameTime() * drop;
}

// --- extents ---

float Character::BottomOfFeet() {
    float y = GetTransform().Position().y;
    for (BasicRaycast* ray : Colliders())
        if (ray->GetRaycastType() == RaycastType::FOOT) return y + ray->Extent().y;
    return y;
}

float Character::RightExtent() {
    // Starting at 0 means the result never lies left of the transform's position, even without
    // right rays. LeftExtent mirrors this with a minimum.
    float extent = 0;
    for (BasicRaycast* ray : Colliders())
        if (ray->GetRaycastType() == RaycastType::SIDE_RIGHT) extent = std::max(extent, ray->Extent().x);
    return GetTransform().Position().x + extent;
}

float Character::LeftExtent() {
    float extent = 0;
    for (BasicRaycast* ray : Colliders())
        if (ray->GetRaycastType() == RaycastType::SIDE_LEFT) extent = std::min(extent, ray->Extent().x);
    return GetTransform().Position().x + extent;
}

}  // namespace Stridekit

namespace Stridekit {

// --- start-up ---

namespace {
// Each family has its own bit, because one movement can belong to several: damage and death
// together give 16 + 32 = 48.
enum Family : unsigned {
    kGround = 1,
    kAir = 2,
    kClimb = 4,
    kWall = 8,
    kDamage = 16,
    kDeath = 32,
    kAttack = 64,
};

// The tests are independent rather than exclusive, so all matching families are recorded. A null
// movement fails every cast and gives 0.
unsigned FamiliesOf(const Movement* m) {
    unsigned f = 0;
    if (dynamic_cast<const GroundMovement*>(m)) f |= kGround;
    if (dynamic_cast<const AirMovement*>(m)) f |= kAir;
    if (dynamic_cast<const ClimbMovement*>(m)) f |= kClimb;
    if (dynamic_cast<const WallMovement*>(m)) f |= kWall;
    if (dynamic_cast<const DamageMovement*>(m)) f |= kDamage;
    if (dynamic_cast<const DeathMovement*>(m)) f |= kDeath;
    if (dynamic_cast<const AttackMovement*>(m)) f |= kAttack;
    return f;
}
}  // namespace

// Binds the character to its components, initialises the movements and picks defaults and input. A
// missing Gravity or BaseCollisions is logged and start-up goes on; a missing default ground or
// air movement, or no usable input, disables the character and returns early.
void Character::Init() {
    Engine::SceneObject& self = Owner();
    gravity = self.GetComponent<Stridekit::Gravity>();
    if (Stridekit::Gravity* g = gravity.Get()) g->Init(*this);
    else Engine::Console::Error("A character must have a Gravity");
    baseMovement = self.GetComponent<BaseCollisions>();
    if (BaseCollisions* b = baseMovement.Get()) b->Init(*this);
    else Engine::Console::Error("A character must have a BaseCollisions");

    defaultGroundMovement = defaultAirMovement = defaultLadderMovement = defaultWallMovement = -1;
    defaultDamageMovement = defaultDeathMovement = defaultAttackMovement = -1;
    // Stands for no wall movement yet; a wall movement that requires fewer colliders replaces it,
    // and the smallest requirement remains.
    minimumWallColliders = 999;

    std::vector<Movement*> found;
    // The list is taken before any Init runs, so implementation components that family components
    // add during Init are not initialised again by the loop below.
    self.GetComponentsInChildren<Movement>(found);
    if (found.size() < 2) Engine::Console::Error("A character must have at least two Movements");

    // Families are read from the components as configured (a death selector's implementation is
    // a damage movement), and each family's default is its member with the highest index. A
    // movement whose Init gives nothing is left out of the list, so no empty slot remains.
    std::vector<std::pair<Movement*, unsigned>> slots(found.size(), {nullptr, 0u});
    // Runs from last to first. The decrement sits in the test because k is unsigned and a k >= 0
    // condition would never fail; slots keeps the original order.
    for (size_t k = found.size(); k-- > 0;) {
        const unsigned families = FamiliesOf(found[k]);
        Movement* result = found[k]->Init(*this);
        slots[k] = {result, families};
        // Asks the result of Init, not the configured component, so the created implementation
        // supplies the number of required colliders.
        if (auto* wall = dynamic_cast<WallMovement*>(result); wall && wall->RequiredColliders() < minimumWallColliders)
            minimumWallColliders = wall->RequiredColliders();
    }
    movements.clear();
    for (const auto& [m, families] : slots) {
        if (!m) continue;
        // Indices count only the movements kept. If the second of three gives nothing, the third
        // gets index 1, and the defaults below must use that number rather than its place in
        // slots.
        const int index = static_cast<int>(movements.size());
        movements.emplace_back(m);
        if (families & kGround) defaultGroundMovement = index;
        if (families & kAir) defaultAirMovement = index;
        if (families & kClimb) defaultLadderMovement = index;
        if (families & kWall) defaultWallMovement = index;
        if (families & kDamage) defaultDamageMovement = index;
        if (families & kDeath) defaultDeathMovement = index;
        if (families & kAttack) defaultAttackMovement = index;
    }
    movementKinds_.assign(movements.size(), MovementKinds{});
    // Fills the cast cache now, so that the update loop finds its entries ready and the cache need
    // not grow while references to it are in use.
    for (size_t i = 0; i < movements.size(); ++i)
        if (Movement* m = movements[i].Get()) KindsAt(i, m);
    activeMovement = 0;

    // Ground and air are the two families TransitionMovementControl falls back on, so the
    // character cannot run without them. The other defaults may stay at -1.
    if (defaultGroundMovement < 0) {
        Engine::Console::Error("Major configuration error, aborting: A character must have a default ground movement");
        SetEnabled(false);
        return;
    }
    if (defaultAirMovement < 0) {
        Engine::Console::Error("Major configuration error, aborting: A character must have a default air movement");
        SetEnabled(false);
        return;
    }

    ladderLayerNumber = Engine::LayerMask::NameToLayer(ladderLayerOrTagName);
    wallLayerNumber = Engine::LayerMask::NameToLayer(wallLayerOrTagName);
    // Remembering an existing DisabledInput spares SetInputEnabled from adding another one.
    disabledInput = self.GetComponentInChildren<DisabledInput>();

    // An assigned input is left as it is. Otherwise the world is searched, and a lone
    // DisabledInput is refused because the character could never be controlled.
    if (!input.Get()) {
        std::vector<Input*> inputs;
        GetWorld().FindObjectsOfType<Input>(inputs);
        if (inputs.size() == 1) {
            if (dynamic_cast<DisabledInput*>(inputs[0])) {
                Engine::Console::Error(
                    "Major configuration error, aborting: The character doesn't have an assigned Input and only a "
                    "DisabledInput could be found in the scene.");
                SetEnabled(false);
                return;
            }
            input = inputs[0];
        } else if (inputs.empty()) {
            Engine::Console::Error(
                "Major configuration error, aborting: The character doesn't have an assigned Input and no Inputs could "
                "be found in the scene.");
            SetEnabled(false);
            return;
        } else {
            Input* chosen = nullptr;
            for (Input* i : inputs)
                if (dynamic_cast<BufferedInput*>(i)) {
                    chosen = i;
                    break;
                }
            // Runs after the BufferedInput search and overwrites its choice, so a MultiInput wins
            // over a BufferedInput, and both win over plain inputs.
            for (Input* i : inputs)
                if (dynamic_cast<MultiInput*>(i)) {
                    chosen = i;
                    break;
                }
            if (!chosen) {
                // At least two inputs exist in this branch, so the second element is valid when
                // the first is a DisabledInput.
                chosen = dynamic_cast<DisabledInput*>(inputs[0]) ? inputs[1] : inputs[0];
                Engine::Console::Warning(
                    "The character doesn't have an assigned Input and multiple Inputs were found in the scene, using "
                    "the first.");
            }
            input = chosen;
        }
    }

    animationEventArgs = AnimationEventArgs(AnimationState::NONE, AnimationState::NONE, nullptr);
    attackEventArgs = AttackEventArgs(this, nullptr);
    damageEventArgs = ExtraDamageInfoEventArgs();

    activeMovement = defaultGroundMovement;
    // Update works out a target rotation only when calculateSlopes is on, so rotating without it
    // would follow a target that is never refreshed.
    if (!calculateSlopes) rotateToSlopes = false;
    activeAttack = -1;
    CreateNamedPropertiesDictionary();
    ignoredColliders_.clear();
}

// --- the update ---

void Character::Update() {
    TimeManager::Instance();
    if (TimeManager::Paused()) return;
    if (!ActiveMovement()) return;  // nothing to move with (a configuration fault was reported)

    // Among many characters this one's rays and components are rarely still in the cache: asked
    // for together they arrive side by side instead of one after the other as the passes reach
    // them.
    for (const BasicRaycast* ray : colliders_) __builtin_prefetch(ray);
    for (const Engine::Handle<Movement>& m : movements) __builtin_prefetch(m.Get());
    __builtin_prefetch(input.Get());
    __builtin_prefetch(baseMovement.Get());
    __builtin_prefetch(gravity.Get());

    // The passes overwrite grounded_, so the state on entry is kept for GroundReach. The ground
    // collider is remembered only if the character stood on it.
    groundedAtFrameStart_ = grounded_;
    groundColliderAtFrameStart_ = grounded_ ? groundCollider_.Get() : nullptr;
    // Held locally and published at the end of the update, so that code running in between still
    // reads the preceding frame's values from the properties.
    const Engine::Vec2 v0 = velocity_;
    const float r0 = previousRotation;
    previousRotation = SlopeTargetRotation();

    // With rotateToSlopes off, a transform left at an angle is still rotated. Under flipped
    // gravity a nonzero rotation alone does not trigger this.
    if (Movement* m = ActiveMovement();
        m && m->ShouldDoRotations() && (rotateToSlopes || (GetTransform().Rotation() != 0 && !IsGravityFlipped())))
        DoRotation();

    // Control is settled before DoMove, so a movement that takes over already moves in this frame.
    TransitionMovementControl();
    if (Movement* m = ActiveMovement()) m->DoMove();

    friction_ = -1;
    // UpdateClosestColliders only ever sets this flag, so it has to be cleared before the passes.
    wouldHitHeadThisFrame_ = false;

    const Movement* m = ActiveMovement();
    const RaycastType typeMask = m ? m->ShouldDoBaseCollisions() : RaycastType::ALL;
    DoBaseCollisions(typeMask);
    // DoBaseCollisions applies gravity only when the mask holds feet. This covers the other masks,
    // so the two places never both act in one frame.
    if (!Stridekit::Contains(typeMask, RaycastType::FOOT)) {
        m = ActiveMovement();
        if (Stridekit::Gravity* g = gravity.Get(); g && m && m->ShouldApplyGravity()) g->ApplyGravity();
    }
    if (Movement* now = ActiveMovement()) {
        GroundMovement* ground = KindsAt(static_cast<size_t>(activeMovement), now).ground;
        if (ground && ground->SupportsSlidingOnSlopes()) ground->ApplySlopeForce();
    }

    const int facing = FacingDirection();
    // A facing of 0 neither switches the colliders nor replaces the stored direction. The sequence
    // 1, 0, -1 therefore switches once, at -1, compared with the remembered 1.
    if (switchCollidersOnDirectionChange && facing != 0 && currentFacingDirection != 0 &&
        currentFacingDirection != facing)
        SwitchColliders();
    if (facing != 0) currentFacingDirection = facing;

    CheckForLadder();
    if (!currentLadder.Get()) UpdateCurrentWall();
    // Control and contacts are settled by now, so the grounded state is read a last time before
    // the timers, which must advance once per frame.
    SetGrounded();
    AdvanceGroundedTimers();
    if (calculateSlopes) {
        if (const Movement* now = ActiveMovement(); now && now->ShouldDoRotations()) CalculateTargetRotation();
    }
    // Cleared only after the target rotation was worked out. A slope ignored from
    // PostCollisionDoMove below therefore counts for the next frame.
    ignoredSlope = -1;
    if (Movement* now = ActiveMovement()) now->PostCollisionDoMove();

    // A forced state takes precedence over the movements until its time runs out. With 0.05 left
    // and frames of 0.02 it is shown for three updates (0.03, 0.01, -0.01), the last of which
    // clears it.
    if (forcedAnimationState != -1 && forcedAnimationTime > 0) {
        forcedAnimationTime -= TimeManager::FrameTime();
        SetAnimationState(static_cast<AnimationState>(forcedAnimationState));
        if (forcedAnimationTime <= 0) forcedAnimationState = -1;
    } else {
        AttackMovement* attack = ActiveAttack();
        // An attack can run while another movement has control, so it is asked first whether it
        // wants to set the animation.
        Movement* source = attack && attack->WantsToSetAnimationState() ? attack : ActiveMovement();
        if (source) {
            // Must be set before the state, since SetAnimationState passes this field on with the
            // event.
            animationPriority = source->AnimationPriority();
            SetAnimationState(source->GetAnimationState());
        }
    }

    previousVelocity_ = v0;
    previousRotationProperty_ = r0;
}

// --- movement control ---

bool Character::PlatformSkips(Platform* wallPlatform, Movement& movement) {
    Platform* parent = parentPlatform_.Get();
    if (wallPlatform && wallPlatform->SkipMovement(*this, movement)) return true;
    if (parent && parent->SkipMovement(*this, movement)) return true;
    Platform* stood = stoodOnPlatform_.Get();
    return stood && stood != parent && stood->SkipMovement(*this, movement);
}

// Passes control in a fixed order: the old movement loses it, then the new one gets the requested
// callbacks, and only then does activeMovement change. Code called from these callbacks still sees
// the old index. A movement handed control while already active is not told that it lost it.
void Character::HandOver(int index, bool gainControl, bool conditionsActivated) {
    Movement* next = MovementAt(index);
    if (Movement* old = ActiveMovement(); old && activeMovement != index) old->LosingControl();
    if (gainControl && next) next->GainControl();
    if (conditionsActivated && next) next->ConditionsActivated();
    activeMovement = index;
}

// Works in three stages: attacks, a check whether the active movement insists on staying, then the
// movements in list order. The first one that wants control gets it, so list order is priority. If
// none does, the default ground or air movement takes over.
void Character::TransitionMovementControl() {
    // Attacks first; at most one attack starts per update.
    bool attackStarted = false;
    for (size_t i = 0; i < movements.size(); ++i) {
        Movement* m = movements[i].Get();
        AttackMovement* attack = m ? KindsAt(i, m).attack : nullptr;
        if (!attack || !attack->Enabled() || !attack->CheckAdditionalConditions()) continue;
        if (PlatformSkips(nullptr, *attack)) continue;
        // While an attack is running, only a combo attack may follow it. If attacks at indices 2
        // and 4 both want to start, 2 becomes the running attack and 4 is refused because
        // attackStarted is set.
        if (activeAttack == -1) {
            if (attackStarted) continue;
        } else if (!(attack->IsComboAttacks() && !attackStarted)) {
            continue;
        }
        if (!attack->WantsAttack()) continue;
        const int index = static_cast<int>(i);
        // True means the attack takes over movement as well, which ends the transition. Otherwise
        // it runs beside the current movement, and the search for a movement below goes on.
        if (attack->Attack()) {
            if (Movement* old = ActiveMovement(); old && activeMovement != index) old->LosingControl();
            activeMovement = index;
            activeAttack = index;
            attack->ConditionsActivated();
            OnAttackStarted();
            return;
        }
        activeAttack = index;
        if (const std::string* o = attack->OverrideState()) AddAnimationOverride(*o);
        OnAttackStarted();
        attackStarted = true;
    }

    // Comes after the attack stage, so an attack can still start while the active movement refuses
    // to give up control.
    if (Movement* active = ActiveMovement(); active && active->Enabled() && active->ForceMaintainControl()) return;

    Platform* wallPlatform = nullptr;
    if (Engine::Collider2D* wall = currentWall.Get()) wallPlatform = wall->Owner().GetComponent<Platform>();
    AttackMovement* running = ActiveAttack();

    for (size_t j = 0; j < movements.size(); ++j) {
        Movement* m = movements[j].Get();
        if (!m || !m->Enabled() || !m->CheckAdditionalConditions() || PlatformSkips(wallPlatform, *m)) continue;
        const int index = static_cast<int>(j);
        const bool active = index == activeMovement;
        const MovementKinds& kinds = KindsAt(j, m);
        // A movement belonging to several families is asked in this order: special, climb, wall,
        // air, ground. The running attack can block the first three and a jump, but not air or
        // ground control.
        if (SpecialMovement* special = kinds.special;
            special && special->WantsSpecialMove() && !(running && running->BlockSpecial())) {
            // The special move is already under way and must not be started again; returning keeps
            // movements further down the list from taking control.
            if (active) return;
            special->DoSpecialMove();
            HandOver(index, false, true);
            return;
        }
        if (ClimbMovement* climb = kinds.climb;
            climb && !(running && running->BlockClimb()) && currentLadder.Get() && climb->WantsClimb()) {
            onLadder_ = true;
            if (!active) HandOver(index, true, true);
            return;
        }
        if (WallMovement* wall = kinds.wall; wall && wall->WantsCling() && !(running && running->BlockWall())) {
            if (active) return;
            // An active wall movement has returned above, so the one losing control is always a
            // different one. HandOver is not used because DoCling has to come between its steps.
            if (Movement* old = ActiveMovement()) old->LosingControl();
            wall->DoCling();
            wall->ConditionsActivated();
            activeMovement = index;
            return;
        }
        if (AirMovement* air = kinds.air) {
            if (air->WantsJump() && !(running && running->BlockJump())) {
                if (!active) {
                    if (Movement* old = ActiveMovement()) old->LosingControl();
                    air->ConditionsActivated();
                }
                // Runs even when this air movement is already active, so a further jump can start
                // in mid-air; only the hand-over is skipped then.
                air->DoJump();
                activeMovement = index;
                return;
            }
            if (air->WantsAirControl()) {
                // Taking air control without a jump calls GainControl but not ConditionsActivated;
                // the jump above does the opposite.
                if (!active) HandOver(index, true, false);
                return;
            }
        }
        if (GroundMovement* ground = kinds.ground; ground && ground->WantsGroundControl()) {
            if (!active) HandOver(index, true, true);
            return;
        }
    }

    // Uses the raw flag without the leeway, and a rising character counts as airborne. Grounded
    // with y = 5 selects the air default, with y = 0 the ground default.
    const int target = grounded_ && velocity_.y <= 0 ? defaultGroundMovement : defaultAirMovement;
    if (target == activeMovement) return;
    HandOver(target, true, false);
    if (Movement* next = ActiveMovement())
        if (const std::string* o = next->OverrideState()) AddAnimationOverride(*o);
    onLadder_ = false;
}

// --- the running attack ---

const Character::MovementKinds& Character::KindsAt(size_t index, Movement* m) const {
    if (index >= movementKinds_.size()) movementKinds_.resize(std::max(index + 1, movements.size()));
    MovementKinds& kinds = movementKinds_[index];
    const Engine::Handle<Movement> handle(m);
    if (kinds.movement == handle) return kinds;
    kinds.movement = handle;
    kinds.attack = dynamic_cast<AttackMovement*>(m);
    kinds.special = dynamic_cast<SpecialMovement*>(m);
    kinds.climb = dynamic_cast<ClimbMovement*>(m);
    kinds.wall = dynamic_cast<WallMovement*>(m);
    kinds.air = dynamic_cast<AirMovement*>(m);
    kinds.ground = dynamic_cast<GroundMovement*>(m);
    return kinds;
}

AttackMovement* Character::AttackAt(int index) const {
    Movement* m = MovementAt(index);
    return m ? KindsAt(static_cast<size_t>(index), m).attack : nullptr;
}

AttackMovement* Character::ActiveAttack() const { return AttackAt(activeAttack); }
bool Character::IsAttacking() const {
    const AttackMovement* a = ActiveAttack();
    return a && a->IsAttacking();
}
float Character::AttackNormalisedTime() const {
    const AttackMovement* a = ActiveAttack();
    // -1 sets the absence of an attack apart from an attack at time 0.
    return a ? a->ActiveAttackNormalisedTime() : -1.0f;
}
const std::string* Character::AttackName() const {
    const AttackMovement* a = ActiveAttack();
    return a ? a->ActiveAttackName() : nullptr;
}
Stridekit::AttackLocation Character::GetAttackLocation() const {
    const AttackMovement* a = ActiveAttack();
    return a ? a->ActiveAttackLocation() : Stridekit::AttackLocation::ANY;
}
bool Character::AttackHasHit() const {
    const AttackMovement* a = ActiveAttack();
    return a && a->ActiveAttackHasHit();
}

void Character::OnAttackStarted() {
    // Without handlers the arguments are not even built. One arguments object is rewritten for
    // both the start and the finish event, so its content holds only until the next of them.
    if (!AttackStarted.HasHandlers() || activeAttack == -1) return;
    const std::string* name = AttackName();
    attackEventArgs.UpdateAttackStartedArgs(name ? *name : std::string());
    AttackStarted.Raise(*this, attackEventArgs);
}

void Character::OnAttackFinished(const std::string& name) {
    if (!AttackFinished.HasHandlers() || activeAttack == -1) return;
    attackEventArgs.UpdateAttackStartedArgs(name);
    AttackFinished.Raise(*this, attackEventArgs);
}

void Character::FinishedAttack(const std::string& name) {
    // The event has to come first: OnAttackFinished does nothing once activeAttack is -1, and
    // handlers may still ask about the attack.
    OnAttackFinished(name);
    activeAttack = -1;
}

void Character::HitEnemy(IMob* enemy, DamageInfo* info) {
    if (AttackMovement* attack = AttackAt(activeMovement)) attack->HitEnemy(enemy, info);
    OnAttackCausedDamage(enemy, info);
}

// Unlike the start and finish events, this one is raised without a running attack too, with an
// empty attack name.
void Character::OnAttackCausedDamage(IMob*, DamageInfo* info) {
    if (!AttackCausedDamage.HasHandlers()) return;
    const std::string* name = AttackName();
    damageEventArgs.UpdateDamageInfoEventArgs(info, name ? *name : std::string());
    AttackCausedDamage.Raise(*this, damageEventArgs);
}

// --- animation ---

void Character::SetAnimationState(AnimationState state) {
    if (state == animationState) return;
    // Hides short gaps in ground contact. With timeForFallState at 0.1, a character 0.06 off the
    // ground keeps its former animation; the request succeeds in a later update once the time is
    // exceeded.
    if ((state == AnimationState::AIRBORNE || state == AnimationState::FALL) && timeSinceGrounded_ <= timeForFallState)
        return;
    // Raised before the field changes, because the old value is passed as the previous state. A
    // handler reading animationState still finds the old one.
    OnChangeAnimationState(state, animationState, animationPriority);
    animationState = state;
}

void Character::SetOverrideState(const std::string* overrideState) {
    // A null pointer means no override, which differs from an override with an empty name; the
    // flag keeps the two apart. Setting the same value again raises no event.
    const bool same = overrideState ? (hasOverrideState_ && overrideState_ == *overrideState) : !hasOverrideState_;
    if (same) return;
    hasOverrideState_ = overrideState != nullptr;
    if (overrideState) overrideState_ = *overrideState;
    else overrideState_.clear();
    OnChangeAnimationState();
}

void Character::AddAnimationOverride(const std::string& overrideState) { SetOverrideState(&overrideState); }

void Character::RemoveAnimationOverride(const std::string& overrideState) {
    // An empty name removes whatever is set. Any other name must match the present override, so a
    // late removal cannot clear one that has since replaced it.
    if (overrideState.empty() || (hasOverrideState_ && overrideState == overrideState_)) SetOverrideState(nullptr);
}

void Character::ForceAnimation(AnimationState state, float minimumTime) {
    forcedAnimationState = static_cast<int32_t>(state);
    forcedAnimationTime = std::max(0.0f, minimumTime);
}

void Character::OnChangeAnimationState() {
    if (!ChangeAnimationState.HasHandlers()) return;
    animationEventArgs.UpdateAnimationOverrideState(OverrideState());
    ChangeAnimationState.Raise(*this, animationEventArgs);
}

void Character::OnChangeAnimationState(AnimationState state, AnimationState previousState) {
    if (!ChangeAnimationState.HasHandlers()) return;
    animationEventArgs.UpdateAnimationEventArgs(state, previousState, OverrideState());
    ChangeAnimationState.Raise(*this, animationEventArgs);
}

void Character::OnChangeAnimationState(AnimationState state, AnimationState previousState, int priority) {
    if (!ChangeAnimationState.HasHandlers()) return;
    animationEventArgs.UpdateAnimationEventArgs(state, previousState, OverrideState(), priority);
    ChangeAnimationState.Raise(*this, animationEventArgs);
}

// --- damage, death, respawn, scene exit ---

Engine::Collider2D* Character::HurtBoxCollider() const {
    // The hurt box is found through an interface, so a cast across to Component is needed to reach
    // its scene object and the collider there.
    auto* hurtBox = dynamic_cast<Engine::Component*>(Owner().GetComponentInChildren<ICharacterHurtBox>());
    return hurtBox ? hurtBox->Owner().GetComponent<Engine::Collider2D>() : nullptr;
}

void Character::Damage(DamageInfo* info) {
    // The attack is interrupted even when there is no damage movement to take over.
    if (AttackMovement* attack = ActiveAttack()) attack->InterruptAttack();
    auto* damage = dynamic_cast<DamageMovement*>(MovementAt(defaultDamageMovement));
    if (!damage) return;
    if (activeMovement != defaultDamageMovement)
        if (Movement* old = ActiveMovement()) {
            // Set only around this call, so that the movement losing control can tell a hit from
            // an ordinary change of movement.
            handingControlToHit_ = true;
            old->LosingControl();
            handingControlToHit_ = false;
        }
    // When the damage movement already has control it is not told to lose it; the new hit simply
    // reaches it through Damage.
    activeMovement = defaultDamageMovement;
    damage->Damage(info, false);
}

void Character::Kill(DamageInfo* info) {
    if (AttackMovement* attack = ActiveAttack()) attack->InterruptAttack();
    if (auto* swim = Owner().GetComponentInChildren<ISwimMovement>()) swim->StopSwim();
    // Happens before the search for a movement, so a killed character's hurt box is off even if no
    // death movement is found. Respawn switches it on again.
    if (Engine::Collider2D* hurt = HurtBoxCollider()) hurt->SetEnabled(false);
    // Without a death movement the damage movement stands in and learns of the death through the
    // true passed to Damage below.
    const int target = defaultDeathMovement != -1 ? defaultDeathMovement : defaultDamageMovement;
    Movement* movement = MovementAt(target);
    if (!movement) {
        Engine::Console::Warning("Received kill but no death movement was found. You should add a death movement!");
        return;
    }
    if (activeMovement != target)
        if (Movement* old = ActiveMovement()) {
            handingControlToHit_ = true;
            old->LosingControl();
            handingControlToHit_ = false;
        }
    activeMovement = target;
    if (auto* damage = dynamic_cast<DamageMovement*>(movement)) damage->Damage(info, true);
}

// Puts control straight back on the default ground movement without calling LosingControl on the
// old one. Velocity, attack and hurt box are reset before the event, while the parent platform is
// released after it, so handlers still see the old parent.
void Character::Respawn() {
    activeMovement = defaultGroundMovement;
    activeAttack = -1;
    velocity_ = {};
    if (Engine::Collider2D* hurt = HurtBoxCollider()) hurt->SetEnabled(true);
    OnRespawned();
    SetParentPlatform(nullptr);
}

void Character::OnRespawned() {
    if (!Respawned.HasHandlers()) return;
    const CharacterEventArgs args(this);
    Respawned.Raise(*this, args);
}

void Character::AboutToExitScene(const std::string& newSceneName) {
    // Recorded before the event, so handlers can already read it.
    ILevelManager::PreviousLevel = GetWorld().ActiveScene().name;
    OnSceneWillExit(newSceneName);
}

void Character::OnSceneWillExit(const std::string& newSceneName) {
    if (!WillExitScene.HasHandlers()) return;
    const SceneEventArgs args(GetWorld().ActiveScene().name, newSceneName);
    WillExitScene.Raise(*this, args);
}

// --- input ---

void Character::SetInput(Input* newInput) {
    // While input is disabled, the new input is only remembered and takes effect on enabling.
    // Storing it in input directly would end the disabled state.
    if (InputEnabled()) input = newInput;
    else cachedInput = newInput;
}

bool Character::InputEnabled() const {
    Input* current = input.Get();
    // Having no input at all counts as enabled; only a DisabledInput counts as disabled.
    return !current || !dynamic_cast<DisabledInput*>(current);
}

void Character::SetInputEnabled(bool enabled) {
    // Disabling twice would otherwise store the DisabledInput itself in cachedInput and lose the
    // real input.
    if (enabled == InputEnabled()) return;
    if (!enabled) {
        // Created on the first disabling that finds none, then reused for later ones.
        if (!disabledInput.Get()) {
            auto* made = Owner().AddComponent<DisabledInput>();
            made->Init(input.Get());
            disabledInput = made;
        }
        // The current input has to be saved before the next line replaces it.
        cachedInput = input;
        input = disabledInput.Get();
    } else {
        input = cachedInput;
    }
}

// Registers the configurable fields by name. State worked out at run time, such as the default
// movement indices or the cached input, is not registered here; Init and the update set it.
void Character::Describe(Engine::TypeBuilder<Character>& t) {
    t.Field("feetLookAhead", &Character::feetLookAhead)
        .Field("sideLookAhead", &Character::sideLookAhead)
        .Field("groundedLookAhead", &Character::groundedLookAhead)
        .Field("layerMask", &Character::layerMask)
        .Field("geometryLayerMask", &Character::geometryLayerMask)
        .Field("passthroughLayerMask", &Character::passthroughLayerMask)
        .Field("fallSpeedForIgnoreHeadCollisions", &Character::fallSpeedForIgnoreHeadCollisions)
        .Field("timeForFallState", &Character::timeForFallState)
        .Field("terminalVelocity", &Character::terminalVelocity)
        .Field("calculateSlopes", &Character::calculateSlopes)
        .Field("rotateToSlopes", &Character::rotateToSlopes)
        .Field("maxSlopeRotation", &Character::maxSlopeRotation)
        .Field("rotationSpeed", &Character::rotationSpeed)
        .Field("sideAngle", &Character::sideAngle)
        .Field("groundedLeeway", &Character::groundedLeeway)
        .Field("passthroughLeeway", &Character::passthroughLeeway)
        .Field("switchCollidersOnDirectionChange", &Character::switchCollidersOnDirectionChange)
        .Field("characterRotationType", &Character::characterRotationType)
        .Field("feetColliders", &Character::feetColliders)
        .Field("leftColliders", &Character::leftColliders)
        .Field("rightColliders", &Character::rightColliders)
        .Field("headColliders", &Character::headColliders)
        .Field("detectLaddersByTag", &Character::detectLaddersByTag)
        .Field("ladderLayerOrTagName", &Character::ladderLayerOrTagName)
        .Field("input", &Character::input)
        .Field("detectAllWalls", &Character::detectAllWalls)
        .Field("detectWallsByTag", &Character::detectWallsByTag)
        .Field("wallLayerOrTagName", &Character::wallLayerOrTagName);
}

}  // namespace Stridekit
