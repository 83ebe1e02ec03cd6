#pragma once
#include <string>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/animation/Animator.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace CharacterSystem2D {

/// A sprite-sheet player over an animator: it shows one named animation and lets a new one
/// start only after the current one has been shown; until then only the latest request waits.
class SimpleCharacter : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SimpleCharacter>& t);

    Engine::Handle<Engine::Animator> myAnimator;

    /// Plays `name` now when the current animation has been shown, else makes it the one waiting.
    void SwitchAnimation(const std::string& name);

    const std::string& CurrentAnimation() const { return currentAnimation; }
    const std::string& QueuedAnimation() const { return queuedAnimation; }
    bool HasPlayed() const { return hasPlayed; }

protected:
    void Start() override;
    void Update() override;

private:
    void PlayNow(const std::string& name);

    std::string currentAnimation;
    std::string queuedAnimation;
    bool hasPlayed = false;
};

}  // namespace CharacterSystem2D
