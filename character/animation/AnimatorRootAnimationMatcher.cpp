/*
 * Passes root motion on from an animated art object to its character. Start looks up the animator,
 * and each LateUpdate moves the character to where the art now stands and then zeroes the art's
 * local position. A frame is skipped when either reference is missing or the animator does not
 * apply root motion.
 */
#include "character/animation/AnimatorRootAnimationMatcher.hpp"

#include "character/core/Character.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

void AnimatorRootAnimationMatcher::Start() {
    myAnimator = GetComponent<Engine::Animator>();
    if (!myAnimator) Engine::Console::Warning("AnimatorRootAnimationMatcher couldn't find an Animator.");
}

void AnimatorRootAnimationMatcher::LateUpdate() {
    Engine::Animator* animator = myAnimator.Get();
    Character* target = character.Get();
    if (!animator || !target || !animator->applyRootMotion) return;
    Engine::Transform& own = GetTransform();
    Engine::Transform& characterTransform = target->GetTransform();
    const Engine::Vec3 offset = own.Position() - characterTransform.Position();
    characterTransform.SetPosition(characterTransform.Position() + offset);
    // Must come after the character has moved, because a child is carried along. With the
    // character at x 3 and its child at 3.2, the character goes to 3.2, the child to 3.4, and this
    // brings it back to 3.2.
    own.SetLocalPosition(Engine::Vec3{});
}

void AnimatorRootAnimationMatcher::Describe(Engine::TypeBuilder<AnimatorRootAnimationMatcher>& t) {
    t.Field("character", &AnimatorRootAnimationMatcher::character);
}

}  // namespace Stridekit
