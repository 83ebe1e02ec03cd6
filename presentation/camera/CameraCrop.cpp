/*
 * Computes the largest centred viewport of a given aspect, in fractions of the screen, and writes
 * it to the camera at start or on request.
 */
#include "presentation/camera/CameraCrop.hpp"

#include "engine/render/Camera.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "presentation/camera/CameraBottomMargin.hpp"

namespace Brem {

Engine::Rect CameraCrop::CropViewport(float screenAspect, float targetAspect) {
    // Written as negated comparisons so that NaN also falls back to the full screen.
    if (!(screenAspect > 0) || !(targetAspect > 0) || Engine::Mathf::Approximately(screenAspect, targetAspect))
        return {0, 0, 1, 1};
    // A screen of 2.0 with a target of 1.6 gives width 0.8 and x 0.1.
    if (screenAspect > targetAspect) {
        const float width = targetAspect / screenAspect;
        return {(1 - width) * 0.5f, 0, width, 1};
    }
    const float height = screenAspect / targetAspect;
    return {0, (1 - height) * 0.5f, 1, height};
}

void CameraCrop::UpdateCrop() {
    if (Engine::Camera* camera = GetComponent<Engine::Camera>())
        camera->viewport = CropViewport(ScreenAspect(), AspectOf(targetAspect));
}

void CameraCrop::Describe(Engine::TypeBuilder<CameraCrop>& t) { t.Field("targetAspect", &CameraCrop::targetAspect); }

}  // namespace Brem
