/*
 * Turns a head ray hit by a character into a one-time break. The collision starts a routine that
 * hides the block, swaps its solid colliders for the damage collider and raises Destroyed, then
 * counts frame time until removal. A flag set as the routine begins keeps later hits from breaking
 * it again.
 */
#include "kit/platforms/DestroyOnHeadbutt.hpp"

#include <vector>

#include "character/core/BasicRaycast.hpp"
#include "character/core/Character.hpp"
#include "character/common/TimeManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/physics/Collider2D.hpp"

namespace Stridekit {

void DestroyOnHeadbutt::Init() { Platform::Init(); }

bool DestroyOnHeadbutt::CustomCollide(PlatformCollisionArgs& args) {
    if (args.RaycastCollider && args.RaycastCollider->GetRaycastType() == RaycastType::HEAD) {
        // Mobs that are not a Character cannot break the block.
        if (auto* character = dynamic_cast<Character*>(args.Character)) DoHeadbutt(*character);
    }
    return false;
}

void DestroyOnHeadbutt::DoHeadbutt(Character& character) {
    if (isbeingDestroyed) return;
    StartRoutine(DoNudge(&character));
}

void DestroyOnHeadbutt::OnDestroyed(DamageInfo* info) {
    damageEventArgs.UpdateDamageInfoEventArgs(info);
    Destroyed.Raise(*this, damageEventArgs);
}

Engine::Routine DestroyOnHeadbutt::DoNudge(Character* character) {
    isbeingDestroyed = true;
    if (Engine::SceneObject* visible = visibleComponent.Get()) visible->SetActive(false);
    // The block's own collider, not the damage collider when that sits on the same object.
    std::vector<Engine::Collider2D*> own;
    Owner().GetComponents<Engine::Collider2D>(own);
    for (Engine::Collider2D* collider : own)
        if (collider != damageCollider.Get()) collider->SetEnabled(false);
    if (Engine::Collider2D* damage = damageCollider.Get()) damage->SetEnabled(true);

    // The amount is 0 because this info only tells listeners who broke the block.
    damageInfo_ = DamageInfo(0, DamageType::PHYSICAL, {0, 1}, character);
    OnDestroyed(&damageInfo_);

    // With the defaults the damage collider goes off at 0.15 seconds and the block at 1 second. A
    // delay of 0 with a damage collider set becomes 0.3, as the first pass would otherwise remove
    // the block at once.
    float timer = 0;
    // Long enough for the damage collider to do its work before the block goes.
    if (destroyDelay < DamageTime && damageCollider) destroyDelay = 0.3f;
    while (true) {
        if (timer >= destroyDelay) {
            if (destroy) GetWorld().Destroy(&Owner());
            else Owner().SetActive(false);
            co_return;
        }
        if (timer >= DamageTime) {
            Engine::Collider2D* damage = damageCollider.Get();
            if (damage && damage->Enabled()) damage->SetEnabled(false);
        }
        timer += TimeManager::FrameTime();
        co_await Engine::NextFrame{};
    }
}

}  // namespace Stridekit
