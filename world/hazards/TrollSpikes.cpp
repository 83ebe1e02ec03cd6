/*
 * Aims spikes at the hero, flies them there and settles the outcome on arrival. Activate_ builds
 * one sequence of turn, flight and result; GetSpikesBroken or KillViri appends the last part. The
 * callbacks look up the spikes and the hero again when they run, since either may have gone by
 * then.
 */
#include "world/hazards/TrollSpikes.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/SceneObject.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/tween/Tweens.hpp"
#include "run/gameplay/GameplayDirector.hpp"
#include "run/hero/Hero.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace Brem {

void TrollSpikes::Describe(Engine::TypeBuilder<TrollSpikes>& t) {
    t.Field("sprites", &TrollSpikes::sprites)
        .Field("brokenSprites", &TrollSpikes::brokenSprites)
        .Field("bloodParticles", &TrollSpikes::bloodParticles)
        .Field("spikesBrokenShakePreset", &TrollSpikes::spikesBrokenShakePreset);
}

// Stops the pending steps, including an ending not yet loaded.
void TrollSpikes::OnDestroy() { sequence_.Kill(); }

float TrollSpikes::AimAngle(Engine::Vec2 heroPosition) const {
    const Engine::Vec2 toSpikes = GetTransform().Position2D() - heroPosition;
    // The unsigned angle from the world's right, 0 to 180 degrees.
    const float length = std::sqrt(toSpikes.x * toSpikes.x + toSpikes.y * toSpikes.y);
    // The clamp keeps rounding from pushing the ratio outside what acos accepts; a length near
    // zero counts as angle 0 instead of dividing by it.
    const float unsignedAngle =
        length < 1e-6f ? 0 : std::acos(std::clamp(toSpikes.x / length, -1.0f, 1.0f)) * 180 / std::numbers::pi_v<float>;
    // Spikes straight above the hero give 90 - 90 = 0, to the right 0 - 90 = -90, to the left 180
    // - 90 = 90.
    return unsignedAngle - 90;
}

void TrollSpikes::Activate_() {
    Hero* hero = Hero::Instance();
    if (!hero) return;
    hero->SetInputState(HeroInputState::Disabled);
    // The target is fixed now; the flight does not follow the hero.
    const Engine::Vec3 target = hero->GetTransform().Position();
    Engine::Transform& body = GetTransform();
    // A second activation replaces the running sequence, so two never move the spikes together.
    sequence_.Kill();
    sequence_ = Engine::Tweens::NewSequence();
    sequence_.Append(Engine::Tweens::Rotate(body, AimAngle(target.xy()), 0.5).SetEase(Engine::Ease::InOutBack));
    sequence_.Append(Engine::Tweens::Move(body, target, 0.5).SetEase(Engine::Ease::InBack));
    // The form is read at activation, so a change during the 1 s of turn and flight does not alter
    // the outcome.
    if (hero->isSuperViri) GetSpikesBroken(sequence_);
    else KillViri(sequence_);
}

void TrollSpikes::GetSpikesBroken(Engine::Sequence& sequence) {
    Engine::Handle<TrollSpikes> self(this);
    sequence.AppendCallback([self] {
        TrollSpikes* spikes = self.Get();
        if (!spikes) return;
        // Gives back the control that Activate_ took; the hero survives this branch.
        if (Hero* hero = Hero::Instance()) hero->SetInputState(HeroInputState::Enabled);
        if (Engine::SceneObject* whole = spikes->sprites.Get()) whole->SetActive(false);
        if (Engine::SceneObject* broken = spikes->brokenSprites.Get()) {
            // The parent comes on first, so the broken sprites are not under an inactive parent
            // when Break reaches them.
            if (Engine::Transform* parent = broken->GetTransform().Parent()) parent->Owner().SetActive(true);
            broken->SendMessage("Break");
        }
        Services::E_CameraShake shake;
        shake.shakePreset = spikes->spikesBrokenShakePreset;
        Services::Events::Trigger<Services::E_CameraShake>(shake);
    });
}

void TrollSpikes::KillViri(Engine::Sequence& sequence) {
    Engine::Handle<TrollSpikes> self(this);
    sequence.AppendCallback([self] {
        TrollSpikes* spikes = self.Get();
        Hero* hero = Hero::Instance();
        if (!spikes || !hero) return;
        if (spikes->bloodParticles)
            Engine::Templates::Instantiate(*spikes->bloodParticles, nullptr, hero->GetTransform().Position());
        hero->Owner().SetActive(false);
    });
    sequence.AppendInterval(1.5);
    // Captures nothing, so the ending loads even if the step before it found no hero. It comes 2.5
    // s after activation: 0.5 + 0.5 + 1.5.
    sequence.AppendCallback([] { GameplayDirector::LoadEnding(EndingTypes::TriggerTrollSpikes, 0.5f); });
}

}  // namespace Brem
