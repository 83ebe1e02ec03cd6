/*
 * Directs the hero during a cinematic: walking, teleporting, hiding, hopping in surprise,
 * tripping, handing over items and changing skin. The hero is looked up through Hero::Instance()
 * when needed, and its absence either does nothing or marks the step done. The walking and key
 * steps share the single currentKey of the hero's automatic input: they enable that input at the
 * start, set the key while they run and clear it in EndStep. The steps that start a walk, a
 * hand-over or the trip finish through callbacks that hold them weakly.
 */
#include "presentation/cinematics/HeroCinematicSteps.hpp"

#include <algorithm>

#include "character/core/AnimationState.hpp"
#include "character/core/Character.hpp"
#include "engine/Console.hpp"
#include "engine/EnumNames.hpp"
#include "engine/SceneObject.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"
#include "presentation/cinematics/CinematicManager.hpp"
#include "run/hero/Hero.hpp"
#include "run/items/CharacterItem.hpp"
#include "run/items/CharacterItem_Pizza.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/PlatformServices.hpp"

namespace Brem {

using Stridekit::AutomaticInputKey;

namespace {

// Null without a hero or when the hero's handle is empty; SetKey then does nothing.
Stridekit::AutomaticInput* ScriptInput() {
    Hero* hero = Hero::Instance();
    return hero ? hero->automaticInput.Get() : nullptr;
}

void SetKey(AutomaticInputKey key) {
    if (Stridekit::AutomaticInput* input = ScriptInput()) input->currentKey = key;
}

void ForceAnimation(Stridekit::AnimationState state, float seconds) {
    if (Hero* hero = Hero::Instance())
        if (Stridekit::Character* character = hero->GetCharacter()) character->ForceAnimation(state, seconds);
}

}  // namespace

// --- walking by script input ---

void WalkTowardsCinematicStep::Describe(Engine::TypeBuilder<WalkTowardsCinematicStep>& t) {
    t.Field("target", &WalkTowardsCinematicStep::target).Field("duration", &WalkTowardsCinematicStep::duration);
}

// Picks the key from the offset to the target. With a threshold of 0.1, an offset of x -2 gives
// Left, while x 0.05 and y 3 gives None, because neither test on x passes although the target is
// still 3 away.
AutomaticInputKey WalkTowardsCinematicStep::KeyTowardsTarget() const {
    const Hero* hero = Hero::Instance();
    const Engine::SceneObject* goal = target.Get();
    if (!hero || !goal) return AutomaticInputKey::None;
    const Engine::Vec3 to = goal->GetTransform().Position() - hero->GetTransform().Position();
    if (std::sqrt(to.x * to.x + to.y * to.y + to.z * to.z) < minThreeshold) return AutomaticInputKey::None;
    if (to.x < -minThreeshold) return AutomaticInputKey::Left;
    if (to.x > minThreeshold) return AutomaticInputKey::Right;
    return AutomaticInputKey::None;
}

void WalkTowardsCinematicStep::RunStep(CinematicManager&) {
    // Only enables the input; the key itself is chosen in UpdateStep.
    if (Hero* hero = Hero::Instance()) hero->EnableAutomaticInput();
}

// Chosen anew at each update, so a hero that overshoots turns back, and one that has arrived
// stands still while the duration runs out.
void WalkTowardsCinematicStep::UpdateStep(CinematicManager&) { SetKey(KeyTowardsTarget()); }

// The duration is a minimum, not a limit: with 2 seconds, an arrival after 0.5 waits until 2, and
// an arrival after 5 ends at 5. A missing hero or target also gives None, which leaves just the
// duration to wait for.
bool WalkTowardsCinematicStep::IsDone() {
    // Reached, or straight above or below (a point no walk reaches): no key to hold.
    return KeyTowardsTarget() == AutomaticInputKey::None && ElapsedTime() >= duration;
}

// A skip can end the step in mid-walk, and without this the last key would stay pressed.
void WalkTowardsCinematicStep::EndStep(CinematicManager&) { SetKey(AutomaticInputKey::None); }

void InputCinematicStep::Describe(Engine::TypeBuilder<InputCinematicStep>& t) {
    t.Field("stepKey", &InputCinematicStep::stepKey).Field("duration", &InputCinematicStep::duration);
}

void InputCinematicStep::RunStep(CinematicManager&) {
    if (Hero* hero = Hero::Instance()) hero->EnableAutomaticInput();
    // The key stays held until EndStep clears it or something else sets another.
    SetKey(stepKey);
}

void InputCinematicStep::EndStep(CinematicManager&) { SetKey(AutomaticInputKey::None); }

std::string InputCinematicStep::ToString() const {
    return "Input Step: Do " + Engine::EnumUtils<AutomaticInputKey>::ToString(stepKey);
}

void MoveHorizontallyToCinematicStep::Describe(Engine::TypeBuilder<MoveHorizontallyToCinematicStep>& t) {
    t.Field("to", &MoveHorizontallyToCinematicStep::to)
        .Field("movementTimeout", &MoveHorizontallyToCinematicStep::movementTimeout)
        .Field("faceToPoint", &MoveHorizontallyToCinematicStep::faceToPoint)
        .Field("point", &MoveHorizontallyToCinematicStep::point);
}

void MoveHorizontallyToCinematicStep::RunStep(CinematicManager& manager) {
    Hero* hero = Hero::Instance();
    const Engine::SceneObject* goal = to.Get();
    if (!hero || !goal) {
        Engine::Console::Warning("MoveHorizontallyToCinematicStep in " + manager.Owner().Name() +
                                 " has no hero or no place to go");
        // No walk will start, so no callback would ever set the flag.
        done = true;
        return;
    }
    std::weak_ptr<MoveHorizontallyToCinematicStep> self = WeakSelf<MoveHorizontallyToCinematicStep>();
    // The hero may be destroyed before the walk settles, so the callback resolves a handle instead
    // of keeping the raw pointer.
    Engine::Handle<Hero> heroHandle(hero);
    // Settled either way (a walk that fails still ends the step).
    hero->MoveTo(goal->GetTransform().Position().x, movementTimeout).Finally([self, heroHandle] {
        auto step = self.lock();
        if (!step) return;
        Hero* h = heroHandle.Get();
        const Engine::SceneObject* look = step->point.Get();
        // When no turn is wanted, or the hero or the point has gone meanwhile, the walk alone
        // completes the step.
        if (!step->faceToPoint || !h || !look) {
            step->done = true;
            return;
        }
        // Measured after the walk, from where the hero really stopped. A point at 3 and a hero at
        // 5 give -2, so it faces left; equal positions also give left.
        const bool right = look->GetTransform().Position().x - h->GetTransform().Position().x > 0;
        // The step now waits for the turn as well, and done is set when that settles.
        h->FaceTo(right).Finally([self] {
            if (auto s = self.lock()) s->done = true;
        });
    });
}

// --- placing and showing the hero ---

void TeleportHeroCinematicStep::Describe(Engine::TypeBuilder<TeleportHeroCinematicStep>& t) {
    t.Field("destination", &TeleportHeroCinematicStep::destination);
}

void TeleportHeroCinematicStep::RunStep(CinematicManager&) {
    Hero* hero = Hero::Instance();
    const Engine::SceneObject* place = destination.Get();
    // The whole position is copied, depth included; rotation is not touched.
    if (hero && place) hero->GetTransform().SetPosition(place->GetTransform().Position());
}

void HideHeroCinematicStep::Describe(Engine::TypeBuilder<HideHeroCinematicStep>& t) {
    t.Field("hide", &HideHeroCinematicStep::hide);
}

void HideHeroCinematicStep::RunStep(CinematicManager&) {
    if (Hero* hero = Hero::Instance()) hero->SetVisible(!hide);
}

bool WaitToGroundCinematicStep::IsDone() {
    Hero* hero = Hero::Instance();
    const Stridekit::Character* character = hero ? hero->GetCharacter() : nullptr;
    // Without a character there is no ground to wait for.
    return !character || character->Grounded();
}

// --- the surprise and the trip ---

void SurpriseHeroCinematicStep::Describe(Engine::TypeBuilder<SurpriseHeroCinematicStep>& t) {
    t.Field("delay", &SurpriseHeroCinematicStep::delay)
        .Field("duration", &SurpriseHeroCinematicStep::duration)
        .Field("distance", &SurpriseHeroCinematicStep::distance)
        .Field("faceToRight", &SurpriseHeroCinematicStep::faceToRight)
        .Field("timeToEndStep", &SurpriseHeroCinematicStep::timeToEndStep);
}

void SurpriseHeroCinematicStep::UpdateStep(CinematicManager&) {
    // The surprise fires once, in the first update after the delay. The comparison is strict, so
    // even a delay of 0 needs some time to have passed.
    if (surprised || ElapsedTime() <= delay) return;
    // Set before the hero is checked, so a hero that appears later is not surprised.
    surprised = true;
    Hero* hero = Hero::Instance();
    if (!hero) return;
    hero->FaceTo(faceToRight);
    hero->SetVisibleExclamation(true);
    // One hop: with a distance of 1 and a duration of 0.4 the hero rises by 1 in 0.2 seconds and
    // is back down at 0.4. A negative distance counts as 0, so the hero never dips below its
    // start.
    Engine::Tweens::MoveY(hero->GetTransform(), std::max(0.0f, distance), duration * 0.5f)
        .SetRelative()
        .SetLoops(2, Engine::LoopType::Yoyo)
        .SetEase(Engine::Ease::Linear);
    ForceAnimation(Stridekit::AnimationState::FALL, duration);
}

void SurpriseHeroCinematicStep::EndStep(CinematicManager&) {
    // Also reached when a skip comes before the delay is over and the mark was never shown.
    if (Hero* hero = Hero::Instance()) hero->SetVisibleExclamation(false);
}

void ViriTripOnCinematicStep::Describe(Engine::TypeBuilder<ViriTripOnCinematicStep>& t) {
    t.Field("flyingTime", &ViriTripOnCinematicStep::flyingTime)
        .Field("height", &ViriTripOnCinematicStep::height)
        .Field("width", &ViriTripOnCinematicStep::width)
        .Field("slidingTime", &ViriTripOnCinematicStep::slidingTime)
        .Field("RelativeSlidingMovement", &ViriTripOnCinematicStep::RelativeSlidingMovement)
        .Field("delayAfterEnd", &ViriTripOnCinematicStep::delayAfterEnd)
        .Field("faceplantTimeAdded", &ViriTripOnCinematicStep::faceplantTimeAdded)
        .Field("dustParticles", &ViriTripOnCinematicStep::dustParticles);
}

void ViriTripOnCinematicStep::RunStep(CinematicManager& manager) {
    Hero* hero = Hero::Instance();
    if (!hero) {
        Engine::Console::Warning("ViriTripOnCinematicStep in " + manager.Owner().Name() + ": no hero");
        done = true;
        return;
    }
    Engine::Transform& body = hero->GetTransform();
    // The flight aims at absolute positions, so the starting point is read once, before a tween
    // moves the hero.
    const float x = body.Position().x;
    const float y = body.Position().y;
    std::weak_ptr<ViriTripOnCinematicStep> self = WeakSelf<ViriTripOnCinematicStep>();
    // Copied out so that the dust callback does not depend on the step still being alive.
    Engine::Handle<Engine::ParticleSystem> dust = dustParticles;
    // Lasts from 0.8 of the flight to the end of the pause, plus the extra time. A flight of 1, a
    // slide of 0.5 and a pause of 1 give 0.2 + 0.5 + 1 = 1.7, which ends at 2.5, just when done is
    // set, if nothing is added.
    const float faceplant = flyingTime * 0.2f + slidingTime + delayAfterEnd + faceplantTimeAdded;
    Engine::Sequence trip = Engine::Tweens::NewSequence();
    // Both flight tweens start at 0 and last flyingTime, the vertical one as two halves up and
    // down, so the appended slide begins on landing. With a flight of 1, a slide of 0.5 and a
    // pause of 1, the fall animation comes at 0.8, the dust at 0.9, the slide runs from 1 to 1.5
    // and done follows at 2.5.
    trip.Insert(0, Engine::Tweens::MoveX(body, x + width, flyingTime).SetEase(Engine::Ease::Linear))
        .Insert(0, Engine::Tweens::MoveY(body, y + height, flyingTime * 0.5f)
                       .SetLoops(2, Engine::LoopType::Yoyo)
                       .SetEase(Engine::Ease::OutQuad))
        .Append(Engine::Tweens::MoveX(body, RelativeSlidingMovement, slidingTime)
                    .SetRelative()
                    .SetEase(Engine::Ease::OutQuad))
        .AppendInterval(delayAfterEnd)
        .AppendCallback([self] {
            if (auto step = self.lock()) step->done = true;
        })
        .InsertCallback(flyingTime * 0.8f,
                        [faceplant] { ForceAnimation(Stridekit::AnimationState::CUSTOM_0, faceplant); })
        .InsertCallback(flyingTime * 0.9f, [dust] {
            if (Engine::ParticleSystem* p = dust.Get()) p->Emit(50);
        });
    // Covers the flight up to the moment the CUSTOM_0 animation takes over.
    ForceAnimation(Stridekit::AnimationState::GLIDE, flyingTime * 0.8f);
}

// --- items and skin ---

void RemoveItemCinematicStep::Describe(Engine::TypeBuilder<RemoveItemCinematicStep>& t) {
    t.Field("item", &RemoveItemCinematicStep::item);
}

void RemoveItemCinematicStep::RunStep(CinematicManager&) {
    if (Hero* hero = Hero::Instance()) hero->RemoveTreasure(item);
}

void GivePizzaCinematicStep::Describe(Engine::TypeBuilder<GivePizzaCinematicStep>& t) {
    t.Field("to", &GivePizzaCinematicStep::to);
}

void GivePizzaCinematicStep::RunStep(CinematicManager& manager) {
    Hero* hero = Hero::Instance();
    // Null without a hero, without such an item, or when the item is of another class; one
    // fallback below serves all three.
    auto* pizza = dynamic_cast<CharacterItem_Pizza*>(hero ? hero->GetItem(ItemTypes::Pizza) : nullptr);
    Engine::SceneObject* receiver = to.Get();
    if (!pizza || !receiver) {
        // Nothing to hand over: the cinematic goes on rather than waiting for good.
        Engine::Console::Warning("GivePizzaCinematicStep in " + manager.Owner().Name() +
                                 ": the hero has no pizza to give, or there is nobody to give it to");
        given = true;
        return;
    }
    std::weak_ptr<GivePizzaCinematicStep> self = WeakSelf<GivePizzaCinematicStep>();
    // The flag means that the hand-over has settled, not that it succeeded.
    pizza->Give(receiver->GetTransform()).Finally([self] {
        if (auto step = self.lock()) step->given = true;
    });
}

void SetSkinCinematicStep::Describe(Engine::TypeBuilder<SetSkinCinematicStep>& t) {
    t.Field("skin", &SetSkinCinematicStep::skin);
}

void SetSkinCinematicStep::RunStep(CinematicManager&) {
    auto skins = Core::Get<Services::IHeroSkinsService>();
    skins->Set(skin);
    // Refresh comes after Set, so that it works with the newly chosen skin.
    skins->Refresh();
}

}  // namespace Brem
