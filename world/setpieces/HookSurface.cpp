/*
 * Ties the surface's active flag to the Platform on the same object through two listeners. The end
 * of a move sets the flag to true whatever it was before the move. Awake keeps the tokens that
 * OnDestroy needs to unsubscribe.
 */
#include "world/setpieces/HookSurface.hpp"

#include "engine/SceneObject.hpp"
#include "world/setpieces/Platform.hpp"

namespace Brem {

void HookSurface::Awake() {
    Platform* platform = GetComponent<Platform>();
    if (!platform || disableWhileMoving) return;
    Engine::Handle<HookSurface> self(this);
    moveStart_ = platform->onMoveStart.Add([self] {
        if (HookSurface* surface = self.Get()) surface->active = false;
    });
    moveEnd_ = platform->onMoveEnd.Add([self] {
        if (HookSurface* surface = self.Get()) surface->active = true;
    });
}

void HookSurface::OnDestroy() {
    if (Platform* platform = GetComponent<Platform>()) {
        platform->onMoveStart.Remove(moveStart_);
        platform->onMoveEnd.Remove(moveEnd_);
    }
}

}  // namespace Brem
