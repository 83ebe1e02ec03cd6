/*
 * Swaps an animator between its starting controller and an override one according to the side the
 * mob last faced. Start collects the mob, the animator with its controller, and the animation
 * bridge; Update needs all three and otherwise leaves the art alone. After each swap the bridge is
 * reset so that it can bring the new controller back in step.
 */
#include "character/animation/LeftRightAnimatorOverrideDirectionFacer.hpp"

#include "character/animation/IAnimationBridge.hpp"
#include "character/common/TimeManager.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

void LeftRightAnimatorOverrideDirectionFacer::Start() {
    if (!animatable.Find(*this))
        Engine::Console::Error("LeftRightAnimatorOverrideDirectionFacer can't find the animatable reference");
    cachedScale = GetTransform().LocalScale();
    cachedOffset = GetTransform().LocalPosition();
    Engine::Animator* animator = GetComponentInChildren<Engine::Animator>();
    if (!animator) {
        Engine::Console::Error("LeftRightAnimatorOverrideDirectionFacer unable to find Engine Animator reference");
    } else {
        myAnimator = animator;
        // Taken once as the controller to return to, so it has to be read before Update makes its
        // first swap.
        defaultController = animator->RuntimeController();
    }
    auto* found = GetComponentInChildren<IAnimationBridge>();
    bridge = dynamic_cast<Engine::Component*>(found);
    if (!found)
        Engine::Console::Error("LeftRightAnimatorOverrideDirectionFacer unable to find Engine Animation Bridge");
}

IAnimationBridge* LeftRightAnimatorOverrideDirectionFacer::Bridge() const {
    // The cast of an empty handle's null gives null, which Update checks for.
    return dynamic_cast<IAnimationBridge*>(bridge.Get());
}

void LeftRightAnimatorOverrideDirectionFacer::Update() {
    if (TimeManager::Paused()) return;
    const IMob* mob = animatable.Get();
    Engine::Animator* animator = myAnimator.Get();
    IAnimationBridge* animationBridge = Bridge();
    if (!mob || !animator || !animationBridge) return;

    const int facing = mob->LastFacedDirection();
    // The side the art is drawn for: 1 for right, -1 for left. With flipLeftAndRight set, facing 1
    // is the other side and selects the override controller. A facing of 0 equals neither side, so
    // the current controller stays.
    const int artSide = flipLeftAndRight ? -1 : 1;
    const Engine::RuntimeAnimatorController* current = animator->RuntimeController().get();
    if (facing == artSide) {
        // Swapping only on a difference keeps the bridge from being reset every frame. Any
        // controller other than the default is replaced here, not just the override.
        if (current != defaultController.get()) {
            animator->SetRuntimeController(defaultController);
            animationBridge->Reset();
        }
    } else if (facing == -artSide) {
        // Without a controller for the other side the art keeps its own.
        if (controller && current != controller.get()) {
            animator->SetRuntimeController(controller);
            animationBridge->Reset();
        }
    }
    if (flipSpriteOffset && facing != 0) {
        float sign = facing > 0 ? 1.0f : -1.0f;
        // The cached offset holds for the art's own side, where the sign comes out as 1. An x of
        // 0.5 becomes -0.5 on the other side.
        if (flipLeftAndRight) sign = -sign;
        GetTransform().SetLocalPosition({cachedOffset.x * sign, cachedOffset.y, cachedOffset.z});
    }
}

void LeftRightAnimatorOverrideDirectionFacer::Describe(
    Engine::TypeBuilder<LeftRightAnimatorOverrideDirectionFacer>& t) {
    t.Field("controller", &LeftRightAnimatorOverrideDirectionFacer::controller)
        .Field("flipLeftAndRight", &LeftRightAnimatorOverrideDirectionFacer::flipLeftAndRight)
        .Field("flipSpriteOffset", &LeftRightAnimatorOverrideDirectionFacer::flipSpriteOffset);
}

}  // namespace Stridekit
