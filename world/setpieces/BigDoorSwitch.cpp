/*
 * Drives a plate and a gate together from the weight of the hero standing in the trigger. Each
 * physics stay offers a push, but pushAvailable lets one through until a release makes the switch
 * ready again. A push that reaches the required weight ends by setting holdTheDoor, after which
 * leaving the plate no longer releases it. Both ways of closing go through MoveBack, which also
 * rearms the push.
 */
#include "world/setpieces/BigDoorSwitch.hpp"

#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/tween/Tweens.hpp"
#include "run/gameplay/GameplayDirector.hpp"
#include "run/hero/Hero.hpp"
#include "run/items/CharacterItem.hpp"

namespace Brem {

void BigDoorSwitch::Describe(Engine::TypeBuilder<BigDoorSwitch>& t) {
    t.Field("switchTransform", &BigDoorSwitch::switchTransform)
        .Field("doorTransform", &BigDoorSwitch::doorTransform)
        .Field("requiredWeight", &BigDoorSwitch::requiredWeight)
        .Field("maxSwitchDisplacement", &BigDoorSwitch::maxSwitchDisplacement)
        .Field("maxDoorDisplacement", &BigDoorSwitch::maxDoorDisplacement)
        .Field("pushTimeFactor", &BigDoorSwitch::pushTimeFactor)
        .Field("releaseTimeFactor", &BigDoorSwitch::releaseTimeFactor)
        .Field("doorOpening", &BigDoorSwitch::doorOpening)
        .Field("doorClosing", &BigDoorSwitch::doorClosing)
        .Field("OnDoorClose", &BigDoorSwitch::OnDoorClose);
}

// The resting positions are the base for every later move, so pushes and releases cannot add up to
// a drift.
void BigDoorSwitch::Start() {
    if (Engine::SceneObject* plate = switchTransform.Get()) switchStartPosition = plate->GetTransform().Position();
    if (Engine::SceneObject* gate = doorTransform.Get()) doorStartPosition = gate->GetTransform().Position();
}

// The hero alone counts 1, so two weighted items make 3. The princess gives 5 at once, whatever
// else is carried, and empty handles are skipped.
int BigDoorSwitch::WeightOf(const Hero& hero) {
    int weight = 1;
    for (const auto& handle : hero.currentItems) {
        const CharacterItem* item = handle.Get();
        if (!item) continue;
        if (item->ItemType() == ItemTypes::Princess) return 5;
        if (item->hasWeight) ++weight;
    }
    return weight;
}

void BigDoorSwitch::OnTriggerStay2D(Engine::Collider2D& other) {
    Hero* standing = other.Owner().GetComponent<Hero>();
    if (!standing) return;
    // The hero rides the plate down on his own feet: the character engine keeps his parent (it
    // takes it back on the next grounded step), so he is not made a child of the plate.
    hero = Engine::Handle<Hero>(standing);
    // Called on every stay, but PushDoor acts on the first only: an item picked up while standing
    // here does not change the push under way.
    PushDoor(WeightOf(*standing));
}

void BigDoorSwitch::OnTriggerExit2D(Engine::Collider2D&) {
    Hero* standing = hero.Get();
    // A held gate ignores the exit and keeps the hero's handle; without this check, stepping off
    // would close it again.
    if (!standing || holdTheDoor) return;
    hero = {};
    ReleaseDoor();
}

void BigDoorSwitch::StopTweens() {
    switchTweener.Kill();
    doorTweener.Kill();
}

// Both displacement and duration grow with the weight. With the default values, weight 2 of 5
// gives a share of 0.4: the plate sinks 0.32 and the gate rises 1.6, both over 4 seconds.
void BigDoorSwitch::PushDoor(int weight) {
    if (weight <= 0 || !pushAvailable) return;
    if (Engine::AudioSource* sound = doorOpening.Get()) sound->Play();
    pushAvailable = false;
    lastWeight = static_cast<float>(weight);
    // Tweens of an earlier release may still be running and would pull the same transforms the
    // other way.
    StopTweens();
    const float share = lastWeight / requiredWeight;
    const float seconds = pushTimeFactor * lastWeight;
    if (Engine::SceneObject* plate = switchTransform.Get())
        switchTweener = Engine::Tweens::Move(plate->GetTransform(),
                                             switchStartPosition + Engine::Vec3{0, -1, 0} * (share * maxSwitchDisplacement),
                                             seconds)
                            .SetEase(Engine::Ease::Linear);
    if (Engine::SceneObject* gate = doorTransform.Get()) {
        doorTweener = Engine::Tweens::Move(gate->GetTransform(),
                                           doorStartPosition + Engine::Vec3{0, 1, 0} * (share * maxDoorDisplacement), seconds)
                          .SetEase(Engine::Ease::Linear);
        if (lastWeight >= requiredWeight) {
            // The callback holds a handle instead of a bare pointer, since the switch may be gone
            // by the time the gate arrives.
            Engine::Handle<BigDoorSwitch> self(this);
            doorTweener.OnComplete([self] {
                if (BigDoorSwitch* s = self.Get()) {
                    s->StopTweens();
                    s->holdTheDoor = true;
                }
            });
        }
    }
}

// The given seconds apply to the gate alone; the plate takes its time from lastWeight, so after a
// push of weight 2 it bounces back in 1 second.
void BigDoorSwitch::MoveBack(float seconds, Engine::Ease gateEase, bool withEnding) {
    if (Engine::AudioSource* sound = doorClosing.Get()) sound->Play();
    if (Engine::AudioSource* sound = doorOpening.Get()) sound->Stop();
    StopTweens();
    if (Engine::SceneObject* plate = switchTransform.Get())
        switchTweener = Engine::Tweens::Move(plate->GetTransform(), switchStartPosition, lastWeight * releaseTimeFactor)
                            .SetEase(Engine::Ease::OutBounce);
    Engine::Handle<BigDoorSwitch> self(this);
    if (Engine::SceneObject* gate = doorTransform.Get())
        doorTweener = Engine::Tweens::Move(gate->GetTransform(), doorStartPosition, seconds)
                          .SetEase(gateEase)
                          .OnComplete([self, withEnding] {
                              if (BigDoorSwitch* s = self.Get()) s->OnDoorClose.Invoke();
                              // Stands outside the handle check, so the ending is requested when
                              // the gate lands even if the switch no longer exists.
                              if (withEnding) GameplayDirector::LoadEnding(EndingTypes::PrincessToDesertGate, 0.5f);
                          });
    // Reset only after the plate's duration was worked out from the old weight.
    lastWeight = 5;
    pushAvailable = true;
}

void BigDoorSwitch::ReleaseDoor() {
    // With the push still available there is nothing to undo, and the closing sound must not play.
    if (pushAvailable) return;
    MoveBack(lastWeight * releaseTimeFactor, Engine::Ease::InExpo, false);
}

// Skips the check that ReleaseDoor makes, so the gate's closing move and its ending run even when
// nobody has pushed the plate.
void BigDoorSwitch::QuickReleaseDoor() { MoveBack(0.25f, Engine::Ease::InExpo, true); }

void BigDoorSwitch::Activate_() {
    holdTheDoor = false;
    if (Hero* h = Hero::Instance()) h->SetInputState(HeroInputState::Blocked);
    QuickReleaseDoor();
}

}  // namespace Brem
