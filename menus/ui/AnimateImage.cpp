/*
 * Picks the frame from the time since Start, not from a count of updates, so the pace doesn't
 * depend on the frame rate.
 */
#include "menus/ui/AnimateImage.hpp"

#include <cmath>

#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/UIImage.hpp"

namespace Brem {

void AnimateImage::Describe(Engine::TypeBuilder<AnimateImage>& t) {
    t.Field("frame1", &AnimateImage::frame1).Field("frame2", &AnimateImage::frame2).Field("speed", &AnimateImage::speed);
}

void AnimateImage::Start() {
    image_ = Owner().GetComponent<Engine::UIImage>();
    startTime_ = Engine::Time::TimeSinceStart();
}

void AnimateImage::Update() {
    Engine::UIImage* image = image_.Get();
    if (!image) return;
    // Rounds to the nearest step: at speed 1, 0.4 s gives 0 (frame1), 0.6 s gives 1 (frame2) and
    // 1.6 s gives 2 (frame1).
    const auto n = static_cast<long long>(std::llround((Engine::Time::TimeSinceStart() - startTime_) * static_cast<double>(speed)));
    image->sprite = n % 2 == 0 ? frame1 : frame2;
}

}  // namespace Brem
