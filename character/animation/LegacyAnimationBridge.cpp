/*
 * Queues a character's state changes and plays them as cross-fades on a legacy animation player.
 * Start registers a clip per state and subscribes last, the event handler only appends to the
 * queue, and Update handles at most one request a frame from its head. States and priorities sit
 * in two parallel queues that must grow and shrink together.
 */
#include "character/animation/LegacyAnimationBridge.hpp"

#include <string>

#include "character/core/Character.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

void LegacyAnimationBridge::Start() {
    Character* character = GetComponentInParent<Character>();
    if (!character) {
        Engine::Console::Error("Legacy Animation Bridge unable to find Character or Enemy reference");
        return;
    }
    myCharacter = character;
    Engine::Animation* animation = GetComponentInChildren<Engine::Animation>();
    if (!animation) {
        Engine::Console::Error("Legacy Animation Bridge unable to find Engine Animation reference");
        return;
    }
    myAnimation = animation;
    animations_.clear();
    for (const LegacyAnimation& data : animationData) {
        // The state's name is the clip's key in the player; Update uses the same text to fade to
        // it and to ask whether it is playing.
        const std::string name(AsString(data.state));
        if (animations_.contains(data.state)) {
            Engine::Console::Error("Legacy Animation Bridge has more than one animation for AnimationState: " + name);
            // Leaves before subscribing, so one duplicate state keeps the whole bridge idle. Clips
            // added earlier in the loop remain in the player.
            return;
        }
        animations_.emplace(data.state, data.fadeTime);
        animation->AddClip(data.clip, name);
        if (Engine::AnimationClipState* clipState = animation->State(name)) clipState->wrapMode = data.wrapMode;
    }
    queuedStates.clear();
    queuedStates.reserve(MaxQueuedStates);
    queuedPriorities.Clear();
    queuedPriorities.Reserve(MaxQueuedStates);
    handlerId_ = character->ChangeAnimationState.Add(
        [this](Engine::Component& sender, const AnimationEventArgs& args) { AnimationStateChanged(sender, args); });
    // Set only when every step above succeeded; the handler and Update do nothing until then.
    initialised_ = true;
}

void LegacyAnimationBridge::OnDestroy() {
    if (Character* character = myCharacter.Get(); character && handlerId_ != 0)
        character->ChangeAnimationState.Remove(handlerId_);
    handlerId_ = 0;
}

void LegacyAnimationBridge::AnimationStateChanged(Engine::Component&, const AnimationEventArgs& args) {
    if (!initialised_) return;
    // With 32 requests waiting, the oldest is dropped to admit the new one.
    if (queuedStates.size() >= MaxQueuedStates) DropHead();
    queuedStates.push_back(args.State());
    queuedPriorities.Enqueue(args.Priority());
}

void LegacyAnimationBridge::DropHead() {
    if (queuedStates.empty()) return;
    queuedStates.erase(queuedStates.begin());
    queuedPriorities.Dequeue();
}

void LegacyAnimationBridge::Update() {
    if (!initialised_ || queuedStates.empty()) return;
    Engine::Animation* animation = myAnimation.Get();
    if (!animation) return;

    const AnimationState head = queuedStates.front();
    const int32_t headPriority = queuedPriorities.Peek();
    auto it = animations_.find(head);
    if (it == animations_.end()) {
        Engine::Console::Warning("Unable to find an animation for AnimationState: " + std::string(AsString(head)));
        state = AnimationState::NONE;
        // Below any priority of 0 or more, so the next such request starts without waiting.
        priority = -1;
        DropHead();
        return;
    }
    // Equal or higher priority cuts in at once. After a state of priority 5, a request of 3 waits
    // but another 5 does not. Only the head is compared, so a high request queued behind a waiting
    // low one waits too.
    if (headPriority < priority) {
        const std::string_view current = AsString(state);
        bool playedThrough = false;
        for (const Engine::AnimationClipState& s : animation->States())
            if (s.name == current && s.NormalizedTime() >= 1.0f) playedThrough = true;
        // A looping clip does not stop by itself, so a completed first pass also ends the wait;
        // testing IsPlaying alone could hold the queue for ever.
        if (animation->IsPlaying(current) && !playedThrough) return;
    }
    animation->CrossFade(AsString(head), it->second);
    state = head;
    priority = headPriority;
    DropHead();
}

void LegacyAnimationBridge::Describe(Engine::TypeBuilder<LegacyAnimationBridge>& t) {
    t.Field("animationData", &LegacyAnimationBridge::animationData);
}

}  // namespace Stridekit
