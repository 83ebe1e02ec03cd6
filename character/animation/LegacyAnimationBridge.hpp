#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "character/animation/AnimationMappings.hpp"
#include "character/animation/IAnimationBridge.hpp"
#include "character/animation/PriorityQueue.hpp"
#include "character/core/AnimationState.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/animation/Animation.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Stridekit {

class Character;

/// Plays a character's animation states on the legacy animation player: each state's clip is
/// added under the state's name and cross-faded to over its fade time. Requests wait in order;
/// a lower-priority one waits while the current clip plays its first pass.
class LegacyAnimationBridge : public Engine::Component, public IAnimationBridge {
public:
    static void Describe(Engine::TypeBuilder<LegacyAnimationBridge>& t);

    static constexpr size_t MaxQueuedStates = 32;

    std::vector<LegacyAnimation> animationData;

    void Reset() override {}
    Engine::Animator* GetAnimator() const override { return nullptr; }

    AnimationState State() const { return state; }
    int32_t Priority() const { return priority; }
    size_t QueuedCount() const { return queuedStates.size(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void AnimationStateChanged(Engine::Component& sender, const AnimationEventArgs& args);

private:
    void DropHead();

    Engine::Handle<Character> myCharacter;
    int handlerId_ = 0;
    Engine::Handle<Engine::Animation> myAnimation;
    /// Each mapped state's fade time.
    std::map<AnimationState, float> animations_;
    AnimationState state = AnimationState::NONE;
    int32_t priority = -1;
    std::vector<AnimationState> queuedStates;
    PriorityQueue queuedPriorities;
    bool initialised_ = false;
};

}  // namespace Stridekit
