/*
 * Places splash effects at the water line for colliders that enter or stay, and sends jump
 * messages to their owners on entry and exit. Entry makes a fresh big splash each time, while
 * staying draws on a pool of handles that is shared by everything in the water.
 */
#include "world/areas/SplashEffect.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/serialization/ObjectTemplate.hpp"

namespace Brem {

void SplashEffect::Describe(Engine::TypeBuilder<SplashEffect>& t) {
    t.Field("splishPrefab", &SplashEffect::splishPrefab)
        .Field("splashPrefab", &SplashEffect::splashPrefab)
        .Field("height", &SplashEffect::height);
}

// Takes x from the visitor and y from the water: with the water at y 4, `height` 1 and a visitor
// at (10, 2, 0), an offset of -5 gives (10, 5, -5).
Engine::Vec3 SplashEffect::SurfacePoint(const Engine::Collider2D& other, float depthOffset) const {
    const Engine::Vec3 at = other.Owner().GetTransform().Position();
    return {at.x, GetTransform().Position().y + height, at.z + depthOffset};
}

void SplashEffect::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (splashPrefab) Engine::Templates::Instantiate(*splashPrefab, nullptr, SurfacePoint(other, -1));
    other.Owner().SendMessage("DisableJump");
}

void SplashEffect::OnTriggerStay2D(Engine::Collider2D& other) {
    if (!splishPrefab) return;
    const Engine::Vec3 point = SurfacePoint(other, -5);
    // Drop the splashes that something else destroyed.
    std::erase_if(smallSplashes_, [](const Engine::Handle<Engine::SceneObject>& h) { return !h.Get(); });
    if (smallSplashes_.size() < MaxSmallSplashes) {
        // A failed instantiation adds no handle, so the next step simply tries again.
        if (Engine::SceneObject* made = Engine::Templates::Instantiate(*splishPrefab, nullptr, point))
            smallSplashes_.emplace_back(made);
        return;
    }
    // Wraps the index: after slot 15 it stands at 16, and 16 % 16 is 0. The size cannot be zero
    // here, since the pool is full.
    nextReused_ %= smallSplashes_.size();
    // Needs no null check, because the dead handles were erased just above.
    Engine::SceneObject* reused = smallSplashes_[nextReused_++].Get();
    reused->GetTransform().SetPosition(point);
    // The pooled object may have been deactivated since its last use, so it is switched on before
    // its systems play.
    reused->SetActive(true);
    std::vector<Engine::ParticleSystem*> systems;
    reused->GetComponentsInChildren(systems);
    for (Engine::ParticleSystem* p : systems) p->Play(false);
}

void SplashEffect::OnTriggerExit2D(Engine::Collider2D& other) { other.Owner().SendMessage("EnableJump"); }

std::size_t SplashEffect::SmallSplashCount() const {
    std::size_t alive = 0;
    // Counts live handles instead of using the vector's size, as dead ones are only erased while
    // something stays in the water.
    for (const auto& h : smallSplashes_) alive += h.Get() ? 1 : 0;
    return alive;
}

}  // namespace Brem
