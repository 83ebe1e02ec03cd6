#pragma once
#include "character/animation/BridgeLinks.hpp"
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorOverrideController.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Stridekit {

class IAnimationBridge;

/// Turns the mob's art by swapping the animator to `controller` (art facing the other way)
/// while the mob faces away from the art's own side, and back to the animator's own controller
/// when it faces that side; the animation bridge then carries the running animation on at the
/// same point. The scale is never mirrored; with `flipSpriteOffset` the local x offset is.
class LeftRightAnimatorOverrideDirectionFacer : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LeftRightAnimatorOverrideDirectionFacer>& t);

    Engine::AnimatorOverrideControllerRef controller;
    bool flipLeftAndRight = false;
    bool flipSpriteOffset = false;

    const Engine::RuntimeAnimatorControllerRef& DefaultController() const { return defaultController; }

protected:
    void Start() override;
    void Update() override;

private:
    IAnimationBridge* Bridge() const;

    Engine::RuntimeAnimatorControllerRef defaultController;
    MobLink animatable;
    Engine::Vec3 cachedScale{1, 1, 1};
    Engine::Vec3 cachedOffset;
    Engine::Handle<Engine::Animator> myAnimator;
    Engine::Handle<Engine::Component> bridge;
};

}  // namespace Stridekit
