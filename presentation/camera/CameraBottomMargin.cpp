/*
 * Fits a camera's viewport to a target aspect while keeping a strip free at the bottom. The aspect
 * helpers return 0 when there is no height, and MarginViewport answers that with the full screen.
 * The result is computed only when UpdateMargin runs, so a new screen size needs another call.
 */
#include "presentation/camera/CameraBottomMargin.hpp"

#include <algorithm>

#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

float AspectOf(Engine::Vec2 aspect) { return aspect.y != 0 ? aspect.x / aspect.y : 0; }

float ScreenAspect() {
    const int height = Engine::Screen::Height();
    return height > 0 ? static_cast<float>(Engine::Screen::Width()) / static_cast<float>(height) : 0;
}

Engine::Rect CameraBottomMargin::MarginViewport(float screenAspect, float targetAspect, float margin) {
    if (!(screenAspect > 0) || !(targetAspect > 0)) return {0, 0, 1, 1};
    Engine::Rect r;
    // Screen 2, target 1.5 and margin 0.2 give width 0.6, x 0.2, y 0.2 and height 0.8.
    r.width = Clamp01(targetAspect * (1 - margin) / screenAspect);
    r.x = Clamp01((1 - r.width) * 0.5f);
    if (r.width < 1) {
        r.y = margin;
        r.height = 1 - margin;
    } else {
        // On a narrow screen the height shrinks instead: screen 1, target 1.5 and margin 0.2 give
        // height 0.667 and y 0.267, leaving 0.067 above.
        r.height = screenAspect / targetAspect;
        r.y = (1 - r.height + margin) * 0.5f;
    }
    return r;
}

void CameraBottomMargin::SetVerticalOffset(float value) {
    verticalOffset = value;
    UpdateMargin();
}

void CameraBottomMargin::UpdateMargin() {
    if (!initialized_) {
        camera_ = Engine::Handle<Engine::Camera>(GetComponent<Engine::Camera>());
        // Set even when no camera is found, so the lookup happens once.
        initialized_ = true;
    }
    if (Engine::Camera* camera = camera_.Get())
        camera->viewport = MarginViewport(ScreenAspect(), AspectOf(targetAspect), verticalOffset);
}

void CameraBottomMargin::Describe(Engine::TypeBuilder<CameraBottomMargin>& t) {
    t.Field("targetAspect", &CameraBottomMargin::targetAspect)
        .Field("verticalOffset", &CameraBottomMargin::verticalOffset);
}

}  // namespace Brem
