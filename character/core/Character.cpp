#include "character/core/Character.hpp"

#include <algorithm>
#include <cmath>

#include "character/core/BaseCollisions.hpp"
#include "character/core/Gravity.hpp"
#include "character/core/NoAllocationRaycast.hpp"
#include "character/core/NoAllocationSmartSidecast.hpp"
#include "character/core/Platform.hpp"
#include "character/core/TimeManager.hpp"
#include "character/input/Input.hpp"
#include "character/movements/Movement.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/LayerMask.hpp"

namespace Stridekit {

namespace {

bool InMask(RaycastType mask, RaycastType type) { return RaycastTypeExtensions::InMask(mask, type); }

Engine::Vec2 Rotate(Engine::Vec2 v, float degrees) {
    const float r = degrees * Engine::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

// --- wake and the combined collider list ---

void Character::ReplaceColliders(std::vector<std::unique_ptr<BasicRaycast>>& list, RaycastType type, float lookAhead,
                                 bool feet, bool head) {
    std::erase(list, nullptr);
    for (auto& old : list) {
        std::unique_ptr<BasicRaycast> smart;
        if (head) smart = std::make_unique<NoAllocationSmartHeadcast>();
        else if (feet) smart = std::make_unique<NoAllocationSmartFeetcast>();
        else smart = std::make_unique<NoAllocationSmartSidecast>();
        smart->SetExtent(old->Extent());
        smart->SetTransform(old->GetTransform() ? old->GetTransform() : &GetTransform());
        smart->SetLength(old->Length());
        smart->SetLayerMask(layerMask);
        smart->SetLookAhead(lookAhead);
        smart->SetRaycastType(type);
        old = std::move(smart);
    }
}

void Character::Awake() {
    ReplaceColliders(feetColliders, RaycastType::FOOT, feetLookAhead, true, false);
    ReplaceColliders(rightColliders, RaycastType::SIDE_RIGHT, sideLookAhead, false, false);
    ReplaceColliders(leftColliders, RaycastType::SIDE_LEFT, sideLookAhead, false, false);
    ReplaceColliders(headColliders, RaycastType::HEAD, sideLookAhead, false, true);
    colliders_.clear();
    const auto& all = Colliders();
    currentCollisions_.assign(all.size(), nullptr);
    for (BasicRaycast* ray : all)
        if (auto* bound = dynamic_cast<IRaycastColliderWithIMob*>(ray)) bound->SetMob(this);
    closestColliders.assign(all.size(), -1);
}

const std::vector<BasicRaycast*>& Character::Colliders() {
    if (!colliders_.empty()) return colliders_;
    for (auto& c : feetColliders)
        if (c) colliders_.push_back(c.get());
    std::stable_sort(colliders_.begin(), colliders_.end(),
                     [](const BasicRaycast* a, const BasicRaycast* b) { return a->Extent().x < b->Extent().x; });
    for (auto* list : {&leftColliders, &rightColliders, &headColliders})
        for (auto& c : *list)
            if (c) colliders_.push_back(c.get());
    if (currentCollisions_.size() != colliders_.size()) currentCollisions_.assign(colliders_.size(), nullptr);
    if (closestColliders.size() != colliders_.size()) closestColliders.assign(colliders_.size(), -1);
    return colliders_;
}

// --- accessors ---

Input* Character::GetInput() const { return input.Get(); }
Movement* Character::ActiveMovement() const {
    if (activeMovement < 0 || static_cast<size_t>(activeMovement) >= movements.size()) return nullptr;
    return movements[static_cast<size_t>(activeMovement)].Get();
}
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

int Character::LastFacedDirection() const {
    const Movement* m = ActiveMovement();
    if (!m) return 1;
    if (const int facing = m->FacingDirection(); facing != 0) return facing;
    return currentFacingDirection != 0 ? currentFacingDirection : 1;
}

float Character::SlopeActualRotation() const {
    float r = std::fmod(GetTransform().Rotation(), 360.0f);
    if (r > 180.0f) r -= 360.0f;
    if (r <= -180.0f) r += 360.0f;
    return r;
}

void Character::SetIgnoredSlope(float degrees) { ignoredSlope = std::max(ignoredSlope, degrees); }

bool Character::Grounded() const { return grounded_ || timeSinceGrounded_ < groundedLeeway; }

float Character::DefaultGravity() const {
    const Stridekit::Gravity* g = gravity.Get();
    return g ? g->Value() : -9.8f;
}

float Character::Gravity() const {
    const Movement* m = ActiveMovement();
    if (!m || m->ShouldApplyGravity()) return DefaultGravity();
    return m->CurrentGravity();
}

bool Character::IsGravityFlipped() const {
    const Stridekit::Gravity* g = gravity.Get();
    return g && g->IsGravityFlipped();
}

bool Character::IsColliderIgnored(const Engine::Collider2D* collider) const {
    return ignoredColliders_.find(collider) != ignoredColliders_.end();
}

// --- velocity and movement ---

void Character::SetVelocityX(float x) { velocity_.x = x; }

void Character::SetVelocityY(float y) {
    velocity_.y = y;
    if (velocity_.y < terminalVelocity) velocity_.y = terminalVelocity;
}

void Character::AddVelocity(float x, float y, bool velocityIsInWorldSpace) {
    Engine::Vec2 add{x, y};
    if (velocityIsInWorldSpace) add = Rotate(add, SlopeActualRotation());
    velocity_ += add;
    if (velocity_.y < terminalVelocity) velocity_.y = terminalVelocity;
}

void Character::Translate(float x, float y, bool applyTransformsInWorldSpace) {
    Engine::Transform& t = GetTransform();
    if (applyTransformsInWorldSpace) {
        if (IsGravityFlipped()) y = -y;
        t.Translate(Engine::Vec3(x, y, 0));
    } else {
        t.Translate(Engine::Vec3(t.TransformDirection({x, y})));
    }
}

void Character::SetParentPlatform(Platform* platform) {
    Platform* current = parentPlatform_.Get();
    if (!platform) {
        if (current) current->UnParent(*this);
        GetTransform().DetachFromParent();
        parentPlatform_ = nullptr;
        return;
    }
    if (platform == current) return;
    parentPlatform_ = platform;
    GetTransform().SetParent(&platform->GetTransform(), true);
    platform->Parent(*this);
}

// --- collision passes ---

Engine::RaycastHit2D Character::GetClosestCollision(int i) {
    if (i < 0 || static_cast<size_t>(i) >= closestColliders.size()) {
        Engine::Console::Warning("Invalid collider index passed to GetClosestCollision");
        return {};
    }
    const auto index = static_cast<size_t>(i);
    const RaycastHitList* hits = index < currentCollisions_.size() ? currentCollisions_[index] : nullptr;
    const int closest = closestColliders[index];
    if (!hits || closest < 0 || static_cast<size_t>(closest) >= hits->size()) return {};
    return (*hits)[static_cast<size_t>(closest)];
}

void Character::DoBaseCollisionsForRaycastType(RaycastType type) {
    const auto& all = Colliders();
    for (size_t i = 0; i < all.size(); ++i)
        if (InMask(type, all[i]->GetRaycastType())) currentCollisions_[i] = &all[i]->GetRaycastHits();
    UpdateClosestColliders(type);
}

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
                if (!collider || !(hit.fraction > 0)) continue;
                const int layer = collider->Layer();
                const bool usable = Engine::LayerMask::Contains(layerMask, layer) ||
                                    (type == RaycastType::FOOT && Engine::LayerMask::Contains(passthroughLayerMask, layer));
                if (!usable) continue;
                if (best < 0 || hit.fraction < bestFraction) {
                    best = static_cast<int>(h);
                    bestFraction = hit.fraction;
                }
            }
        }
        closestColliders[i] = best;
        if (type == RaycastType::HEAD && best >= 0) wouldHitHeadThisFrame_ = true;
    }
}

Engine::Vec2 Character::ApplyBaseCollisionsForRaycastType(RaycastType type) {
    DoBaseCollisionsForRaycastType(type);
    Engine::Vec2 correction;
    if (BaseCollisions* resolver = baseMovement.Get())
        correction = resolver->DoCollisions(type, geometryLayerMask, passthroughLayerMask);
    SetGrounded();
    return correction;
}

void Character::DoBaseCollisions(RaycastType typeMask) {
    if (typeMask == RaycastType::NONE) return;
    const float x = velocity_.x;
    const float y = velocity_.y;
    const bool left = RaycastTypeExtensions::Contains(typeMask, RaycastType::SIDE_LEFT);
    const bool right = RaycastTypeExtensions::Contains(typeMask, RaycastType::SIDE_RIGHT);
    const bool feet = RaycastTypeExtensions::Contains(typeMask, RaycastType::FOOT);
    const bool head = RaycastTypeExtensions::Contains(typeMask, RaycastType::HEAD);
    if (left && x < 0) ApplyBaseCollisionsForRaycastType(RaycastType::SIDE_LEFT);
    if (right && x > 0) ApplyBaseCollisionsForRaycastType(RaycastType::SIDE_RIGHT);
    if (feet) {
        const Movement* m = ActiveMovement();
        Stridekit::Gravity* g = gravity.Get();
        if (g && (!m || m->ShouldApplyGravity())) g->ApplyGravity();
    }
    if (y >= fallSpeedForIgnoreHeadCollisions || (ParentPlatform() && parentRaycastType_ == RaycastType::HEAD)) {
        if (head) ApplyBaseCollisionsForRaycastType(RaycastType::HEAD);
    } else if (head) {
        DoBaseCollisionsForRaycastType(RaycastType::HEAD);
    }
    if (feet) ApplyBaseCollisionsForRaycastType(RaycastType::FOOT);
    if (x >= 0 && left) ApplyBaseCollisionsForRaycastType(RaycastType::SIDE_LEFT);
    if (x <= 0 && right) ApplyBaseCollisionsForRaycastType(RaycastType::SIDE_RIGHT);
}

void Character::SetGrounded() {
    Movement* m = ActiveMovement();
    const bool feetPass = !m || RaycastTypeExtensions::Contains(m->ShouldDoBaseCollisions(), RaycastType::FOOT);
    if (feetPass) {
        const BaseCollisions* resolver = baseMovement.Get();
        grounded_ = resolver && resolver->IsGrounded();
    } else {
        grounded_ = m->IsGrounded();
    }
    const float t = TimeManager::FrameTime();
    if (grounded_) {
        timeSinceGrounded_ = 0;
        timeSinceGroundedOrOnLadder_ = 0;
    } else {
        timeSinceGrounded_ += t;
        timeSinceGroundedOrOnLadder_ = onLadder_ ? 0 : timeSinceGroundedOrOnLadder_ + t;
    }
    if (velocity_.y < 0) timeFalling_ += t;
    else timeFalling_ = 0;
}

// --- extents ---

float Character::BottomOfFeet() {
    float y = GetTransform().Position().y;
    for (BasicRaycast* ray : Colliders())
        if (ray->GetRaycastType() == RaycastType::FOOT) return y + ray->Extent().y;
    return y;
}

float Character::RightExtent() {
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
