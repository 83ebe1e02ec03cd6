/*
 * Turns a character's animation states into clip names and passes them to a sprite-sheet player
 * found among the children. Start resolves the mapping list into a table once and only then
 * subscribes, so every state change is a single lookup.
 */
#include "character/animation/AnimationBridge_2DCharacterSystem.hpp"

#include "character/animation/SimpleCharacter.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

// If either the mob or the player is missing, an error is logged and nothing is subscribed, so the
// component stays idle.
void AnimationBridge_2DCharacterSystem::Start() {
    if (!myCharacter.Find(*this)) {
        Engine::Console::Error("Platform Animator unable to find Character or Enemy reference");
        return;
    }
    auto* simple = GetComponentInChildren<CharacterSystem2D::SimpleCharacter>();
    if (!simple) {
        Engine::Console::Error("Platform Animator unable to find Engine Animator reference");
        return;
    }
    simpleCharacter_ = simple;
    clipNames_.clear();
    for (AnimationState s : AllAnimationStates) {
        const AnimationMapping* first = nullptr;
        // The first match wins: with IDLE mapped to "rest" and later to "wait", the table holds
        // "rest".
        for (const AnimationMapping& m : mappings)
            if (m.state == s) {
                first = &m;
                break;
            }
        // Later edits to the mappings have no effect on the table, which is filled only here.
        if (!first) clipNames_.emplace(s, std::string(AsString(s)));
        else if (!first->animationName.empty()) clipNames_.emplace(s, first->animationName);
    }
    myCharacter.Subscribe(
        [this](Engine::Component& sender, const AnimationEventArgs& args) { AnimationStateChanged(sender, args); });
}

void AnimationBridge_2DCharacterSystem::OnDestroy() { myCharacter.Unsubscribe(); }

const std::string* AnimationBridge_2DCharacterSystem::ClipNameOf(AnimationState state) const {
    auto it = clipNames_.find(state);
    return it == clipNames_.end() ? nullptr : &it->second;
}

void AnimationBridge_2DCharacterSystem::AnimationStateChanged(Engine::Component&, const AnimationEventArgs& args) {
    CharacterSystem2D::SimpleCharacter* simple = simpleCharacter_.Get();
    // The player is held by handle and looked up on each change, so an event that finds it gone is
    // ignored.
    if (!simple) return;
    if (const std::string* name = ClipNameOf(args.State())) simple->SwitchAnimation(*name);
}

void AnimationBridge_2DCharacterSystem::Describe(Engine::TypeBuilder<AnimationBridge_2DCharacterSystem>& t) {
    t.Field("mappings", &AnimationBridge_2DCharacterSystem::mappings);
}

}  // namespace Stridekit
