/*
 * Picks one of two sprites from the time since start on every update, keeping no frame counter, so
 * a change of speed can switch the frame at once.
 */
#include "world/setpieces/props/AnimateSprite.hpp"

#include <cmath>

#include "engine/Time.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Brem {

void AnimateSprite::Describe(Engine::TypeBuilder<AnimateSprite>& t) {
    t.Field("frame1", &AnimateSprite::frame1).Field("frame2", &AnimateSprite::frame2).Field("speed", &AnimateSprite::speed);
}

void AnimateSprite::Start() { sr = GetComponent<Engine::SpriteRenderer>(); }

const Engine::SpriteRef& AnimateSprite::FrameAt(double time) const {
    // nearbyint rounds halves to even in the default rounding mode.
    const double step = std::nearbyint(time * static_cast<double>(speed));
    // At speed 2, time 0.5 gives step 1 and frame2, while 0.75 gives 1.5, which rounds to 2 and
    // frame1.
    return std::fmod(std::fabs(step), 2.0) == 0 ? frame1 : frame2;
}

void AnimateSprite::Update() {
    if (Engine::SpriteRenderer* r = sr.Get()) r->sprite = FrameAt(Engine::Time::TimeSinceStart());
}

}  // namespace Brem
