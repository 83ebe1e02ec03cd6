/*
 * Detects and carries out head stomps and kicks in two steps. WantsSpecialMove searches the ray
 * hits already collected for a hurt box, remembers it and sets one of two waiting flags; DoMove
 * then acts on that flag and clears it. The remembered hurt box links the two steps, so DoMove has
 * an effect only after a WantsSpecialMove that returned true.
 */
#include "character/movements/special/SpecialMovement_JumpOnHead.hpp"

#include "character/common/TimeManager.hpp"
#include "character/core/AirMovement.hpp"
#include "character/core/BasicRaycast.hpp"
#include "character/core/Character.hpp"
#include "character/health/IHurtable.hpp"
#include "character/worldkit/SpecialMovementHooks.hpp"
#include "engine/Console.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/LayerMask.hpp"

namespace Stridekit {

namespace {
bool IsEnemyHurtBox(IHurtable& hurtable) { return dynamic_cast<IEnemy*>(hurtable.Mob()) != nullptr; }
}  // namespace

const MovementInfo& SpecialMovement_JumpOnHead::Info() {
    static const MovementInfo info("Jump On Head", "Stomp on enemies' heads and kick hiding enemies.");
    return info;
}

void SpecialMovement_JumpOnHead::Setup() {
    damageInfo = DamageInfo(damageAmount, DamageType::HEAD_STOMP, {0, 0}, character);
}

Movement* SpecialMovement_JumpOnHead::Init(Character& c) {
    AssignReferences(c);
    Setup();
    return this;
}

Movement* SpecialMovement_JumpOnHead::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    ReadMovementData(*this, data);
    Setup();
    return this;
}

void SpecialMovement_JumpOnHead::Update() {
    if (kickAnimationTimer > 0) kickAnimationTimer -= TimeManager::FrameTime();
}

// The handle stores a plain component, since Remember cast the interface to one; this casts back
// and gives null when the handle is empty.
IHurtable* SpecialMovement_JumpOnHead::EnemyHurtBox() const { return dynamic_cast<IHurtable*>(enemyHurtBox.Get()); }

bool SpecialMovement_JumpOnHead::CountsLayer(int layer) const {
    // A layer counts when it is one of the mask's layers, however many the mask names.
    return enemyLayerMask == 0 || Engine::LayerMask::Contains(enemyLayerMask, layer);
}

IHurtable* SpecialMovement_JumpOnHead::FindHurtBox(RaycastType type) {
    const auto& rays = character->Colliders();
    const auto& hits = character->CurrentCollisions();
    // Rays and hits are parallel lists matched by index, and stopping at the shorter one keeps
    // both accesses in range. The first match in ray order wins.
    for (size_t i = 0; i < rays.size() && i < hits.size(); ++i) {
        if (rays[i]->GetRaycastType() != type || !hits[i]) continue;
        for (const Engine::RaycastHit2D& hit : *hits[i]) {
            Engine::Collider2D* collider = hit.Collider();
            if (!collider || !CountsLayer(collider->Layer())) continue;
            IHurtable* hurtable = collider->Owner().GetComponent<IHurtable>();
            // The character's own hurt box sits inside its rays: it is never stomped.
            if (hurtable && hurtable->Mob() != static_cast<IMob*>(character)) return hurtable;
        }
    }
    return nullptr;
}

void SpecialMovement_JumpOnHead::Remember(IHurtable* hurtable) {
    enemyHurtBox = dynamic_cast<Engine::Component*>(hurtable);
}

bool SpecialMovement_JumpOnHead::WantsSpecialMove() {
    // Both flags are cleared on every query, so a request that DoMove never carried out cannot
    // linger into a later frame.
    waitingToJump = false;
    waitingToKick = false;
    if (!character) return false;
    const Engine::Vec2 v = character->Velocity();
    // The stomp needs downward motion and takes precedence: once a foot ray finds a hurt box, the
    // kick is not considered.
    if (v.y < 0) {
        if (IHurtable* found = FindHurtBox(RaycastType::FOOT)) {
            Remember(found);
            waitingToJump = true;
            return true;
        }
    }
    if (!kickHidingEnemies || v.x == 0) return false;
    // Only the side the character moves towards is searched, so an enemy touching its back is not
    // kicked.
    IHurtable* found = FindHurtBox(v.x < 0 ? RaycastType::SIDE_LEFT : RaycastType::SIDE_RIGHT);
    if (!found) return false;
    const auto* enemy = dynamic_cast<const IEnemy*>(found->Mob());
    if (!enemy || !enemy->IsHiding()) return false;
    Remember(found);
    waitingToKick = true;
    return true;
}

void SpecialMovement_JumpOnHead::DamageEnemy() {
    IHurtable* hurtable = EnemyHurtBox();
    // The stomp search accepts hurt boxes of mobs that are not enemies. Those still give the
    // bounce in DoMove, but take no damage here.
    if (!hurtable || !IsEnemyHurtBox(*hurtable)) return;
    const Engine::Vec2 at = dynamic_cast<Engine::Component*>(hurtable)->GetTransform().Position2D();
    // One record is reused for all hits, so its fields are refilled each time, and a damageAmount
    // changed after Init takes effect.
    damageInfo.SetAmount(damageAmount);
    damageInfo.SetDamageType(DamageType::HEAD_STOMP);
    // The direction points from the enemy to the character: with the character at (2, 3) and the
    // hurt box at (2, 1) it is (0, 2).
    damageInfo.SetDirection(character->GetTransform().Position2D() - at);
    damageInfo.DamageCauser = character;
    hurtable->Damage(&damageInfo);
}

void SpecialMovement_JumpOnHead::DoMove() {
    if (!character) return;
    if (waitingToJump) {
        // A bobbleHeight of 0, or a default air movement that is not an AirMovement, skips the
        // bounce but not the damage.
        if (bobbleHeight > 0)
            if (auto* air = dynamic_cast<AirMovement*>(character->DefaultAirMovement()))
                air->DoOverridenJump(bobbleHeight, 1);
        DamageEnemy();
        waitingToJump = false;
    } else if (waitingToKick) {
        DamageEnemy();
        waitingToKick = false;
        kickAnimationTimer = KickTime;
    }
}

AnimationState SpecialMovement_JumpOnHead::GetAnimationState() const {
    // The kick itself lasts a single DoMove, so the timer keeps its animation showing for
    // KickTime. Otherwise the default air movement's animation is used, which suits the bounce.
    if (kickAnimationTimer > 0) return AnimationState::ATTACK_KICK;
    const Movement* air = character ? character->DefaultAirMovement() : nullptr;
    return air ? air->GetAnimationState() : AnimationState::IDLE;
}

}  // namespace Stridekit
