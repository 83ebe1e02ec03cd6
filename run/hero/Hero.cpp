/*
 * Runs the player's character: Update turns a press into an interaction or an item use, watches
 * two timers that lead to endings, and spots heavy landings. Awake gathers the components,
 * services and input manipulator that the other methods rely on, so it has to run before them.
 * Carried items feed a jump level from which speed, jump height and jump pitch are derived. Hits,
 * deaths, pick-ups and cinematics run as routines or tween sequences that take the input away and
 * hand it back at their end. Endings are requested from the director or an end launcher, not
 * played here.
 */
#include "run/hero/Hero.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "character/health/CharacterHealth.hpp"
#include "character/input/AutomaticInput.hpp"
#include "character/input/Input.hpp"
#include "character/movements/air/AirMovement_Variable.hpp"
#include "character/movements/ground/GroundMovement_Digital.hpp"
#include "character/movements/special/SpecialMovement_DirectionalSwim.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Tilemap.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/tween/Tweens.hpp"
#include "run/endings/EndLauncher.hpp"
#include "run/gameplay/GameplayDirector.hpp"
#include "run/hero/HeroLaunchable.hpp"
#include "run/items/CharacterItem.hpp"
#include "run/items/CharacterItem_SuperSword.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/FTUXComponent.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/contracts/WorldServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/IEventService.hpp"
#include "services/util/Chronometer.hpp"
#include "services/util/EnumUtils.hpp"
#include "services/util/IResourceService.hpp"

namespace Brem {

using namespace Services;
using Stridekit::AnimationState;
using Stridekit::AutomaticInputKey;
using Stridekit::ButtonState;

namespace {

// Level 6 gives the starting speed and the full jump height; each level below it costs 0.2 of
// speed and a sixth of the height.
constexpr float kMaxJumpLevel = 6;
constexpr float kSpeedPerLevel = 0.2f;
constexpr float kJumpHeightAtFullLevel = 3.2f;
constexpr float kLightestPitch = 1;
constexpr float kHeaviestPitch = 0.65f;
constexpr float kPickDuration = 2;
constexpr float kCloseRange = 0.25f;
constexpr float kHookReach = 6;
constexpr double kHealInterval = 3;

// Holds a handle and not a bare pointer, so Instance() can answer null once the hero is gone.
Engine::Handle<Hero>& InstanceSlot() {
    static Engine::Handle<Hero> slot;
    return slot;
}

/// The component behind a mob (characters and enemies are components).
Engine::Component* ComponentOf(Stridekit::IMob* mob) { return dynamic_cast<Engine::Component*>(mob); }

/// Knock-backs and the killed-by-minion ending count a causer only when it is exactly a
/// character or exactly the world kit's enemy (registered as "Enemy"), not a kind derived from
/// them.
bool IsExactly(const Engine::Component& c, const char* registeredName) {
    // A name that is not registered gives no type info and so matches nothing.
    const Engine::TypeInfo* info = Engine::TypeRegistry::Find(registeredName);
    return info && std::type_index(typeid(c)) == info->CppType();
}
bool IsPlainCharacter(const Engine::Component& c) { return typeid(c) == typeid(Stridekit::Character); }
bool IsPlainEnemy(const Engine::Component& c) { return IsExactly(c, "Enemy"); }

// An empty cell, an index past the tile set and a tile set slot without a tile all count as no
// dirt. The match is on a part of the tile's name and is case-sensitive.
bool HasDirtTile(const Engine::Tilemap& map, int x, int y) {
    const int tile = map.GetTile(x, y);
    if (tile < 0 || tile >= static_cast<int>(map.tileSet.size()) || !map.tileSet[tile]) return false;
    return map.tileSet[tile]->name.find("Dirt") != std::string::npos;
}

// Works like the dirt check, but takes a world point and finds the cell itself.
bool HasWoodTile(const Engine::Tilemap& map, Engine::Vec2 point) {
    int x = 0;
    int y = 0;
    map.WorldToCell(point, x, y);
    const int tile = map.GetTile(x, y);
    if (tile < 0 || tile >= static_cast<int>(map.tileSet.size()) || !map.tileSet[tile]) return false;
    return map.tileSet[tile]->name.find("Wood") != std::string::npos;
}

}  // namespace

// Each field is bound to a name given as text, so renaming a member does not rename its entry
// here.
void Hero::Describe(Engine::TypeBuilder<Hero>& t) {
    t.Field("timeToTriggerAFKEnding", &Hero::timeToTriggerAFKEnding)
        .Field("timeToTriggerHypothermiaEnding", &Hero::timeToTriggerHypothermiaEnding)
        .Field("manualInput", &Hero::manualInput)
        .Field("automaticInput", &Hero::automaticInput)
        .Field("exclamationMark", &Hero::exclamationMark)
        .Field("hurtParticles", &Hero::hurtParticles)
        .Field("blockParticles", &Hero::blockParticles)
        .Field("itemCollectedParticles", &Hero::itemCollectedParticles)
        .Field("bounceDummyTemplate", &Hero::bounceDummyTemplate)
        .Field("SuperBounceDummyTemplate", &Hero::SuperBounceDummyTemplate)
        .Field("horizontalBounceForce", &Hero::horizontalBounceForce)
        .Field("verticalBounceForce", &Hero::verticalBounceForce)
        .Field("maxBounceTime", &Hero::maxBounceTime)
        .Field("KilledByMinionLauncher", &Hero::KilledByMinionLauncher)
        .Field("movementError", &Hero::movementError)
        .Field("FTUXPickupItem", &Hero::FTUXPickupItem)
        .Field("FTUXUseItem", &Hero::FTUXUseItem)
        .Field("healSound", &Hero::healSound)
        .Field("jumpAudioSource", &Hero::jumpAudioSource)
        .Field("mainCollider", &Hero::mainCollider)
        .Field("fireTrinketSphere", &Hero::fireTrinketSphere)
        .Field("fireTrinketRespawnEffect", &Hero::fireTrinketRespawnEffect)
        .Field("playerHitShake", &Hero::playerHitShake)
        .Field("timeInLava", &Hero::timeInLava)
        .Field("timeInMovement", &Hero::timeInMovement)
        .Field("superViriPortrait", &Hero::superViriPortrait)
        .Field("darkLordPortrait", &Hero::darkLordPortrait)
        .Field("twitchIntegrationCircleMask", &Hero::twitchIntegrationCircleMask)
        .Field("heavyLandingShake", &Hero::heavyLandingShake)
        .Field("heavyLandingSound", &Hero::heavyLandingSound)
        .Field("humanSuperGoreParticles", &Hero::humanSuperGoreParticles)
        .Field("minionSuperGoreParticles", &Hero::minionSuperGoreParticles)
        .Field("headbuttCollider", &Hero::headbuttCollider)
        .Field("nonOverlapFactor", &Hero::nonOverlapFactor)
        .Field("raiseTime", &Hero::raiseTime)
        .Field("holdUpTime", &Hero::holdUpTime)
        .Field("lowerTime", &Hero::lowerTime)
        .Field("holdDownTime", &Hero::holdDownTime)
        .Field("relaxTime", &Hero::relaxTime);
}

Hero* Hero::Instance() { return InstanceSlot().Get(); }

Stridekit::Character* Hero::GetCharacter() const { return character_.Get(); }
Stridekit::GroundMovement_Digital* Hero::GroundMovement() const { return groundMovement_.Get(); }
Stridekit::AirMovement_Variable* Hero::AirMovement() const { return airMovement_.Get(); }

Engine::Transform* Hero::ItemsContainer() const {
    Engine::SceneObject* o = itemsContainer_.Get();
    return o ? &o->GetTransform() : nullptr;
}

void Hero::SetItemsContainer(Engine::Transform* container) {
    itemsContainer_ = container ? &container->Owner() : nullptr;
}

// --- waking and frames ---

void Hero::Awake() {
    // The hero that woke last is the one Instance() answers with.
    InstanceSlot() = Engine::Handle<Hero>(this);
    // Items are instantiated under this container, and SetVisible hides them through it, so one is
    // made when the hero has none.
    Engine::Transform* items = GetTransform().Find("Items");
    if (!items) {
        Engine::SceneObject* made = GetWorld().CreateObject("Items", &GetTransform());
        made->GetTransform().SetLocalPosition({});
        items = &made->GetTransform();
    }
    itemsContainer_ = &items->Owner();
    spriteRenderer_ = GetComponentInChildren<Engine::SpriteRenderer>(true);
    animator_ = GetComponentInChildren<Engine::Animator>(true);
    groundMovement_ = GetComponentInChildren<Stridekit::GroundMovement_Digital>(true);
    // Taken before anything changes the speed: the weight and super form calculations both start
    // from this value and not from the current one.
    if (Stridekit::GroundMovement_Digital* ground = groundMovement_.Get()) startHorizontalSpeed = ground->speed;
    if (!mainCollider.Get()) mainCollider = GetComponent<Engine::BoxCollider2D>();
    superSword_ = GetComponentInChildren<CharacterItem_SuperSword>(true);
    character_ = GetComponent<Stridekit::Character>();
    launchable_ = GetComponent<HeroLaunchable>();
    airMovement_ = GetComponentInChildren<Stridekit::AirMovement_Variable>(true);

    events_ = Core::Get<IEventService>();
    progression_ = Core::Get<IProgressionService>();
    Engine::Handle<Hero> self(this);
    // Doubles the original speed and not the current one, so raising the event twice does not give
    // four times the speed.
    events_->Subscribe<E_GottaGoFast>(&Owner(), std::function<void()>([self] {
        Hero* h = self.Get();
        if (h && h->groundMovement_.Get()) h->groundMovement_.Get()->speed = h->originalSpeed * 2;
    }));
    events_->Subscribe<E_EndingTriggered>(&Owner(), std::function<void()>([self] {
        if (Hero* h = self.Get()) h->OnEndingTriggered();
    }));

    Stridekit::Character* character = character_.Get();
    // The character's own input wins, and the manual one stands in when it has none. MoveTo and
    // FaceTo put this source back when they finish.
    if (character) source_ = character->GetInput();
    if (!source_.Get()) source_ = manualInput;
    // Later changes of input state and source go through this object, so it must exist before any
    // method that touches the input is called.
    inputManipulator_ = std::make_shared<InputManipulator>(character, HeroInputState::Enabled);

    health_ = GetComponent<Stridekit::CharacterHealth>();
    // The two ids are kept because OnDestroy needs them to remove the handlers again.
    if (Stridekit::CharacterHealth* health = health_.Get()) {
        damagedHandler_ = health->Damaged.Add([self](Engine::Component&, const Stridekit::DamageInfoEventArgs& e) {
            if (Hero* h = self.Get()) h->OnHurt(e);
        });
        diedHandler_ = health->Died.Add([self](Engine::Component&, const Stridekit::DamageInfoEventArgs& e) {
            if (Hero* h = self.Get()) h->OnKilled(e);
        });
    }
    originalSpeed = startHorizontalSpeed;
}

// Stops a pick-up that is still playing and takes the handlers off the health component, which
// keeps its own list of them.
void Hero::OnDestroy() {
    pickSequence.Kill();
    if (Stridekit::CharacterHealth* health = health_.Get()) {
        health->Damaged.Remove(damagedHandler_);
        health->Died.Remove(diedHandler_);
    }
}

// With the pointer cleared, Interactable() answers null, so a later press goes to MainAction
// instead of the object that was in reach.
void Hero::OnEndingTriggered() {
    // The exclamation mark stays as it is; nothing is in reach any more.
    interactable_ = nullptr;
    interactableHost_.Reset();
}

// The run button and the action button are equal here. Without a character or an input the answer
// is false.
bool Hero::ActionPressed() const {
    Stridekit::Character* character = character_.Get();
    Stridekit::Input* input = character ? character->GetInput() : nullptr;
    if (!input) return false;
    return input->RunButton() == ButtonState::DOWN || input->ActionButton() == ButtonState::DOWN;
}

void Hero::Update() {
    Stridekit::Character* character = character_.Get();
    if (!character) return;
    const float dt = Engine::Time::DeltaTime();

    // The water timer still holds the value of the previous frame, as it is updated further down.
    // A press in the first frame of swimming therefore still acts, and one in the first frame out
    // of the water does not.
    if (InputState() == HeroInputState::Enabled && ActionPressed() && onWaterTimer <= 0) {
        if (IInteractable* in = Interactable()) in->Interact();
        else MainAction();
    }

    // Set by the first jump press and not cleared here. Until then the idle timer below stays at
    // zero, so a player who has not started yet does not run into the idle ending.
    if (Stridekit::Input* input = character->GetInput(); input && input->JumpButton() == ButtonState::DOWN)
        hasWakeUp = true;
    Stridekit::Movement* active = character->ActiveMovement();
    // The swim movement may be the active movement itself or the implementation behind it, so both
    // are tested.
    const bool swimming =
        active && (dynamic_cast<Stridekit::SpecialMovement_DirectionalSwim*>(active) ||
                   dynamic_cast<Stridekit::SpecialMovement_DirectionalSwim*>(active->Implementation()));
    // Both timers measure one unbroken stretch: a single frame out of the water, or in another
    // animation state than idle, starts the count again from zero.
    onWaterTimer = swimming ? onWaterTimer + dt : 0;
    nonMovingTimer = (character->GetAnimationState() == AnimationState::IDLE && hasWakeUp) ? nonMovingTimer + dt : 0;
    // The timers run on after a request: the director takes only the first.
    if (nonMovingTimer >= timeToTriggerAFKEnding && !progression_->IsEndingUnlocked(EndingTypes::StayAfk) &&
        !HasItem(ItemTypes::Princess))
        GameplayDirector::LoadEnding(EndingTypes::StayAfk, 0.5f);
    // An ending that is already unlocked is not requested again. Unlike the idle ending, this one
    // is not held back by carrying the princess.
    if (onWaterTimer >= timeToTriggerHypothermiaEnding && !progression_->IsEndingUnlocked(EndingTypes::StayInTheWater))
        GameplayDirector::LoadEnding(EndingTypes::StayInTheWater, 0.5f);

    // The pair of states makes a landing fire once: in the frame that goes from FALL to IDLE the
    // condition holds, and in the next frame the previous state is already IDLE.
    previousAnimationState = currentAnimationState;
    currentAnimationState = character->GetAnimationState();
    if (isSuperViri && previousAnimationState == AnimationState::FALL &&
        (currentAnimationState == AnimationState::WALK || currentAnimationState == AnimationState::IDLE))
        HeavyImpact();
    // Written every frame because SetVisible(true) puts the speed back to 1, as at the end of a
    // knock-back.
    if (isSuperViri)
        if (Engine::Animator* animator = animator_.Get()) animator->speed = 0.5f;
}

// --- properties ---

IInteractable* Hero::Interactable() const {
    if (!interactable_) return nullptr;
    // An interactable that is a scene component counts only while it exists.
    if (interactableIsComponent_ && !interactableHost_.Get()) return nullptr;
    // An interactable that is not a component has no handle to check, so whoever set it must clear
    // it before it goes away.
    return interactable_;
}

// Null is allowed: it clears the target and hides the mark. Availability is asked once, here, so a
// later change shows only when the interactable is set again.
void Hero::SetInteractable(IInteractable* interactable) {
    interactable_ = interactable;
    auto* host = dynamic_cast<Engine::Component*>(interactable);
    interactableHost_ = Engine::Handle<Engine::Component>(host);
    interactableIsComponent_ = host != nullptr;
    SetVisibleExclamation(interactable && interactable->IsInteractionAvailable());
}

bool Hero::VisibleExclamation() const {
    const Engine::SceneObject* mark = exclamationMark.Get();
    return mark && mark->ActiveSelf();
}

void Hero::SetVisibleExclamation(bool visible) {
    if (Engine::SceneObject* mark = exclamationMark.Get()) mark->SetActive(visible);
}

void Hero::SetVisible(bool visible) {
    if (Engine::SceneObject* items = itemsContainer_.Get()) items->SetActive(visible);
    if (Engine::Animator* animator = animator_.Get()) animator->speed = visible ? 1.0f : 0.0f;
    if (Engine::SpriteRenderer* sprite = spriteRenderer_.Get()) sprite->SetEnabled(visible);
    // Hiding also hides the mark, but showing does not bring it back, since by then the mark
    // counts as not visible. It returns with the next SetInteractable or SetVisibleExclamation.
    SetVisibleExclamation(VisibleExclamation() && visible);
}

// The facing may be mirrored on the hero, on the sprite or on an object between them, so the
// horizontal scales along that path are multiplied. A hero at 1 with a sprite at -1 gives -1; both
// at -1 give 1. Without a sprite the hero's own scale decides.
float Hero::FacingScaleX() const {
    float scale = GetTransform().LocalScale().x;
    const Engine::SpriteRenderer* sprite = spriteRenderer_.Get();
    for (const Engine::Transform* t = sprite ? &sprite->GetTransform() : nullptr; t && t != &GetTransform();
         t = t->Parent())
        scale *= t->LocalScale().x;
    return scale;
}

// Enabled ends a disabled state instead of choosing a source; EnableManualInput and
// EnableAutomaticInput do that.
void Hero::SetInputState(HeroInputState state) {
    switch (state) {
        case HeroInputState::Enabled: inputManipulator_->EndDisabledInput(); break;
        case HeroInputState::Disabled: inputManipulator_->DisableInput(); break;
        case HeroInputState::Blocked: inputManipulator_->BlockInput(true); break;
    }
}

// --- operations of cinematics and level objects ---

void Hero::BlockInput() { inputManipulator_->BlockInput(true); }

// The source is recorded as well as applied, since the movement routines read source_ to know what
// to put back.
void Hero::EnableManualInput() {
    source_ = manualInput;
    inputManipulator_->SetInput(manualInput.Get());
}

void Hero::EnableAutomaticInput() {
    source_ = Engine::Handle<Stridekit::Input>(automaticInput.Get());
    inputManipulator_->SetInput(automaticInput.Get());
}

// Pausing stays disabled until ReturnPlayerControl, so a cinematic that calls this needs that call
// at its end.
void Hero::PrepareForCinematic() {
    EnableAutomaticInput();
    if (GameplayDirector* director = GameplayDirector::Instance()) director->SetPauseDisabled(true);
}

// Gives control to the manual input whatever source was active before PrepareForCinematic.
void Hero::ReturnPlayerControl() {
    EnableManualInput();
    if (GameplayDirector* director = GameplayDirector::Instance()) director->SetPauseDisabled(false);
}

// Input and pausing go together: while the player cannot act, the pause is disabled too.
void Hero::SetPlayerInputEnabled(bool enabled) {
    SetInputState(enabled ? HeroInputState::Enabled : HeroInputState::Disabled);
    if (GameplayDirector* director = GameplayDirector::Instance()) director->SetPauseDisabled(!enabled);
}

// The input state follows the flag even when there is no time manager to stop the clock.
void Hero::Pause(bool state) {
    if (Stridekit::TimeManager* time = Stridekit::TimeManager::Instance()) {
        if (state) time->Pause(false);
        else time->UnPause(false);
    }
    SetInputState(state ? HeroInputState::Disabled : HeroInputState::Enabled);
}

// Returns at once; the routine resolves the promise when the walk ends. True means the hero stands
// at x, false that the time ran out first. A timeout of -1 sets no limit.
Engine::Promise<bool> Hero::MoveTo(float x, float timeout) {
    Engine::Promise<bool> done;
    StartRoutine(MoveToRoutine(x, timeout, done));
    return done;
}

// Walks by pressing the automatic input's left or right key each frame, so the character's own
// movement does the moving. The walk ends inside the error band, at the timeout, or after too many
// changes of direction.
Engine::Routine Hero::MoveToRoutine(float x, float timeout, Engine::Promise<bool> done) {
    // Kept so that the walk ends with the source it began with, be it manual or automatic.
    Engine::Handle<Stridekit::Input> remembered = source_;
    Chronometer clock(false, true);
    EnableAutomaticInput();
    Stridekit::AutomaticInput* automatic = automaticInput.Get();
    int flips = 0;
    AutomaticInputKey last = AutomaticInputKey::None;
    auto timedOut = [&] { return timeout != -1 && clock.TimeElapsed() > timeout; };
    // With x at 10 and a movement error of 0.1, the hero has arrived anywhere from 9.9 to 10.1.
    auto outside = [&] {
        const float at = GetTransform().Position().x;
        return at < x - movementError || at > x + movementError;
    };
    while (automatic && outside() && !timedOut() && flips < 4) {
        const AutomaticInputKey key =
            GetTransform().Position().x < x - movementError ? AutomaticInputKey::Right : AutomaticInputKey::Left;
        // The first key counts as a change too, since it differs from None. Right, left, right,
        // left makes four, so a hero who steps over the band back and forth stops after three
        // reversals instead of swinging for good.
        if (key != last) {
            ++flips;
            last = key;
        }
        automatic->currentKey = key;
        co_await Engine::NextFrame{};
    }
    // Read once before the position is corrected, so that the correction and the result rest on
    // the same answer.
    const bool late = timedOut();
    // Closes the last gap within the error band, or the one left after the reversals. A hero who
    // ran out of time stays where he got to.
    if (!late) {
        Engine::Vec3 p = GetTransform().Position();
        p.x = x;
        GetTransform().SetPosition(p);
    }
    // The key would otherwise stay pressed for the next use of the automatic input.
    if (automatic) automatic->currentKey = AutomaticInputKey::None;
    source_ = remembered;
    inputManipulator_->SetInput(remembered.Get());
    // False only when the time ran out with fewer than four changes of key.
    done.Resolve(!late || flips > 3);
}

Engine::Promise<void> Hero::FaceTo(bool right) {
    Engine::Promise<void> done;
    StartRoutine(FaceToRoutine(right, done));
    return done;
}

// Turns the hero by pressing the direction key for one frame, so that the facing comes from the
// character's own movement. The previous source is put back afterwards, as in MoveToRoutine.
Engine::Routine Hero::FaceToRoutine(bool right, Engine::Promise<void> done) {
    Engine::Handle<Stridekit::Input> remembered = source_;
    EnableAutomaticInput();
    if (Stridekit::AutomaticInput* automatic = automaticInput.Get())
        automatic->currentKey = right ? AutomaticInputKey::Right : AutomaticInputKey::Left;
    co_await Engine::NextFrame{};
    // Looked up again after the wait, because the input may have gone during that frame.
    if (Stridekit::AutomaticInput* automatic = automaticInput.Get()) automatic->currentKey = AutomaticInputKey::None;
    source_ = remembered;
    inputManipulator_->SetInput(remembered.Get());
    done.Resolve();
}

void Hero::ActivateMainCollider(bool active) {
    if (Engine::BoxCollider2D* body = mainCollider.Get()) body->SetEnabled(active);
}

// Covers the children too, and does not remember which colliders were on: activating also switches
// on those that were off before.
void Hero::ActivateAllColliders(bool active) {
    std::vector<Engine::Collider2D*> colliders;
    Owner().GetComponentsInChildren<Engine::Collider2D>(colliders, true);
    for (Engine::Collider2D* c : colliders) c->SetEnabled(active);
}

// Takes the hero out of the scene without destroying him: Instance() still answers, and the input
// is left blocked. Nothing here undoes these steps.
void Hero::PrepareForFinalEnding() {
    if (Engine::Animator* animator = animator_.Get()) animator->SetEnabled(false);
    if (Stridekit::Character* character = character_.Get()) character->SetEnabled(false);
    SetVisible(false);
    ActivateMainCollider(false);
    // The super form's headbutts break nothing during the finale.
    if (Engine::SceneObject* headbutts = headbuttCollider.Get()) headbutts->SetActive(false);
    BlockInput();
}

// Puts the hero at the point, keeping his depth, and gives him a new copy of each listed item
// through ActivateSkill, so their weight counts again.
void Hero::Respawn(Engine::Vec2 point, const std::vector<ItemTypes>& items) {
    Engine::Vec3 p = GetTransform().Position();
    GetTransform().SetPosition({point.x, point.y, p.z});
    auto resources = Core::Get<IResourceService>();
    for (ItemTypes kind : items) {
        std::shared_ptr<Engine::ObjectTemplate> item;
        try {
            item = resources->GetItem(kind);
        } catch (const std::exception& e) {
            // One item the content has lost does not cost the others.
            Engine::Console::Error(std::string("The hero comes back without an item: ") + e.what());
            continue;
        }
        ActivateSkill(*item);
        E_SetItemPicked picked;
        picked.item = kind;
        // Raised after ActivateSkill, so a listener that asks the hero for the item can already
        // find it.
        events_->Trigger<E_SetItemPicked>(picked);
    }
}

// Plays the rescue from the lava as one sequence. With timeInLava at 1 and timeInMovement at 2,
// the hero vanishes at 1 second while the sphere takes his place, and he stands at the target at 3
// seconds. The input stays disabled from the call until then.
void Hero::UseFireTrinket(Engine::Vec3 position) {
    inputManipulator_->DisableInput();
    Engine::Handle<Hero> self(this);
    Engine::Sequence s = Engine::Tweens::NewSequence();
    s.SetTarget(this);
    s.AppendInterval(timeInLava);
    // The callbacks hold handles, since the hero or the sphere may be gone by the time they run.
    s.AppendCallback([self] {
        Hero* h = self.Get();
        if (!h) return;
        h->SetVisible(false);
        Engine::SceneObject* sphere = h->fireTrinketSphere.Get();
        if (!sphere) return;
        sphere->GetTransform().SetPosition(h->GetTransform().Position());
        sphere->SetActive(true);
        // The sphere becomes the camera's one target for the flight; the last callback does the
        // same for the hero.
        if (Engine::CameraRig* rig = Engine::CameraRig::Instance()) {
            rig->RemoveAllTargets();
            rig->AddTarget(sphere->GetTransform());
        }
    });
    // Without a sphere the same time is waited, so the hero comes back at the same moment.
    if (Engine::SceneObject* sphere = fireTrinketSphere.Get())
        s.Append(Engine::Tweens::Move(sphere->GetTransform(), position, timeInMovement).SetEase(Engine::Ease::OutQuad));
    else s.AppendInterval(timeInMovement);
    // Ends what the first callback and the call began: the hero is moved before he is shown, so he
    // does not appear at the old place.
    s.AppendCallback([self, position] {
        Hero* h = self.Get();
        if (!h) return;
        h->GetTransform().SetPosition(position);
        h->SetVisible(true);
        if (Engine::CameraRig* rig = Engine::CameraRig::Instance()) {
            rig->RemoveAllTargets();
            rig->AddTarget(h->GetTransform());
        }
        if (Engine::SceneObject* sphere = h->fireTrinketSphere.Get()) sphere->SetActive(false);
        h->inputManipulator_->EndDisabledInput();
        if (Engine::ParticleSystem* effect = h->fireTrinketRespawnEffect.Get()) effect->Play();
        E_CameraShake shake;
        shake.shakePreset = h->playerHitShake;
        h->events_->Trigger<E_CameraShake>(shake);
    });
    // Told once in this hero's life, and not while he carries the LavaTrinket item. It starts
    // right away, without waiting for the sequence.
    if (!HasItem(ItemTypes::LavaTrinket) && !princessTrinketNarrationTriggered) {
        princessTrinketNarrationTriggered = true;
        auto narration = std::make_shared<E_Narrate>();
        narration->key = "narrations/princesstrinket";
        events_->Trigger<E_Narrate>(narration);
    }
}

// Heals one point at most once in each interval of more than three seconds. After a heal at second
// 10, a call at 12 or at exactly 13 is ignored, and one at 13.5 heals again.
void Hero::OnHeal() {
    const double now = Engine::Time::TimeSinceStart();
    if (!(now - lastHealTime > kHealInterval)) return;
    lastHealTime = now;
    Stridekit::CharacterHealth* health = health_.Get();
    if (!health) return;
    health->Heal(1);
    if (Engine::AudioSource* sound = healSound.Get()) sound->Play();
    // Tested after the heal, so the point that fills the health asks for the ending, and so does a
    // heal while it is already full.
    if (health->CurrentHealth() == health->MaxHealth())
        GameplayDirector::LoadEnding(EndingTypes::OverhealByFairies, 0.5f);
}

// --- hurt and death ---

void Hero::OnHurt(const Stridekit::DamageInfoEventArgs& args) {
    const Engine::Vec3 at = GetTransform().Position();
    // The particles show for every hit, also for those that do not throw the hero back.
    if (hurtParticles) {
        Engine::SceneObject* fx = Engine::Templates::Instantiate(*hurtParticles, nullptr, {at.x, at.y, 5});
        GetWorld().Destroy(fx, 3);
    }
    Stridekit::DamageInfo* info = args.GetDamageInfo();
    Engine::Component* causer = info ? ComponentOf(info->DamageCauser) : nullptr;
    if (!causer || !(IsPlainCharacter(*causer) || IsPlainEnemy(*causer))) return;
    // A hit the hero's own character is named the causer of (a plain amount of damage) has no
    // side to be thrown away from.
    if (causer == character_.Get()) return;
    // The super form uses its own dummy when one is assigned and the common one otherwise.
    const std::shared_ptr<Engine::ObjectTemplate>& dummyTemplate =
        isSuperViri && SuperBounceDummyTemplate ? SuperBounceDummyTemplate : bounceDummyTemplate;
    if (!dummyTemplate) return;
    // The hero himself is not thrown. A physics dummy with his position, rotation and scale flies
    // in his place while he is hidden, and KnockBack moves him to where it ended.
    Engine::SceneObject* dummy = Engine::Templates::Instantiate(*dummyTemplate, nullptr, at);
    dummy->GetTransform().SetRotation(GetTransform().Rotation());
    dummy->GetTransform().SetLocalScale(GetTransform().LocalScale());
    // Points from the causer to the hero. With the hero at (2, 0), an enemy at (5, 0), a
    // horizontal force of 4 and a vertical one of 6, the direction is (-1, 0) and the push (-4,
    // 6).
    const Engine::Vec2 away = (at.xy() - causer->GetTransform().Position2D()).Normalized();
    const Engine::Vec2 force = away * horizontalBounceForce + Engine::Vec2{0, 1} * verticalBounceForce;
    if (auto* body = dummy->GetComponent<Engine::Rigidbody2D>()) body->AddForce(force, Engine::ForceMode2D::Impulse);
    SetVisible(false);
    inputManipulator_->DisableInput();
    if (Engine::CameraRig* rig = Engine::CameraRig::Instance()) {
        rig->RemoveTarget(GetTransform());
        rig->AddTarget(dummy->GetTransform(), 1, 1, 0);
    }
    StartRoutine(KnockBack(Engine::Handle<Engine::SceneObject>(dummy), Engine::Time::TimeSinceStart()));
}

// Waits out the flight, then puts the hero where the dummy is and undoes what OnHurt did to
// sprite, camera and input. SwordSwing reads the damaged flag to drop its blow.
Engine::Routine Hero::KnockBack(Engine::Handle<Engine::SceneObject> dummy, double hurtTime) {
    damaged = true;
    // The 0.3 seconds are a minimum: a maxBounceTime of 0.2 still waits 0.3, while one of 1 waits
    // until a second after the hit.
    co_await Engine::WaitSeconds{0.3f};
    const double until = hurtTime + maxBounceTime;
    co_await Engine::WaitUntil{[until] { return Engine::Time::TimeSinceStart() >= until; }};
    // The dummy may have gone during the wait; the hero then reappears where he was hit.
    if (Engine::SceneObject* d = dummy.Get()) {
        const Engine::Vec3 p = d->GetTransform().Position();
        GetTransform().SetPosition({p.x, p.y, GetTransform().Position().z});
    }
    SetVisible(true);
    if (Engine::CameraRig* rig = Engine::CameraRig::Instance()) {
        // Taken off the camera before it is destroyed, so the rig is not left with it as a target.
        if (Engine::SceneObject* d = dummy.Get()) rig->RemoveTarget(d->GetTransform());
        rig->AddTarget(GetTransform(), 1, 1, 0);
    }
    inputManipulator_->EndDisabledInput();
    if (Engine::SceneObject* d = dummy.Get()) GetWorld().Destroy(d);
    damaged = false;
}

// An end launcher on the causer's own object comes first. A plain enemy without one uses the
// common minion launcher. With any other causer, or none, no ending starts here and the input is
// left alone.
void Hero::OnKilled(const Stridekit::DamageInfoEventArgs& args) {
    Stridekit::DamageInfo* info = args.GetDamageInfo();
    Engine::Component* causer = info ? ComponentOf(info->DamageCauser) : nullptr;
    if (!causer) return;
    EndLauncher* own = causer->Owner().GetComponent<EndLauncher>();
    if (!own && IsPlainEnemy(*causer)) {
        BlockInput();
        if (EndLauncher* minion = KilledByMinionLauncher.Get()) minion->LaunchEnding();
        return;
    }
    if (own) {
        BlockInput();
        own->LaunchEnding();
    }
}

// --- carried items and weight ---

CharacterItem* Hero::GetItem(ItemTypes kind) const {
    // Entries whose item no longer exists are skipped, and the first living one of the kind is
    // returned.
    for (const auto& handle : currentItems)
        if (CharacterItem* item = handle.Get(); item && item->ItemType() == kind) return item;
    return nullptr;
}

// True means that the item is carried, not that its use had an effect. MainAction relies on this
// to stop at the first item it finds.
bool Hero::UseItem(ItemTypes kind, std::any data) {
    CharacterItem* item = GetItem(kind);
    if (!item) return false;
    item->Use(std::move(data));
    return true;
}

// Makes the item under the items container, names and places it, then lists it and counts its
// weight. Through AddWeight this may already request the ending for carrying too much. Returns
// null when the template has no item on its root.
CharacterItem* Hero::ActivateSkill(const Engine::ObjectTemplate& itemTemplate) {
    Engine::SceneObject* made = Engine::Templates::Instantiate(itemTemplate, ItemsContainer());
    auto* item = made->GetComponent<CharacterItem>();
    if (!item) {
        Engine::Console::Error("The item template " + itemTemplate.ResourcePath() + " has no item on its root");
        // The object was already made, so it has to be removed before giving up.
        GetWorld().Destroy(made);
        return nullptr;
    }
    // Named after its kind, as the by-kind calls find it.
    made->SetName(EnumUtils<ItemTypes>::ToString(item->ItemType()));
    const Engine::Vec2 at = item->DisplayPosition();
    made->GetTransform().SetLocalPosition({at.x, at.y, 0});
    currentItems.emplace_back(item);
    AddWeight(*item);
    return item;
}

// Only the first entry of the kind goes, so a second one stays carried. A kind that is not carried
// changes nothing.
void Hero::RemoveTreasure(ItemTypes kind) {
    auto it = std::find_if(currentItems.begin(), currentItems.end(), [kind](const Engine::Handle<CharacterItem>& h) {
        const CharacterItem* item = h.Get();
        return item && item->ItemType() == kind;
    });
    if (it == currentItems.end()) return;
    CharacterItem* item = it->Get();
    currentItems.erase(it);
    GetWorld().Destroy(&item->Owner());
    RemoveWeight(*item);
}

void Hero::WithdrawItem(ItemTypes kind) {
    if (CharacterItem* item = GetItem(kind)) item->Withdraw();
}

void Hero::WithdrawAllItems() {
    for (const auto& handle : currentItems)
        if (CharacterItem* item = handle.Get()) item->MakeAvailable();
}

// Searches the hero's children by object name and not the list of carried items, so it also
// reaches items that ActivateSkill did not make. This works because ActivateSkill names its
// objects after their kind.
void Hero::MakeItemAvailable(ItemTypes kind) {
    const std::string name = EnumUtils<ItemTypes>::ToString(kind);
    std::vector<CharacterItem*> items;
    Owner().GetComponentsInChildren<CharacterItem>(items, true);
    for (CharacterItem* item : items)
        if (item->Owner().Name() == name) item->MakeAvailable();
}

// Finds its items by name, as MakeItemAvailable does.
void Hero::MakeItemUnavailable(ItemTypes kind) {
    const std::string name = EnumUtils<ItemTypes>::ToString(kind);
    std::vector<CharacterItem*> items;
    Owner().GetComponentsInChildren<CharacterItem>(items, true);
    for (CharacterItem* item : items)
        if (item->Owner().Name() == name) item->MakeUnavailable();
}

std::vector<ItemTypes> Hero::GetCurrentItemsType() const {
    std::vector<ItemTypes> kinds;
    for (const auto& handle : currentItems)
        if (const CharacterItem* item = handle.Get()) kinds.push_back(item->ItemType());
    return kinds;
}

// Counts living items, since the list may still hold entries whose item was destroyed; its size
// could be too high.
int Hero::CurrentItemCount() const {
    int count = 0;
    for (const auto& handle : currentItems)
        if (handle.Get()) ++count;
    return count;
}

// Each item with weight costs one level, whatever it is: two of them take level 6 down to 4.
void Hero::AddWeight(const CharacterItem& item) {
    if (!item.hasWeight) return;
    currentJumpLevel -= 1;
    RecalculateJump();
}

void Hero::RemoveWeight(const CharacterItem& item) {
    if (!item.hasWeight) return;
    currentJumpLevel += 1;
    RecalculateJump();
}

// Replaces the level outright; items added or removed later count from the new value.
void Hero::SetWeight(int jumpLevel) {
    currentJumpLevel = static_cast<float>(jumpLevel);
    RecalculateJump();
}

// Takes hundredths, so 350 means a speed of 3.5. The air speed is untouched, and a later
// RecalculateJump within the level range writes its own value over this one.
void Hero::SetSpeed(int speed) {
    if (Stridekit::GroundMovement_Digital* ground = groundMovement_.Get()) ground->speed = speed / 100.0f;
}

void Hero::RecalculateJump() {
    const float level = currentJumpLevel;
    Stridekit::GroundMovement_Digital* ground = groundMovement_.Get();
    Stridekit::AirMovement_Variable* air = airMovement_.Get();
    // A level outside 0 to 6 leaves both speeds as they were; the jump heights below still follow
    // it.
    if (level >= 0 && level <= kMaxJumpLevel && ground) {
        ground->speed = startHorizontalSpeed - (kMaxJumpLevel - level) * kSpeedPerLevel;
        if (air) air->airSpeed = ground->speed;
    }
    if (air) {
        air->maxJumpHeight = level / kMaxJumpLevel * kJumpHeightAtFullLevel;
        // The floor keeps the lowest jump above zero: at level 0 the half would be 0, and 0.01 is
        // used.
        air->minJumpHeight = std::max(air->maxJumpHeight * 0.5f, 0.01f);
    }
    // The super form keeps the pitch that its transformation set.
    if (!isSuperViri)
        if (Engine::AudioSource* jump = jumpAudioSource.Get())
            jump->pitch =
                kLightestPitch + (kHeaviestPitch - kLightestPitch) * ((kMaxJumpLevel - level) / kMaxJumpLevel);
    // Level 2 is the last one the hero can bear; at level 1 the ending is requested without delay.
    if (level < 2) GameplayDirector::LoadEnding(EndingTypes::CrushedByOwnStuff, 0);
}

// Picks what a press does when nothing is there to interact with. The super swing, a nearby
// object, a placed bomb and digging come first; only if none of them took the press are the
// carried items tried in a fixed order.
void Hero::MainAction() {
    bool actionUsed = false;
    const Engine::Vec2 at = GetTransform().Position2D();
    Stridekit::Character* character = character_.Get();

    // The swing does not end the search: an object in close range is still activated by the same
    // press.
    if (isSuperViri && character && character->Grounded()) {
        StartRoutine(SwordSwing());
        actionUsed = true;
    }

    // Looks at sixteen colliders at most, in the order the query gives them, and stops at the
    // first that can be activated.
    std::array<Engine::Collider2D*, 16> near{};
    const int count = Engine::Physics2D::OverlapCircleNonAlloc(at, kCloseRange, Engine::AllLayers, near);
    for (int i = 0; i < count; ++i) {
        auto* activable = near[i] ? near[i]->Owner().GetComponent<IActivable>() : nullptr;
        if (!activable) continue;
        Engine::Handle<Stridekit::Character> who(character);
        // Hands the object a question it can ask later: was jump or a horizontal direction just
        // pressed? It reads the input at the time of asking, and answers no once the character is
        // gone.
        activable->Activate(Owner(), [who] {
            Stridekit::Character* c = who.Get();
            Stridekit::Input* input = c ? c->GetInput() : nullptr;
            return input &&
                   (input->JumpButton() == ButtonState::DOWN || input->HorizontalAxisState() == ButtonState::DOWN);
        });
        actionUsed = true;
        break;
    }

    // Comes before the item list, so a current bomb is used ahead of digging, the hook or a
    // weapon.
    if (!actionUsed && currentBomb.Get()) actionUsed = UseItem(ItemTypes::Bomb);

    if (!actionUsed)
        if (ITilemapManager* tiles = ITilemapManager::Instance())
            if (Engine::Tilemap* removable = tiles->RemovableTilemap()) {
                int x = 0;
                int y = 0;
                // Tests the cell one unit below the hero's position. The shovel gets that cell,
                // and without a shovel the press goes on to the items below.
                removable->WorldToCell(at - Engine::Vec2{0, 1}, x, y);
                if (HasDirtTile(*removable, x, y)) actionUsed = UseItem(ItemTypes::Shovel, TileCell{x, y, 0});
            }

    if (actionUsed) {
        if (FTUXComponent* ftux = FTUXUseItem.Get()) ftux->TriggerEvent();
        return;
    }

    const bool grounded = character && character->Grounded();
    bool used = false;
    // The hook is tried only when there is something overhead to hold it, so elsewhere the press
    // is left for the next item.
    if (std::optional<HookPoint> hook = GetHookPoint()) used = UseItem(ItemTypes::Hook, *hook);
    if (!used) used = UseItem(ItemTypes::MrHugs);
    if (!used) used = UseItem(ItemTypes::Shotgun);
    // The boomerang needs the hero in the air and the whistle needs him on the ground. Standing
    // with both, the boomerang is passed over and the whistle used, unless he also has the sword,
    // which comes between them.
    if (!used && !grounded) used = UseItem(ItemTypes::Boomerang);
    if (!used) used = UseItem(ItemTypes::Sword);
    if (!used && grounded) used = UseItem(ItemTypes::Whistle);
    if (!used) used = UseItem(ItemTypes::Shield);
    if (used)
        if (FTUXComponent* ftux = FTUXUseItem.Get()) ftux->TriggerEvent();
}

// --- the cannon flight ---

Engine::SpriteRenderer* Hero::Sprite() const { return spriteRenderer_.Get(); }

HeroLaunchable* Hero::Launchable() const { return launchable_.Get(); }

// A hero without a launchable counts as not launched.
bool Hero::Launched() const {
    const HeroLaunchable* l = launchable_.Get();
    return l && l->Flying();
}

// Returns the id that RemoveOnLaunchableEndCallback takes, or -1 when there is no launchable; the
// callback is then dropped and will not run.
int Hero::AddOnLaunchableEndCallback(std::function<void()> callback) {
    HeroLaunchable* l = launchable_.Get();
    return l ? l->AddOnTravelFinished(std::move(callback)) : -1;
}

void Hero::RemoveOnLaunchableEndCallback(int id) {
    if (HeroLaunchable* l = launchable_.Get()) l->RemoveOnTravelFinished(id);
}

// --- the super form ---

CharacterItem_SuperSword* Hero::SuperSword() const { return superSword_.Get(); }

// Turns the hero into the super form and has no way back here. The first test matters: a second
// pass would widen the body rays again, to nine times their width instead of three.
void Hero::TransformIntoSuperViri() {
    if (isSuperViri) return;
    // Set before the heal below, because the health display ignores changes while this flag is on.
    isSuperViri = true;
    Core::Get<IHeroSkinsService>()->Set(HeroSkinTypes::Super);
    if (Engine::SceneObject* portrait = superViriPortrait.Get()) portrait->SetActive(true);
    if (Engine::SceneObject* mask = twitchIntegrationCircleMask.Get()) mask->SetActive(false);
    if (Engine::AudioSource* jump = jumpAudioSource.Get()) jump->pitch = 0.5f;
    if (ITilemapCoversManager* covers = ITilemapCoversManager::Instance()) covers->DisablePermanently();
    Engine::SceneObject* headbutts = headbuttCollider.Get();
    // The trigger is looked for under the assigned collider object, or under the whole hero when
    // none is assigned.
    if (ISuperViriHeadbutts* trigger = headbutts ? headbutts->GetComponentInChildren<ISuperViriHeadbutts>(true)
                                                 : Owner().GetComponentInChildren<ISuperViriHeadbutts>(true))
        trigger->EnableHeadbutts();
    Stridekit::CharacterHealth* health = health_.Get();
    // Heals exactly what is missing: 3 points at 2 of 5.
    if (health) health->Heal(health->MaxHealth() - health->CurrentHealth());
    Stridekit::GroundMovement_Digital* ground = groundMovement_.Get();
    Stridekit::AirMovement_Variable* air = airMovement_.Get();
    if (ground) {
        // Based on the starting speed, so the weight carried at that moment does not count.
        ground->speed = startHorizontalSpeed * 0.75f;
        if (air) air->airSpeed = ground->speed;
    }
    if (air) {
        // The same height as RecalculateJump gives at level 4.
        air->maxJumpHeight = 2.1333334f;
        air->minJumpHeight = std::max(air->maxJumpHeight * 0.5f, 0.01f);
    }
    if (health) health->SetInvulnerable();
    // A larger body: wider everywhere, taller at the sides and the head.
    if (Stridekit::Character* c = character_.Get()) {
        // Triples the width and keeps its sign, so rays to the left grow to the left. With addY at
        // 0.5 and onlyAbove set, an extent of (0.2, 0.5) becomes (0.6, 1), while (0.2, -0.5)
        // becomes (0.6, -0.5).
        auto grow = [](std::vector<std::shared_ptr<Stridekit::BasicRaycast>>& rays, float addY, bool onlyAbove) {
            for (const auto& ray : rays) {
                if (!ray) continue;
                Engine::Vec2 e = ray->Extent();
                e.x *= 3;
                if (!onlyAbove || e.y > 0) e.y += addY;
                ray->SetExtent(e);
            }
        };
        // At the sides only the rays with an upward extent are raised, so the lower ones keep
        // their height.
        grow(c->leftColliders, 0.5f, true);
        grow(c->rightColliders, 0.5f, true);
        grow(c->headColliders, 0.75f, false);
        grow(c->feetColliders, 0, false);
    }
}

// Goes through the super form first to get its body and strength. The portrait and the skin are
// changed after that, since the first transformation sets its own.
void Hero::TransformIntoDarkLord() {
    if (!isSuperViri) TransformIntoSuperViri();
    if (Engine::SceneObject* portrait = superViriPortrait.Get()) portrait->SetActive(false);
    if (Engine::SceneObject* portrait = darkLordPortrait.Get()) portrait->SetActive(true);
    Core::Get<IHeroSkinsService>()->Set(HeroSkinTypes::SuperDark);
}

// Shared by the landing in Update and the blow in SwordSwing.
void Hero::HeavyImpact() {
    E_CameraShake shake;
    shake.shakePreset = heavyLandingShake;
    events_->Trigger<E_CameraShake>(shake);
    if (Engine::AudioSource* sound = heavyLandingSound.Get()) sound->Play();
}

// Plays the blow in timed phases: raise, hold, lower, strike, relax. The input and the pause are
// taken away throughout, so each way out after that point must give them back and clear swinging_.
Engine::Routine Hero::SwordSwing() {
    Stridekit::Character* character = character_.Get();
    if (!isSuperViri || !character) co_return;
    swinging_ = true;
    character->SetVelocityY(0);
    SetPlayerInputEnabled(false);
    // The animation is forced for a part of the phase while the routine waits the whole of it.
    // With a factor of 0.9 and a phase of 0.5 seconds it lasts 0.45, ending before the next one is
    // forced.
    auto phase = [this](AnimationState state, float time) {
        if (Stridekit::Character* c = character_.Get()) c->ForceAnimation(state, nonOverlapFactor * time);
    };
    phase(AnimationState::CUSTOM_3, raiseTime);
    co_await Engine::WaitSeconds{raiseTime};
    phase(AnimationState::CUSTOM_0, holdUpTime);
    co_await Engine::WaitSeconds{holdUpTime};
    phase(AnimationState::CUSTOM_3, lowerTime);
    co_await Engine::WaitSeconds{lowerTime};
    // Asked once, just before the blow: a knock-back still running now cancels it, and a hit that
    // comes later does not.
    if (damaged) {
        // Hurt before the blow: no slash.
        SetPlayerInputEnabled(true);
        swinging_ = false;
        co_return;
    }
    HeavyImpact();
    if (CharacterItem_SuperSword* sword = superSword_.Get()) sword->Slash();
    phase(AnimationState::CUSTOM_4, holdDownTime);
    co_await Engine::WaitSeconds{holdDownTime};
    if (Stridekit::Character* c = character_.Get()) c->ForceAnimation(AnimationState::IDLE, relaxTime);
    co_await Engine::WaitSeconds{relaxTime};
    SetPlayerInputEnabled(true);
    swinging_ = false;
}

// Works on the super form alone, and only while he stands on the ground. Input and animation are
// held for the same time, and the handle guards against a hero who is gone by then.
void Hero::Paralize(float timeParalized) {
    Stridekit::Character* character = character_.Get();
    if (!isSuperViri || !character || !character->Grounded()) return;
    inputManipulator_->DisableInput();
    Engine::Handle<Hero> self(this);
    Engine::Tweens::NewSequence().SetTarget(this).InsertCallback(timeParalized, [self] {
        if (Hero* h = self.Get()) h->inputManipulator_->EndDisabledInput();
    });
    character->ForceAnimation(AnimationState::IDLE_BALANCE, timeParalized);
}

// Gives null when the effect is not assigned; a value outside the enumeration throws.
Engine::SceneObject* Hero::GetGoreParticles(GoreParticles type) const {
    switch (type) {
        case GoreParticles::minion: return minionSuperGoreParticles.Get();
        case GoreParticles::human: return humanSuperGoreParticles.Get();
    }
    throw std::logic_error("Gore particles type not recognized: " + std::to_string(static_cast<int>(type)));
}

// Looks straight up, six units at most, on the Default layer. The first thing hit decides: if it
// cannot take the hook there is no point, even with something suitable above it.
std::optional<HookPoint> Hero::GetHookPoint() const {
    const Engine::Vec2 at = GetTransform().Position2D();
    const Engine::RaycastHit2D hit =
        Engine::Physics2D::Raycast(at, {0, 1}, kHookReach, Engine::LayerMask::GetMask("Default"));
    Engine::Collider2D* collider = hit.Collider();
    if (!collider) return std::nullopt;
    bool hookable = false;
    if (collider->Owner().GetComponent<Engine::Tilemap>()) {
        // A ceiling of tiles takes the hook where it is wooden.
        ITilemapManager* tiles = ITilemapManager::Instance();
        Engine::Tilemap* solid = tiles ? tiles->SolidGroundTilemap() : nullptr;
        // The hit lies on the lower edge of the ceiling, where two cells meet. Half a unit higher
        // is inside the tile: a hit at height 3 is tested at 3.5. The name is read from the solid
        // ground map.
        hookable = solid && HasWoodTile(*solid, hit.point + Engine::Vec2{0, 0.5f});
    } else if (const IHookSurface* surface = collider->Owner().GetComponent<IHookSurface>()) {
        hookable = surface->Active();
    }
    if (!hookable) return std::nullopt;
    return HookPoint{{hit.point.x, hit.point.y, 0}};
}

// Plays the pick-up with a length of 2 seconds. The item rises above the hero until 1, hangs there
// until 1.5 and sinks into him until 2, when OnItemPicked is called. At 2.14 pause and input come
// back and OnAnimationEnded follows.
Engine::Sequence Hero::Pick(IPickable& pickable, bool disableInput) {
    if (FTUXComponent* ftux = FTUXPickupItem.Get()) ftux->TriggerEvent();
    if (GameplayDirector* director = GameplayDirector::Instance()) director->SetPauseDisabled(true);
    if (!disableInput) inputManipulator_->DisableInput();

    // A pickable that is a scene component is reached only while it exists.
    auto* component = dynamic_cast<Engine::Component*>(&pickable);
    Engine::Handle<Engine::Component> host(component);
    const bool isComponent = component != nullptr;
    IPickable* raw = &pickable;
    // Gives the pickable, or null once its component is gone. The callbacks ask again each time,
    // since one of them may remove it.
    auto alive = [host, isComponent, raw]() -> IPickable* { return isComponent && !host.Get() ? nullptr : raw; };
    Engine::Handle<Hero> self(this);
    Engine::Transform& item = pickable.PickTransform();
    // Taken once at the start, so the rise does not follow a hero who moves meanwhile.
    const Engine::Vec3 above = GetTransform().Position() + Engine::Vec3{0, 1, 0};

    Engine::Sequence s = Engine::Tweens::NewSequence();
    s.SetTarget(this);
    s.InsertCallback(0, [self] {
        Hero* h = self.Get();
        if (h && h->character_.Get()) h->character_.Get()->ForceAnimation(AnimationState::PICKUP, kPickDuration);
    });
    s.Append(Engine::Tweens::Move(item, above, kPickDuration * 0.5).SetEase(Engine::Ease::OutQuad));
    s.AppendCallback([self, alive] {
        Hero* h = self.Get();
        IPickable* p = alive();
        if (!h || !p) return;
        // Made a child of the hero so that the local move to zero below ends at him, wherever he
        // is by then.
        p->PickTransform().SetParent(&h->GetTransform(), true);
        if (Engine::ParticleSystem* particles = h->itemCollectedParticles.Get()) {
            particles->GetTransform().SetPosition(p->PickTransform().Position());
            particles->Play();
        }
        if (p->ItemToDisplay() != ItemTypes::None)
            if (ITreasureTextManager* banner = ITreasureTextManager::Instance())
                banner->DisplayMessage(p->ItemToDisplay());
    });
    s.AppendInterval(kPickDuration * 0.25);
    s.Append(Engine::Tweens::LocalMove(item, {}, kPickDuration * 0.25).SetEase(Engine::Ease::InQuad));
    s.AppendCallback([alive] {
        if (IPickable* p = alive()) p->OnItemPicked();
    });
    // Placed at an absolute time, 7 percent past the end of the moves, so that it comes after
    // OnItemPicked.
    s.InsertCallback(kPickDuration * 1.07, [self, alive] {
        Hero* h = self.Get();
        if (!h) return;
        // Done before the pickable is looked at, so the player gets control back even when it no
        // longer exists.
        if (GameplayDirector* director = GameplayDirector::Instance()) director->SetPauseDisabled(false);
        h->inputManipulator_->EndDisabledInput();
        if (IPickable* p = alive()) {
            p->PickTransform().SetLocalScale({0, 0, 0});
            p->OnAnimationEnded();
        }
    });
    // Kept so that OnDestroy can stop it; the caller gets the same sequence to wait on or extend.
    pickSequence = s;
    return s;
}

// Shows a blocked hit. The particles come in any case, while the rest needs a carried shield with
// a sprite.
void Hero::Block() {
    const Engine::Vec3 at = GetTransform().Position();
    if (blockParticles) {
        Engine::SceneObject* fx = Engine::Templates::Instantiate(*blockParticles, nullptr, at);
        GetWorld().Destroy(fx, 3);
    }
    CharacterItem* shield = GetItem(ItemTypes::Shield);
    if (!shield) return;
    auto* sprite = shield->GetComponent<Engine::SpriteRenderer>();
    if (!sprite) return;
    // Finishes the sequence of an earlier block first; its callback would otherwise put the shield
    // back in the middle of this one.
    Engine::Tweens::CompleteTarget(*sprite);
    sprite->sortingOrder = 1;
    Engine::Handle<Engine::SpriteRenderer> handle(sprite);
    // The shield is drawn in front for 0.3 seconds and then goes back behind with order -1.
    Engine::Tweens::NewSequence().SetTarget(sprite).InsertCallback(0.3, [handle] {
        if (Engine::SpriteRenderer* r = handle.Get()) r->sortingOrder = -1;
    });
}

}  // namespace Brem
