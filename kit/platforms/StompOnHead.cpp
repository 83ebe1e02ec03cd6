/*
 * Makes a foot hit on this platform bounce the stomping mob and damage the enemy found at Init.
 * Without an enemy, hits do nothing.
 */
#include "kit/platforms/StompOnHead.hpp"

#include <vector>

#include "character/core/BasicRaycast.hpp"
#include "character/core/IMob.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "kit/enemies/Enemy.hpp"

namespace Stridekit {

void StompOnHead::Init() {
    Platform::Init();
    Enemy* found = nullptr;
    // The parent is searched before this object, so an enemy on the parent wins if both have one.
    if (Engine::Transform* parent = GetTransform().Parent()) found = parent->Owner().GetComponent<Enemy>();
    if (!found) found = GetComponent<Enemy>();
    enemy = found;
    if (!found)
        Engine::Console::Error(
            "Unable to find the Enemy that this StompOnHead is attached to. Make sure your StompOnHead is a direct "
            "child of the enemy.");
}

bool StompOnHead::Collide(PlatformCollisionArgs& args) {
    Enemy* e = enemy.Get();
    if (!e || !args.Character || !args.RaycastCollider) return false;
    if (args.RaycastCollider->GetRaycastType() != RaycastType::FOOT) return false;
    args.Character->SetVelocityY(characterBobble);
    // The damage info is a reused member, so the causer must be set anew before each hit is dealt.
    damageInfo.DamageCauser = args.Character;
    e->Damage(&damageInfo);
    // Once the enemy's health is used up, the colliders on this object go off along with the
    // component, so the body cannot be stomped again.
    if (e->health <= 0) {
        std::vector<Engine::Collider2D*> colliders;
        Owner().GetComponents<Engine::Collider2D>(colliders);
        for (Engine::Collider2D* collider : colliders) collider->SetEnabled(false);
        SetEnabled(false);
    }
    return false;
}

}  // namespace Stridekit
