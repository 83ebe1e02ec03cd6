/*
 * Keeps a list of the characters inside the trigger on the same object and changes their velocity
 * once per update. The trigger's two events edit the list, and ApplyEffect walks it. Init makes
 * the subscriptions and OnDestroy removes them by the ids Init stored.
 */
#include "kit/triggers/WindAffector.hpp"

#include <algorithm>
#include <cmath>

#include "character/core/Character.hpp"
#include "character/common/TimeManager.hpp"
#include "engine/Transform.hpp"
#include "kit/triggers/Trigger.hpp"

namespace Stridekit {

void WindAffector::Init() {
    myTrigger = GetComponent<Trigger>();
    affectedCharacters.clear();
    if (Trigger* trigger = myTrigger.Get()) {
        // The callbacks hold a handle instead of the bare pointer, so an event that arrives once
        // this component is gone finds none and does nothing.
        const Engine::Handle<WindAffector> self(this);
        enteredId_ = trigger->TriggerEntered.Add([self](Engine::Component& s, const CharacterEventArgs& a) {
            if (WindAffector* w = self.Get()) w->HandleTriggerEntered(s, a);
        });
        exitedId_ = trigger->TriggerExited.Add([self](Engine::Component& s, const CharacterEventArgs& a) {
            if (WindAffector* w = self.Get()) w->HandleTriggerExited(s, a);
        });
    }
}

void WindAffector::OnDestroy() {
    if (Trigger* trigger = myTrigger.Get()) {
        trigger->TriggerEntered.Remove(enteredId_);
        trigger->TriggerExited.Remove(exitedId_);
    }
}

void WindAffector::HandleTriggerEntered(Engine::Component&, const CharacterEventArgs& args) {
    Character* c = args.GetCharacter();
    if (!c) return;
    // One entry per character: a second one would double the push, and a single exit would leave
    // it behind.
    for (const auto& h : affectedCharacters)
        if (h.Get() == c) return;
    affectedCharacters.emplace_back(c);
}

void WindAffector::HandleTriggerExited(Engine::Component&, const CharacterEventArgs& args) {
    Character* c = args.GetCharacter();
    if (!c) return;
    auto it = std::find_if(affectedCharacters.begin(), affectedCharacters.end(),
                           [c](const Engine::Handle<Character>& h) { return h.Get() == c; });
    if (it != affectedCharacters.end()) affectedCharacters.erase(it);
}

void WindAffector::ApplyEffect() {
    const float dt = TimeManager::FrameTime();
    const Engine::Vec2 here = GetTransform().Position2D();
    for (const auto& h : affectedCharacters) {
        Character* c = h.Get();
        if (!c) continue;
        // Here acceleration is taken as the velocity itself, with neither frame time nor fading
        // applied.
        if (instantlySetVelocity) {
            c->SetVelocityX(acceleration.x);
            c->SetVelocityY(acceleration.y);
            continue;
        }
        Engine::Vec2 a = acceleration;
        if (fadeWithDistance > 0) {
            const Engine::Vec2 d = c->GetTransform().Position2D() - here;
            // With fadeWithDistance 10, a character 4 away gets 0.6 of the push. At 12 the factor
            // is -0.2, which is cut to zero so that the wind never pulls backwards.
            const float f = 1.0f - std::sqrt(d.x * d.x + d.y * d.y) / fadeWithDistance;
            a = f < 0 ? Engine::Vec2{} : Engine::Vec2{a.x * f, a.y * f};
        }
        c->AddVelocity(a.x * dt, a.y * dt, true);
    }
}

}  // namespace Stridekit
