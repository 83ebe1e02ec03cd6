/*
 * Carries the hero along a dragon's flight as one timed sequence, started by the first valid
 * trigger contact. OnTriggerEnter2D saves what the ride will change, then queues the jump to the
 * seat, the flight, the jump down and the restoring of control. The flight and the second jump run
 * beside the sequence, so matching intervals hold its place. FixLookPosition and FaceToRight turn
 * the dragon through its x scale, which the seated hero inherits as its child.
 */
#include "world/characters/DragonRide.hpp"

#include "character/animation/EngineSpriteDirectionFacer.hpp"
#include "character/core/Character.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/tween/TweenPath.hpp"
#include "engine/tween/Tweens.hpp"
#include "presentation/balloons/ChatManager.hpp"
#include "presentation/narration/NarrationOptionLauncher.hpp"
#include "run/hero/Hero.hpp"
#include "world/characters/NPC.hpp"

namespace Brem {

void DragonRide::Describe(Engine::TypeBuilder<DragonRide>& t) {
    t.Field("tweenPath", &DragonRide::tweenPath)
        .Field("rideTrigger", &DragonRide::rideTrigger)
        .Field("killCollider", &DragonRide::killCollider)
        .Field("rideOffset", &DragonRide::rideOffset)
        .Field("jumpHeight", &DragonRide::jumpHeight)
        .Field("jumpTime", &DragonRide::jumpTime)
        .Field("heroLandPoint", &DragonRide::heroLandPoint)
        .Field("onViriUnridesDragon", &DragonRide::onViriUnridesDragon)
        .Field("used", &DragonRide::used);
}

void DragonRide::Awake() {
    animator = GetComponentInChildren<Engine::Animator>(true);
    npc = GetComponent<NPC>();
    // Stays off until the last callback of the ride turns it on.
    if (NPC* dragon = npc.Get()) dragon->SetEnabled(false);
}

void DragonRide::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (used || !other.Owner().GetComponentInParent<Hero>()) return;
    Hero* hero = Hero::Instance();
    Stridekit::Character* character = hero ? hero->GetCharacter() : nullptr;
    if (!hero || !character) return;
    // Set only once both hero and character are found, so a failed lookup leaves the ride
    // available.
    used = true;
    if (Engine::BoxCollider2D* trigger = rideTrigger.Get()) trigger->SetEnabled(false);
    // Must be read here, because the first callback sets the value to 0 and the last one puts it
    // back.
    savedTerminalVelocity_ = character->terminalVelocity;
    facer_ = hero->Owner().GetComponentInChildren<Stridekit::EngineSpriteDirectionFacer>(true);
    ChatManager::SetEnabled(false);

    Engine::Transform& heroT = hero->GetTransform();
    // Each callback resolves this handle first and does nothing if the dragon has gone.
    Engine::Handle<DragonRide> self(this);
    // Without a path the flight lasts 0 seconds and the landing jump follows the takeoff callback
    // directly.
    const double flight = tweenPath.Get() ? tweenPath->duration : 0;
    ride_ = Engine::Tweens::NewSequence();
    ride_.AppendCallback([self, hero, character] {
        DragonRide* ride = self.Get();
        if (!ride) return;
        if (NPC* dragon = ride->npc.Get()) dragon->SetEnabled(false);
        if (Engine::BoxCollider2D* kill = ride->killCollider.Get()) kill->SetEnabled(false);
        hero->SetInputState(HeroInputState::Disabled);
        character->terminalVelocity = 0;
        // The forced fall outlasts the jump by 0.1 seconds, so the pose does not end in mid-air.
        character->ForceAnimation(Stridekit::AnimationState::FALL, ride->jumpTime + 0.1f);
    });
    // The seat is fixed in world space now, which holds because the path starts only after this
    // jump. An unscaled, unrotated dragon at (10, 4) with offset (0.5, 0) gives (10.5, 4).
    const Engine::Vec3 seat = GetTransform().TransformPoint(rideOffset);
    ride_.Append(Engine::Tweens::Jump(heroT, seat, jumpHeight, 1, jumpTime).SetEase(Engine::Ease::Linear));
    ride_.AppendInterval(0.5);
    ride_.AppendCallback([self, hero, character] {
        DragonRide* ride = self.Get();
        if (!ride) return;
        // Gives FixLookPosition a fresh starting point for its first comparison in flight.
        ride->previousPosition = ride->GetTransform().Position();
        character->SetEnabled(false);
        if (auto* facer = ride->facer_.Get()) facer->SetEnabled(false);
        hero->GetTransform().SetParent(&ride->GetTransform());
        // A local scale of 1 with the facer off leaves the hero's direction to the dragon's own
        // scale.
        hero->GetTransform().SetLocalScale({1, 1, 1});
        if (Engine::Animator* a = ride->animator.Get()) a->SetBool("Fly", true);
        if (Engine::TweenPath* path = ride->tweenPath.Get()) path->Play();
    });
    // Waits out the path started above. With a jumpTime of 2 and a path of 10 seconds, the whole
    // ride takes 2 + 0.5 + 10 + 2 = 14.5 seconds.
    ride_.AppendInterval(flight);
    // The landing point is read when the jump starts: the dragon has flown since the ride began.
    ride_.AppendCallback([self, hero] {
        DragonRide* ride = self.Get();
        Engine::SceneObject* point = ride ? ride->heroLandPoint.Get() : nullptr;
        // With no landing point the jump is left out, and the hero is released where he sits.
        if (!ride || !point) return;
        Engine::Tweens::Jump(hero->GetTransform(), point->GetTransform().Position(), ride->jumpHeight, 1, ride->jumpTime)
            .SetEase(Engine::Ease::Linear);
    });
    // The landing jump is not part of this sequence, so its length is waited out here before
    // control returns.
    ride_.AppendInterval(jumpTime);
    ride_.AppendCallback([self, hero, character] {
        DragonRide* ride = self.Get();
        if (!ride) return;
        character->SetEnabled(true);
        character->terminalVelocity = ride->savedTerminalVelocity_;
        hero->SetInputState(HeroInputState::Enabled);
        hero->GetTransform().SetParent(nullptr);
        if (auto* facer = ride->facer_.Get()) facer->SetEnabled(true);
        if (Engine::BoxCollider2D* kill = ride->killCollider.Get()) kill->SetEnabled(true);
        if (NPC* dragon = ride->npc.Get()) dragon->SetEnabled(true);
        Engine::Transform& t = ride->GetTransform();
        // Hides the dragon's first child. The hero has to be detached before this, or he could be
        // that child.
        if (t.ChildCount() > 0) t.GetChild(0)->Owner().SetActive(false);
        hero->FaceTo(true);
        ChatManager::SetEnabled(true);
        if (NarrationOptionLauncher* launcher = ride->onViriUnridesDragon.Get()) launcher->TriggerOptions();
    });
}

// Compares x only: going from 3 to 4 gives scale 1, from 4 to 3 gives -1, and an unchanged x also
// gives -1.
void DragonRide::FixLookPosition() {
    Engine::Transform& t = GetTransform();
    const Engine::Vec3 now = t.Position();
    t.SetLocalScale(now.x > previousPosition.x ? Engine::Vec3{1, 1, 1} : Engine::Vec3{-1, 1, 1});
    previousPosition = now;
}

// Clears the flag set at takeoff and faces right whatever the last movement was.
void DragonRide::FaceToRight() {
    if (Engine::Animator* a = animator.Get()) a->SetBool("Fly", false);
    GetTransform().SetLocalScale({1, 1, 1});
}

}  // namespace Brem
