#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/animation/Animator.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Stridekit {

class Character;

/// For art whose animation moves its own object: hands the movement on to the character and
/// puts the art back at the character's origin, so the character's rays follow the animation.
class AnimatorRootAnimationMatcher : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AnimatorRootAnimationMatcher>& t);

    Engine::Handle<Character> character;

protected:
    void Start() override;
    /// After the animator has moved this object.
    void LateUpdate() override;

private:
    Engine::Handle<Engine::Animator> myAnimator;
};

}  // namespace Stridekit
