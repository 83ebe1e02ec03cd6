/*
 * Plays a cinematic once, as a coroutine: the hero entering the trigger starts RunMetamorphosis,
 * which takes over the input, walks the hero to the altar, lifts and transforms the hero, and
 * gives control back. Tweens run on their own while the routine waits for set times, so the
 * durations have to fit one another. The camera targets, the letterbox range and the terminal
 * velocity live in members from the step that changes them until step 16 puts things back. A
 * second, small trigger plays another cinematic when struck with one kind of weapon.
 */
#include "world/setpieces/SuperViriTransformationTrigger.hpp"

#include <algorithm>

#include "character/core/Character.hpp"
#include "character/input/AutomaticInput.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tweens.hpp"
#include "presentation/audio/MusicDirector.hpp"
#include "presentation/camera/LetterboxController.hpp"
#include "presentation/cinematics/CinematicManager.hpp"
#include "run/gameplay/GameplayDirector.hpp"
#include "run/hero/Hero.hpp"
#include "run/items/Damage.hpp"
#include "services/contracts/WorldServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "world/interactables/TetraGemAnimation.hpp"

namespace Brem {

namespace {

using Stridekit::AnimationState;

void Play(const Engine::Handle<Engine::AudioSource>& source) {
    if (Engine::AudioSource* s = source.Get()) s->Play();
}

// The shake goes out as an event, so this code needs no reference to whatever carries it out.
void Shake(const Engine::ShakePreset& preset) {
    Services::Events::Trigger<Services::E_CameraShake>(Services::E_CameraShake{preset});
}

Engine::Transform* TransformOf(const Engine::Handle<Engine::SceneObject>& o) {
    return o.Get() ? &o->GetTransform() : nullptr;
}

// Lets a tween of the whole colour change the tint and aim at the alpha the sprite already has.
Engine::Color WithAlpha(Engine::Color c, float a) {
    c.a = a;
    return c;
}

/// The halo is drawn as a plain sprite: its size in world units comes from stretching its
/// object, so the tween scales the object to the size over the sprite's own.
void TweenHaloSize(Engine::SpriteRenderer& halo, Engine::Vec2 size, float time, Engine::Ease ease) {
    // Without a sprite the size counts as 1 by 1, so the scale equals the requested size. A sprite
    // of 2 by 6.5 asked to become 6 by 13 gets the scale 3 by 2.
    const Engine::Vec2 natural = halo.sprite ? halo.sprite->Size() : Engine::Vec2{1, 1};
    // A flat sprite would lead to a division by zero, so its scale is left alone.
    if (natural.x <= 0 || natural.y <= 0) return;
    Engine::Tweens::Scale(halo.GetTransform(), Engine::Vec3{size.x / natural.x, size.y / natural.y, 1}, time).SetEase(ease);
}

}  // namespace

void SuperViriTransformationTrigger::Describe(Engine::TypeBuilder<SuperViriTransformationTrigger>& t) {
    using S = SuperViriTransformationTrigger;
    // The letterbox controller and the saved values are left out: Awake finds the first, and the
    // routine fills the others while it runs.
    t.Field("music", &S::music)
        .Field("triggerRequirement", &S::triggerRequirement)
        .Field("letterboxAmount", &S::letterboxAmount)
        .Field("groundAltar", &S::groundAltar)
        .Field("leftTrapTransform", &S::leftTrapTransform)
        .Field("rightTrapTransform", &S::rightTrapTransform)
        .Field("transformationPosition", &S::transformationPosition)
        .Field("viravEdavaWallEmblem", &S::viravEdavaWallEmblem)
        .Field("viravEdavaDummy", &S::viravEdavaDummy)
        .Field("doorCloseTrigger", &S::doorCloseTrigger)
        .Field("swordSpriteRenderer", &S::swordSpriteRenderer)
        .Field("haloSpriteRenderer", &S::haloSpriteRenderer)
        .Field("tetragemDummies", &S::tetragemDummies)
        .Field("ultimateGearParts", &S::ultimateGearParts)
        .Field("transformationParticles", &S::transformationParticles)
        .Field("haloEase", &S::haloEase)
        .Field("altarUpShakePreset", &S::altarUpShakePreset)
        .Field("gemsInPlaceShakePreset", &S::gemsInPlaceShakePreset)
        .Field("transformationShakePreset", &S::transformationShakePreset)
        .Field("altarAppearanceTime", &S::altarAppearanceTime)
        .Field("delayBeforeActivatingGems", &S::delayBeforeActivatingGems)
        .Field("haloTime", &S::haloTime)
        .Field("gemsDelayBeforeGoingUp", &S::gemsDelayBeforeGoingUp)
        .Field("gemsAheadTime", &S::gemsAheadTime)
        .Field("tetraGemsAnimationTime", &S::tetraGemsAnimationTime)
        .Field("elevationDelay", &S::elevationDelay)
        .Field("armorColoringTime", &S::armorColoringTime)
        .Field("armorPartsTime", &S::armorPartsTime)
        .Field("dropHeroTime", &S::dropHeroTime)
        .Field("flashHoldTime", &S::flashHoldTime)
        .Field("haloOffTime", &S::haloOffTime)
        .Field("heroRevealTime", &S::heroRevealTime)
        .Field("wakeStepTime", &S::wakeStepTime)
        .Field("pickupSwordTime", &S::pickupSwordTime)
        .Field("grantSwordTime", &S::grantSwordTime)
        .Field("earthquakeSound", &S::earthquakeSound)
        .Field("miniearthquakeSound", &S::miniearthquakeSound)
        .Field("upAltarSound", &S::upAltarSound)
        .Field("showPartsSound", &S::showPartsSound)
        .Field("fusionPartsSound", &S::fusionPartsSound)
        .Field("itemPickedSound", &S::itemPickedSound)
        .Field("dropHeight", &S::dropHeight)
        .Field("used", &S::used);
}

void SuperViriTransformationTrigger::Awake() { letterboxController = LetterboxController::Instance(); }

void SuperViriTransformationTrigger::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (used) return;
    // Only the hero wakes the altar: an enemy or a thrown thing passing through leaves it ready.
    Hero* hero = Hero::Instance();
    if (!hero || &other.Owner() != &hero->Owner()) return;
    if (triggerRequirement && !triggerRequirement->CheckRequirement()) return;
    // Set after the checks, so a hero who does not meet the requirement can come back later, and
    // before the routine starts, so entering again cannot start a second one.
    used = true;
    StartRoutine(RunMetamorphosis());
}

// Shares the camera's vertical pull between the hero and the gem dummy, with weights that add up
// to 1 at the end: 1 gives the hero everything, 0 the dummy, and 0.25 would give 0.25 and 0.75. A
// missing target is passed over.
void SuperViriTransformationTrigger::TweenToTarget(float normalizedValueToHero, float time) {
    if (auto target = heroTarget)
        Engine::Tweens::To([target] { return target->verticalInfluence; },
                           [target](float v) { target->verticalInfluence = v; }, normalizedValueToHero, time);
    if (auto target = gemTarget)
        Engine::Tweens::To([target] { return target->verticalInfluence; },
                           [target](float v) { target->verticalInfluence = v; }, 1 - normalizedValueToHero, time);
}

Engine::Routine SuperViriTransformationTrigger::RunMetamorphosis() {
    Hero* hero = Hero::Instance();
    Stridekit::Character* character = hero ? hero->GetCharacter() : nullptr;
    // Leaves before anything has been changed, so there is nothing to put back.
    if (!hero || !character) co_return;
    Engine::Handle<Hero> heroHandle(hero);
    Engine::Transform& heroT = hero->GetTransform();
    Engine::SpriteRenderer* heroSprite = hero->Sprite();
    Engine::SpriteRenderer* halo = haloSpriteRenderer.Get();
    Engine::CameraRig* rig = Engine::CameraRig::Instance();
    LetterboxController* letterbox = letterboxController.Get();
    GameplayDirector* director = GameplayDirector::Instance();
    // Read once, from the trigger's own object; the altar raised in step 4 is a separate object.
    const float altarX = GetTransform().Position().x;
    auto force = [character](AnimationState state, float time) { character->ForceAnimation(state, time); };
    auto key = [hero](Stridekit::AutomaticInputKey k) {
        if (Stridekit::AutomaticInput* input = hero->automaticInput.Get()) input->currentKey = k;
    };

    step_ = 0;
    if (Engine::SceneObject* door = doorCloseTrigger.Get()) door->SetActive(false);
    // The old terminal velocity and letterbox range must be saved before steps 0 and 6 overwrite
    // them, since step 16 restores from these copies.
    savedTerminalVelocity_ = character->terminalVelocity;
    if (letterbox) savedLetterboxRange_ = letterbox->letterboxRange;
    hero->SetVisibleExclamation(true);
    hero->EnableAutomaticInput();
    if (director) director->SetPauseDisabled(true);
    if (letterbox) {
        letterbox->letterboxRange = letterboxAmount;
        letterbox->Activate();
    }
    co_await Engine::WaitSeconds{letterbox ? letterbox->animationTime : 0.0f};

    step_ = 1;
    hero->SetVisibleExclamation(false);

    step_ = 2;
    // The handle is tested before the position is read, because the hero may go away between
    // frames. With the altar at 10, a hero at 12 walks left until x is 10 or less; one coming from
    // the left skips this loop.
    while (heroHandle.Get() && heroT.Position().x > altarX) {
        key(Stridekit::AutomaticInputKey::Left);
        co_await Engine::NextFrame{};
    }
    // The key stays pressed until it is cleared, so without this the hero would walk on.
    key(Stridekit::AutomaticInputKey::None);

    step_ = 3;
    // Brings up a hero from the left and also corrects an overshoot of the first loop, say from
    // 9.9 back to 10 or just beyond. Step 7 removes the small rest with MoveX.
    while (heroHandle.Get() && heroT.Position().x < altarX) {
        key(Stridekit::AutomaticInputKey::Right);
        co_await Engine::NextFrame{};
    }
    key(Stridekit::AutomaticInputKey::None);
    if (music) MusicDirector::SwitchMusic(music, 0, -1);
    co_await Engine::WaitSeconds{1};

    step_ = 4;
    Play(earthquakeSound);
    if (Engine::Transform* altar = TransformOf(groundAltar))
        Engine::Tweens::MoveY(*altar, 1, altarAppearanceTime).SetRelative();
    Shake(altarUpShakePreset);
    {
        // A sequence of its own delays the sound by 0.3 seconds while the routine goes on to its
        // own wait. The callback holds a copy of the source's handle and does not reach through
        // this object.
        Engine::Sequence later = Engine::Tweens::NewSequence();
        Engine::Handle<Engine::AudioSource> up = upAltarSound;
        later.AppendInterval(0.3).AppendCallback([up] { Play(up); });
    }
    co_await Engine::WaitSeconds{altarAppearanceTime};

    step_ = 5;
    co_await Engine::WaitSeconds{delayBeforeActivatingGems};

    step_ = 6;
    if (rig) {
        heroTarget = rig->FindTarget(heroT);
        // Takes the hero out of the vertical framing and adds the dummy, so the camera can follow
        // the gems up while the hero still stands below.
        if (heroTarget) heroTarget->verticalInfluence = 0;
        if (Engine::SceneObject* dummy = viravEdavaDummy.Get()) gemTarget = rig->AddTarget(dummy->GetTransform(), 1, 1, 0);
    }
    // With the fall speed capped at zero, falling does not work against the tweens that lift the
    // hero.
    character->terminalVelocity = 0;
    force(AnimationState::PICKUP, haloTime + tetraGemsAnimationTime + elevationDelay + armorPartsTime + 1);
    if (Engine::SceneObject* dummy = viravEdavaDummy.Get()) {
        dummy->SetActive(true);
        // Without a wall emblem the goal is the dummy's own height: it stays where it is, but the
        // completion callback still sends the gems off.
        const float height = viravEdavaWallEmblem.Get() ? viravEdavaWallEmblem->GetTransform().Position().y
                                                         : dummy->GetTransform().Position().y;
        std::vector<Engine::Handle<TetraGemAnimation>> gems = tetragemDummies;
        Engine::Tweens::MoveY(dummy->GetTransform(), height, gemsAheadTime)
            .SetDelay(gemsDelayBeforeGoingUp)
            .OnComplete([gems] {
                for (const auto& gem : gems)
                    if (TetraGemAnimation* g = gem.Get()) g->MoveToCollectPosition();
            });
    }
    // Counted from the start of the rise, not its end. The time has to cover
    // gemsDelayBeforeGoingUp, gemsAheadTime and the gems' own flight if the halo is to open after
    // them.
    co_await Engine::WaitSeconds{tetraGemsAnimationTime};

    step_ = 7;
    Play(miniearthquakeSound);
    if (Engine::AudioSource* up = upAltarSound.Get()) {
        // A shorter haloTime gives a higher pitch: a clip of 3 seconds over a haloTime of 2 gets
        // 1.5 + 0.5 = 2. The test avoids a missing clip and a division by zero.
        if (up->Clip() && haloTime > 0) up->pitch = up->Clip()->Length() / haloTime + 0.5f;
        up->Play();
    }
    Shake(gemsInPlaceShakePreset);
    // Hands the camera's vertical pull from the dummy back to the hero for the lift.
    TweenToTarget(1, haloTime);
    if (heroSprite) Engine::Tweens::Color(*heroSprite, WithAlpha({0, 0, 0, 1}, heroSprite->color.a), haloTime);
    if (halo) TweenHaloSize(*halo, {6, 13}, haloTime, haloEase);
    if (Engine::Transform* left = TransformOf(leftTrapTransform))
        Engine::Tweens::MoveX(*left, -3, haloTime).SetRelative().SetEase(haloEase);
    if (Engine::Transform* right = TransformOf(rightTrapTransform))
        Engine::Tweens::MoveX(*right, 3, haloTime).SetRelative().SetEase(haloEase);
    Engine::Tweens::MoveX(heroT, altarX, haloTime);
    // The rise starts elevationDelay after the halo and lasts haloTime, so the wait below ends
    // just as the hero arrives.
    if (Engine::Transform* top = TransformOf(transformationPosition))
        Engine::Tweens::MoveY(heroT, top->Position().y, haloTime).SetDelay(elevationDelay).SetEase(Engine::Ease::InOutQuad);
    co_await Engine::WaitSeconds{haloTime + elevationDelay};

    step_ = 8;
    Play(showPartsSound);
    // A move to the hero's own position pins the hero in the air. Its length equals the waits of
    // steps 8 and 9 together, so it ends when the drop of step 10 begins.
    Engine::Tweens::Move(heroT, heroT.Position(), armorColoringTime + armorPartsTime + flashHoldTime);
    for (const auto& handle : ultimateGearParts) {
        Engine::SpriteRenderer* part = handle.Get();
        if (!part) continue;
        Engine::Tweens::Color(*part, WithAlpha(Engine::Color::White(), part->color.a), armorColoringTime);
        // The parts first take on colour, then fly to the hero while shrinking to nothing. The
        // goal is read now, which works because the hero is pinned there.
        Engine::Tweens::Move(part->GetTransform(), heroT.Position(), armorPartsTime)
            .SetDelay(armorColoringTime)
            .SetEase(Engine::Ease::InBack);
        Engine::Tweens::Scale(part->GetTransform(), 0.0f, armorPartsTime).SetDelay(armorColoringTime).SetEase(Engine::Ease::InBack);
    }
    // The hero fades out while the halo becomes opaque over the same time, so the change of form
    // in step 9 happens with the hero's sprite faded out.
    if (heroSprite)
        Engine::Tweens::Fade(*heroSprite, 0, armorPartsTime).SetDelay(armorColoringTime).SetEase(Engine::Ease::InBack);
    if (halo) Engine::Tweens::Fade(*halo, 1, armorPartsTime).SetDelay(armorColoringTime).SetEase(Engine::Ease::InBack);
    co_await Engine::WaitSeconds{armorColoringTime + armorPartsTime};

    step_ = 9;
    Engine::ParticleSystem* particles = transformationParticles.Get();
    if (particles) particles->Play();
    Shake(transformationShakePreset);
    if (Hero* h = heroHandle.Get()) h->TransformIntoSuperViri();
    Play(fusionPartsSound);
    // The pose outlasts the waits of steps 9, 10 and 11 by one second, so it holds until step 12
    // forces the next one.
    force(AnimationState::GRAB, flashHoldTime + heroRevealTime + haloOffTime + 1);
    co_await Engine::WaitSeconds{flashHoldTime};

    step_ = 10;
    // Without a particle system the time is 0, and both fades have no length.
    const float particlesTime = particles ? particles->duration : 0;
    if (heroSprite) Engine::Tweens::Fade(*heroSprite, 1, particlesTime / 2);
    if (halo) Engine::Tweens::Fade(*halo, 0.25f, particlesTime);
    Play(upAltarSound);
    // dropHeight is a height to land on and not a distance, since this move is not relative.
    Engine::Tweens::MoveY(heroT, dropHeight, dropHeroTime).SetEase(Engine::Ease::OutBounce);
    if (halo) TweenHaloSize(*halo, {3, 13}, haloOffTime, haloEase);
    // Each trap comes back by half of the 3 units it moved out, so it ends 1.5 from where it
    // started; the halo narrows from 6 to 3 in the same way.
    if (Engine::Transform* left = TransformOf(leftTrapTransform))
        Engine::Tweens::MoveX(*left, 1.5f, haloOffTime).SetRelative().SetEase(haloEase);
    if (Engine::Transform* right = TransformOf(rightTrapTransform))
        Engine::Tweens::MoveX(*right, -1.5f, haloOffTime).SetRelative().SetEase(haloEase);
    co_await Engine::WaitSeconds{haloOffTime};

    step_ = 11;
    // Takes the hero from the black of step 7 back to full colour. This runs for haloOffTime,
    // while the step itself waits for heroRevealTime.
    if (heroSprite) Engine::Tweens::Color(*heroSprite, WithAlpha(Engine::Color::White(), heroSprite->color.a), haloOffTime);
    if (Engine::SpriteRenderer* sword = swordSpriteRenderer.Get())
        Engine::Tweens::Color(*sword, WithAlpha(Engine::Color::White(), sword->color.a), heroRevealTime);
    if (halo) Engine::Tweens::Fade(*halo, 0.25f, heroRevealTime);
    co_await Engine::WaitSeconds{heroRevealTime};

    step_ = 12;
    // The extra second keeps the pose from running out before the next step replaces it.
    force(AnimationState::IDLE_BALANCE, wakeStepTime + 1);
    Play(showPartsSound);
    co_await Engine::WaitSeconds{wakeStepTime};

    step_ = 13;
    // Turns the camera's vertical pull to the dummy again, before it comes down in step 14.
    TweenToTarget(0, 2);
    force(AnimationState::CUSTOM_2, wakeStepTime + 1);
    co_await Engine::WaitSeconds{wakeStepTime};

    step_ = 14;
    force(AnimationState::HURT_NORMAL, wakeStepTime + 1);
    // Read once, so the dummy and the sword head for the same height. Both are switched off on
    // arrival, through handles in case they are gone by then.
    const float heroY = heroT.Position().y;
    if (Engine::SceneObject* dummy = viravEdavaDummy.Get()) {
        Engine::Handle<Engine::SceneObject> d(dummy);
        Engine::Tweens::MoveY(dummy->GetTransform(), heroY, pickupSwordTime).SetEase(Engine::Ease::InBack).OnComplete([d] {
            if (Engine::SceneObject* o = d.Get()) o->SetActive(false);
        });
    }
    if (Engine::SpriteRenderer* sword = swordSpriteRenderer.Get()) {
        Engine::Handle<Engine::SceneObject> s(&sword->Owner());
        Engine::Tweens::MoveY(sword->GetTransform(), heroY, pickupSwordTime).SetEase(Engine::Ease::InBack).OnComplete([s] {
            if (Engine::SceneObject* o = s.Get()) o->SetActive(false);
        });
    }
    if (halo) Engine::Tweens::Fade(*halo, 1, pickupSwordTime).SetEase(Engine::Ease::InBack);
    co_await Engine::WaitSeconds{pickupSwordTime};

    step_ = 15;
    Play(miniearthquakeSound);
    {
        Engine::Handle<Engine::AudioSource> picked = itemPickedSound;
        // Sound and message share one callback so they appear together: after the halo has dimmed,
        // or at once when there is no halo to wait for.
        auto banner = [picked] {
            Play(picked);
            if (Services::ITreasureTextManager* text = Services::ITreasureTextManager::Instance())
                text->DisplayMessageByLocalizationKey("narrations/superhero");
        };
        if (halo) Engine::Tweens::Fade(*halo, 0.25f, pickupSwordTime).SetEase(Engine::Ease::OutExpo).OnComplete(banner);
        else banner();
    }
    // No extra second here: the hero is handed back to the player when this wait ends, and a
    // longer pose would reach into play.
    force(AnimationState::CUSTOM_0, grantSwordTime);
    co_await Engine::WaitSeconds{grantSwordTime};

    step_ = 16;
    if (Hero* h = heroHandle.Get()) h->EnableManualInput();
    if (director) director->SetPauseDisabled(false);
    if (letterbox) {
        // The range goes back before the bars are dismissed, so the controller already has its
        // usual value when it closes.
        letterbox->letterboxRange = savedLetterboxRange_;
        letterbox->Deactivate();
    }
    character->terminalVelocity = savedTerminalVelocity_;
    // Step 13 left the hero with no vertical pull, so without this the camera would not follow the
    // hero up or down once the gem target is removed.
    if (heroTarget) heroTarget->verticalInfluence = 1;
    if (rig && gemTarget) rig->RemoveTarget(gemTarget, 0);
    step_ = 17;
}

// The cinematic manager is looked up on this same object; without one, a hit just switches the
// collider off.
void SuperViriAttackCinematicTrigger::Awake() { cinematic = GetComponent<CinematicManager>(); }

void SuperViriAttackCinematicTrigger::OnDamage(const Damage& damage) {
    // Hits by other items leave the collider on, so the trigger keeps waiting for the right one.
    if (damage.item != ItemTypes::SuperSword) return;
    if (CinematicManager* c = cinematic.Get()) c->Play();
    // With the collider off, further blows do not land on it and the cinematic is not started
    // again.
    if (auto* collider = GetComponent<Engine::Collider2D>()) collider->SetEnabled(false);
}

}  // namespace Brem
