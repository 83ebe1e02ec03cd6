/*
 * Splits a use of the whistle over two calls that share `lastPedestalID`: OnUse starts the notes
 * and the sound and stores the pedestal's id, and OnWithdraw later stops the notes and announces
 * that id as an event. A use that is never withdrawn therefore activates no pedestal.
 */
#include "run/items/CharacterItem_WhistleOfTime.hpp"

#include "character/core/AnimationState.hpp"
#include "character/core/Character.hpp"
#include "engine/SceneObject.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "run/hero/Hero.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace Brem {

void CharacterItem_WhistleOfTime::Describe(Engine::TypeBuilder<CharacterItem_WhistleOfTime>& t) {
    t.Field("notes", &CharacterItem_WhistleOfTime::notes);
}

void CharacterItem_WhistleOfTime::OnAwake() { whistleSound_ = GetComponent<Engine::AudioSource>(); }

void CharacterItem_WhistleOfTime::OnUse(const std::any& data) {
    if (Engine::ParticleSystem* n = notes.Get()) n->Play();
    // The base's use sound falls back to the same source: the tune is played once.
    if (Engine::AudioSource* sound = whistleSound_.Get(); sound && sound != soundOnUse.Get()) sound->Play();
    if (Hero* hero = OwnerHero())
        if (Stridekit::Character* c = hero->GetCharacter()) {
            // Vertical speed is cleared before the idle animation is forced; without an owner or
            // its character, both are skipped and the tune still plays.
            c->SetVelocityY(0);
            c->ForceAnimation(Stridekit::AnimationState::IDLE, 0.2f);
        }
    const int* pedestal = std::any_cast<int>(&data);
    // Data without an int stores -1, which also wipes the id of an earlier use, so OnWithdraw
    // cannot announce that pedestal again.
    lastPedestalID = pedestal ? *pedestal : -1;
}

void CharacterItem_WhistleOfTime::OnWithdraw() {
    if (Engine::ParticleSystem* n = notes.Get()) n->Stop();
    // Zero counts as a real id; only negative values mean none.
    if (lastPedestalID < 0) return;
    auto activated = std::make_shared<Services::E_WhistlePedestalActivated>();
    activated->id = lastPedestalID;
    activated->playSound = true;
    Services::Events::Trigger<Services::E_WhistlePedestalActivated>(activated);
}

void CharacterItem_WhistleOfTime::PrepareToSacrifice() {
    CharacterItem::PrepareToSacrifice();
    Services::Events::Trigger<Services::E_DeactivateCurrentPedestal>();
}

Engine::AudioSource* CharacterItem_WhistleOfTime::WhistleSound() const { return whistleSound_.Get(); }

}  // namespace Brem
