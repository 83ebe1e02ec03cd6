#include "character/animation/SoundEffect_Bridge.hpp"

#include "character/core/TimeManager.hpp"
#include "character/worldkit/KitObjects.hpp"
#include "engine/Console.hpp"

namespace Stridekit {

void SoundEffect_Bridge::Start() {
    if (!myCharacter.Find(*this)) {
        Engine::Console::Error("Sound Effect Animation Bridge unable to find Character or Enemy reference");
        return;
    }
    myCharacter.Subscribe([this](Engine::Component& sender, const AnimationEventArgs& args) {
        AnimationStateChanged(sender, args);
    });
}

void SoundEffect_Bridge::OnDestroy() { myCharacter.Unsubscribe(); }

bool SoundEffect_Bridge::Matches(const SoundEffectMapping& mapping, AnimationState state,
                                 AnimationState previousState) const {
    if (mapping.state != state) return false;
    if (mapping.previousState != AnimationState::NONE && mapping.previousState != previousState) return false;
    const IMob* mob = myCharacter.Get();
    return GroundLayerMatches(mapping.groundLayer, mob ? mob->GroundLayer() : -1);
}

void SoundEffect_Bridge::Play(const SoundEffectMapping& mapping) {
    if (auto* sound = dynamic_cast<ISoundEffect*>(mapping.soundEffect.Get())) sound->Play();
}

void SoundEffect_Bridge::AnimationStateChanged(Engine::Component&, const AnimationEventArgs& args) {
    // A new state always ends the repeats of the old one.
    StopAllRoutines();
    for (size_t i = 0; i < mappings.size(); ++i) {
        const SoundEffectMapping& mapping = mappings[i];
        if (!Matches(mapping, args.State(), args.PreviousState())) continue;
        if (mapping.repeatInterval > 0) StartRoutine(Repeat(i));
        else Play(mapping);
    }
}

Engine::Routine SoundEffect_Bridge::Repeat(size_t index) {
    co_await Engine::NextFrame{};
    if (index >= mappings.size()) co_return;
    Play(mappings[index]);
    for (;;) {
        if (TimeManager::Paused()) co_await Engine::NextFrame{};
        else co_await Engine::WaitSeconds{mappings[index].repeatInterval};
        if (index >= mappings.size()) co_return;
        const SoundEffectMapping& mapping = mappings[index];
        const IMob* mob = myCharacter.Get();
        if (!mob) co_return;
        if (!TimeManager::Paused() && mob->GetAnimationState() == mapping.state &&
            GroundLayerMatches(mapping.groundLayer, mob->GroundLayer()))
            Play(mapping);
    }
}

}  // namespace Stridekit
