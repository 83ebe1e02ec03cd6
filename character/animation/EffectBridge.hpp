#pragma once
#include <string>
#include <vector>

#include "character/animation/BridgeLinks.hpp"
#include "character/animation/EffectMappings.hpp"
#include "character/animation/IAnimationBridge.hpp"
#include "character/common/TimeManager.hpp"
#include "engine/Component.hpp"
#include "engine/Console.hpp"
#include "engine/Routine.hpp"

namespace Stridekit {

/// What the effect bridges share: a list of mappings from animation states to an effect, each
/// optionally only after a given state, only on given ground layers, and repeated while the state
/// lasts. A bridge says what playing one of its mappings does.
template <class Mapping> class EffectBridge : public Engine::Component, public IAnimationBridge {
public:
    std::vector<Mapping> mappings;

    void Reset() override {}
    Engine::Animator* GetAnimator() const override { return nullptr; }

protected:
    void OnDestroy() override { myCharacter.Unsubscribe(); }

    /// Finds the mob and listens to its state changes; false (with `bridgeName` in the error) when
    /// there is none.
    bool LinkToMob(const std::string& bridgeName) {
        if (!myCharacter.Find(*this)) {
            Engine::Console::Error(bridgeName + " unable to find Character or Enemy reference");
            return false;
        }
        myCharacter.Subscribe(
            [this](Engine::Component& sender, const AnimationEventArgs& args) { AnimationStateChanged(sender, args); });
        return true;
    }

    void AnimationStateChanged(Engine::Component&, const AnimationEventArgs& args) {
        // A new state always ends the repeats of the old one.
        this->StopAllRoutines();
        for (size_t i = 0; i < mappings.size(); ++i) {
            const Mapping& mapping = mappings[i];
            if (!Matches(mapping, args.State(), args.PreviousState())) continue;
            if (mapping.repeatInterval > 0) this->StartRoutine(Repeat(i));
            else Play(mapping);
        }
    }

    virtual void Play(const Mapping& mapping) = 0;

    MobLink myCharacter;

private:
    bool Matches(const Mapping& mapping, AnimationState state, AnimationState previousState) const {
        if (mapping.state != state) return false;
        if (mapping.previousState != AnimationState::NONE && mapping.previousState != previousState) return false;
        const IMob* mob = myCharacter.Get();
        return GroundLayerMatches(mapping.groundLayer, mob ? mob->GroundLayer() : -1);
    }

    Engine::Routine Repeat(size_t index) {
        co_await Engine::NextFrame{};
        if (index >= mappings.size()) co_return;
        Play(mappings[index]);
        for (;;) {
            if (TimeManager::Paused()) co_await Engine::NextFrame{};
            else co_await Engine::WaitSeconds{mappings[index].repeatInterval};
            if (index >= mappings.size()) co_return;
            const Mapping& mapping = mappings[index];
            const IMob* mob = myCharacter.Get();
            if (!mob) co_return;
            if (!TimeManager::Paused() && mob->GetAnimationState() == mapping.state &&
                GroundLayerMatches(mapping.groundLayer, mob->GroundLayer()))
                Play(mapping);
        }
    }
};

}  // namespace Stridekit
