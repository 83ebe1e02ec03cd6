/*
 * Switches its object off, by chance, when it leaves the main camera's view, and on again when it
 * returns. An inactive object gets no LateUpdate of its own, so a callback on GlobalUpdate watches
 * for the return and removes itself then.
 */
#include "world/setpieces/props/DeactivateOnOutsideCamera.hpp"

#include <random>

#include "engine/Repeatable.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "services/container/GlobalUpdate.hpp"

namespace Brem {

// No main camera means not seen. Without a sprite the position is tested as a point. A 2 by 4
// sprite with pivot (0.5, 0) at (10, 0) spans (9, 0) to (11, 4); touching the view's edge counts
// as seen.
bool DeactivateOnOutsideCamera::SeenByCamera() const {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return false;
    const Engine::Vec2 centre = camera->GetTransform().Position2D();
    const Engine::Vec2 half = camera->ViewSize() * 0.5f;
    Engine::Vec2 at = GetTransform().Position2D();
    Engine::Vec2 low = at, high = at;
    if (auto* sprite = GetComponent<Engine::SpriteRenderer>(); sprite && sprite->sprite) {
        const Engine::Vec2 size = sprite->sprite->Size();
        low = at - Engine::Vec2{size.x * sprite->sprite->pivot.x, size.y * sprite->sprite->pivot.y};
        high = low + size;
    }
    return high.x >= centre.x - half.x && low.x <= centre.x + half.x && high.y >= centre.y - half.y &&
           low.y <= centre.y + half.y;
}

void DeactivateOnOutsideCamera::Start() { seen_ = SeenByCamera(); }

void DeactivateOnOutsideCamera::LateUpdate() {
    const bool seen = SeenByCamera();
    const bool left = seen_ && !seen;
    seen_ = seen;
    if (!left) return;
    static std::mt19937 engine{Engine::Repeatable::Seed()};
    // Drawn once per exit: an object that is kept stays on until it has been seen and leaves
    // again.
    if (!(std::uniform_real_distribution<float>(0, 1)(engine) > KeepChance)) return;
    GlobalUpdate* global = GlobalUpdate::Instance();
    if (!global) return;  // nothing would bring it back
    Engine::Handle<DeactivateOnOutsideCamera> self(this);
    StopWatching();
    watch_ = GlobalUpdate::Add([self] {
        DeactivateOnOutsideCamera* d = self.Get();
        if (!d || !d->SeenByCamera()) return;
        d->StopWatching();
        d->seen_ = true;
        d->Owner().SetActive(true);
    });
    Owner().SetActive(false);
}

void DeactivateOnOutsideCamera::StopWatching() {
    if (!watch_) return;
    if (GlobalUpdate::Instance()) GlobalUpdate::Remove(watch_);
    // Zero means no watch is registered, which makes repeated calls harmless.
    watch_ = 0;
}

void DeactivateOnOutsideCamera::OnDestroy() { StopWatching(); }

}  // namespace Brem
