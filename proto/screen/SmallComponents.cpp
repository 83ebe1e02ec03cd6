/*
 * Small components that each drive one thing on their object. The two animators look up their
 * image or renderer once in Start and pick a frame in every Update from the game's clock through
 * SecondFrameAt, so they keep no timer and those with equal speeds flip together. The spinner adds
 * to its angle each frame, and the fade plays once.
 */
#include "proto/screen/SmallComponents.hpp"

#include <cmath>

#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/camera/ScreenTransition.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/UIImage.hpp"

namespace Proto {

bool SecondFrameAt(double seconds, float speed) {
    // nearbyint rounds halves to even in the default rounding mode.
    const double n = std::nearbyint(seconds * static_cast<double>(speed));
    // The absolute value keeps the remainder at 0 or 1 for negative products too. At speed 2, 0.2
    // s gives 0.4 and rounds to 0, the first frame; 0.3 s gives 0.6 and rounds to 1, the second.
    return std::fmod(std::fabs(n), 2.0) == 1.0;
}

void AnimateImage::Describe(Engine::TypeBuilder<AnimateImage>& t) {
    t.Field("frame1", &AnimateImage::frame1).Field("frame2", &AnimateImage::frame2).Field("speed", &AnimateImage::speed);
}

void AnimateImage::Start() { image_ = Owner().GetComponent<Engine::UIImage>(); }

void AnimateImage::Update() {
    if (Engine::UIImage* image = image_.Get())
        image->sprite = SecondFrameAt(Engine::Time::TimeSinceStart(), speed) ? frame2 : frame1;
}

void AnimateSprite::Describe(Engine::TypeBuilder<AnimateSprite>& t) {
    t.Field("frame1", &AnimateSprite::frame1).Field("frame2", &AnimateSprite::frame2).Field("speed", &AnimateSprite::speed);
}

void AnimateSprite::Start() { sr_ = Owner().GetComponent<Engine::SpriteRenderer>(); }

void AnimateSprite::Update() {
    if (Engine::SpriteRenderer* sr = sr_.Get())
        sr->sprite = SecondFrameAt(Engine::Time::TimeSinceStart(), speed) ? frame2 : frame1;
}

void RotateContinuously::Describe(Engine::TypeBuilder<RotateContinuously>& t) {
    t.Field("rotationSpeed", &RotateContinuously::rotationSpeed);
}

void RotateContinuously::Update() {
    // Per frame, not per second: the spin follows the frame rate, which is fixed.
    GetTransform().SetLocalRotation(GetTransform().LocalRotation() + rotationSpeed);
}

void FadeAtStart::Describe(Engine::TypeBuilder<FadeAtStart>& t) { t.Field("transition", &FadeAtStart::transition); }

void FadeAtStart::Start() {
    // A transition set beforehand wins; the own object is searched only when there is none, and
    // without either nothing plays.
    if (!transition) transition = Owner().GetComponent<Engine::ScreenTransition>();
    if (Engine::ScreenTransition* t = transition.Get()) t->PlayEnter();
}

}  // namespace Proto
