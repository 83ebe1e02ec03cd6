/*
 * On waking, the camera on the same object gets `mobileRect` as its viewport, by default full
 * width and 0.7 of the height; an object without a camera is left alone.
 */
#include "proto/screen/MultiPlatformResolutionManager.hpp"

#include "engine/SceneObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Proto {

void MultiPlatformResolutionManager::Describe(Engine::TypeBuilder<MultiPlatformResolutionManager>& t) {
    t.Field("pcRect", &MultiPlatformResolutionManager::pcRect).Field("mobileRect", &MultiPlatformResolutionManager::mobileRect);
}

void MultiPlatformResolutionManager::Awake() {
    if (auto* own = Owner().GetComponent<Engine::Camera>()) own->viewport = mobileRect;
}

}  // namespace Proto
