/*
 * Sets the camera's viewport to `mobileRect` in Awake and announces it in Start, so the viewport
 * is already in place when listeners receive the event.
 */
#include "presentation/camera/MultiPlatformResolutionManager.hpp"

#include "engine/render/Camera.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/events/Events.hpp"

namespace Brem {

void MultiPlatformResolutionManager::Describe(Engine::TypeBuilder<MultiPlatformResolutionManager>& t) {
    t.Field("pcRect", &MultiPlatformResolutionManager::pcRect)
        .Field("mobileRect", &MultiPlatformResolutionManager::mobileRect);
}

void MultiPlatformResolutionManager::Awake() {
    camera_ = Engine::Handle<Engine::Camera>(GetComponent<Engine::Camera>());
    AdjustRect();
}

void MultiPlatformResolutionManager::AdjustRect() {
    if (Engine::Camera* camera = camera_.Get()) camera->viewport = mobileRect;
}

// The rectangle is read back from the camera, so a viewport changed since Awake is announced as
// changed; `mobileRect` stands in when there is no camera.
void MultiPlatformResolutionManager::Start() {
    Engine::Camera* camera = camera_.Get();
    Services::Events::Trigger<Messages::E_OnRectChange>(
        Messages::E_OnRectChange{camera ? camera->viewport : mobileRect});
}

}  // namespace Brem
