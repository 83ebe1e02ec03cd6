#pragma once
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "character/core/AnimationState.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Promise.hpp"
#include "engine/camera/CameraTypes.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tween.hpp"
#include "run/hero/HeroInterfaces.hpp"
#include "run/hero/InputManipulator.hpp"
#include "services/util/SharedTypes.hpp"

namespace Engine {
class Animator;
class AudioSource;
class BoxCollider2D;
class ObjectTemplate;
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

namespace Stridekit {
class AirMovement_Variable;
class AutomaticInput;
class Character;
class CharacterHealth;
class DamageInfoEventArgs;
class GroundMovement_Digital;
class Input;
}  // namespace Stridekit

namespace Brem {

class CharacterItem;
class CharacterItem_SuperSword;
class EndLauncher;
class HeroLaunchable;
namespace Services {
class FTUXComponent;
class IEventService;
class IProgressionService;
}  // namespace Services

/// The one player character of a run. It sits beside the character engine's Character, which
/// moves, jumps, swims and keeps the health; the hero owns the input gate, the carried items and
/// their weight, the action button (interact with what is in reach, or use an item), the idle and
/// in-water timers that end a run, the knock-back when hurt, the ending launched on death, the
/// respawn at a whistle pedestal, and the operations cinematics and level objects steer the hero
/// with. Any object reaches it through Hero::Instance().
class Hero : public Engine::Component {
public:
    /// The hero reads the input and the character's state of this frame: after the input
    /// sources (which poll before everything) and before the camera (900) follows it.
    static constexpr int ExecutionOrder = 0;

    // --- settings (the hero's template) ---
    float timeToTriggerAFKEnding = 120;
    float timeToTriggerHypothermiaEnding = 60;
    /// The player's input source and the scripted one used by cinematics and scripted moves.
    Engine::Handle<Stridekit::Input> manualInput;
    Engine::Handle<Stridekit::AutomaticInput> automaticInput;
    /// Shown while an interactable is in reach.
    Engine::Handle<Engine::SceneObject> exclamationMark;
    /// Made at the hero when it is hurt and when it blocks; the collect particles are the hero's
    /// own and move to each picked thing.
    std::shared_ptr<Engine::ObjectTemplate> hurtParticles;
    std::shared_ptr<Engine::ObjectTemplate> blockParticles;
    Engine::Handle<Engine::ParticleSystem> itemCollectedParticles;
    /// The physics bodies thrown in the hero's place when it is hurt (normal and super form).
    std::shared_ptr<Engine::ObjectTemplate> bounceDummyTemplate;
    std::shared_ptr<Engine::ObjectTemplate> SuperBounceDummyTemplate;
    float horizontalBounceForce = 0;
    float verticalBounceForce = 0;
    /// Seconds after the hurt before the hero comes back where its dummy is.
    float maxBounceTime = 0;
    /// The ending launched when a plain enemy kills the hero.
    Engine::Handle<EndLauncher> KilledByMinionLauncher;
    /// Tolerance of scripted walking, in world units.
    float movementError = 0.03f;
    Engine::Handle<Services::FTUXComponent> FTUXPickupItem;
    Engine::Handle<Services::FTUXComponent> FTUXUseItem;
    Engine::Handle<Engine::AudioSource> healSound;
    /// The jump sound, whose pitch the weight lowers.
    Engine::Handle<Engine::AudioSource> jumpAudioSource;
    Engine::Handle<Engine::BoxCollider2D> mainCollider;
    /// The lava rescue: the sphere that carries the hero, its respawn effect and the shake.
    Engine::Handle<Engine::SceneObject> fireTrinketSphere;
    Engine::Handle<Engine::ParticleSystem> fireTrinketRespawnEffect;
    Engine::ShakePreset playerHitShake;
    float timeInLava = 0.5f;
    float timeInMovement = 1;

    // --- the super form (its template values) ---
    Engine::Handle<Engine::SceneObject> superViriPortrait;
    Engine::Handle<Engine::SceneObject> darkLordPortrait;
    /// Hidden when the form starts (optional).
    Engine::Handle<Engine::SceneObject> twitchIntegrationCircleMask;
    /// Heavy landings and the sword's impact.
    Engine::ShakePreset heavyLandingShake;
    Engine::Handle<Engine::AudioSource> heavyLandingSound;
    /// The gore effects handed out for kills in the super form.
    Engine::Handle<Engine::SceneObject> humanSuperGoreParticles;
    Engine::Handle<Engine::SceneObject> minionSuperGoreParticles;
    /// The headbutt trigger's object.
    Engine::Handle<Engine::SceneObject> headbuttCollider;
    /// Forced animations last this much longer than their phase, so that consecutive ones overlap.
    float nonOverlapFactor = 1.2f;
    /// The sword swing's phases, in seconds of game time.
    float raiseTime = 0.1f;
    float holdUpTime = 0.3f;
    float lowerTime = 0.05f;
    float holdDownTime = 0.2f;
    float relaxTime = 0.5f;

    // --- run state ---
    /// The carried items in the order they were gained.
    std::vector<Engine::Handle<CharacterItem>> currentItems;
    float nonMovingTimer = 0;
    float onWaterTimer = 0;
    /// The jump button was pressed at least once in this run; the idle timer runs after that.
    bool hasWakeUp = false;
    /// One level per weighted item carried fewer than six (6: no weight).
    float currentJumpLevel = 6;
    float startHorizontalSpeed = 0;
    float originalSpeed = 0;
    /// The boulder the hero touches (set and cleared by the boulder).
    Engine::Handle<Engine::SceneObject> currentBomb;
    /// Set while the hero is knocked away.
    bool damaged = false;
    double lastHealTime = -1e9;
    /// The super form is on.
    bool isSuperViri = false;
    Stridekit::AnimationState currentAnimationState = Stridekit::AnimationState::IDLE;
    Stridekit::AnimationState previousAnimationState = Stridekit::AnimationState::IDLE;
    bool princessTrinketNarrationTriggered = false;
    /// The running pick-up animation.
    Engine::Sequence pickSequence;

    static void Describe(Engine::TypeBuilder<Hero>& t);

    /// The scene's hero (set when it wakes); nullptr when there is none.
    static Hero* Instance();

    // --- parts found when it wakes ---
    Stridekit::Character* GetCharacter() const;
    Stridekit::GroundMovement_Digital* GroundMovement() const;
    Stridekit::AirMovement_Variable* AirMovement() const;
    Engine::Transform* ItemsContainer() const;
    void SetItemsContainer(Engine::Transform* container);
    InputManipulator& Manipulator() { return *inputManipulator_; }

    // --- properties ---
    /// The interactable in reach, or nullptr (also once it is gone).
    IInteractable* Interactable() const;
    /// Stores the interactable and shows the exclamation mark exactly when it is available.
    void SetInteractable(IInteractable* interactable);
    bool VisibleExclamation() const;
    void SetVisibleExclamation(bool visible);
    /// The items, the animation and the sprite shown or hidden together.
    void SetVisible(bool visible);
    HeroInputState InputState() const { return inputManipulator_->State(); }
    /// Enabled ends a temporary disable, Disabled opens one, Blocked blocks.
    void SetInputState(HeroInputState state);
    /// The side the hero's art faces, as a horizontal scale: the product of the x scales from the
    /// hero's object down to its sprite (the character engine mirrors the art, not the hero's
    /// object); below 0 the hero faces left.
    float FacingScaleX() const;
    /// The hero's launchable is flying (a cannon shot it).
    bool Launched() const;
    HeroLaunchable* Launchable() const;
    /// The end of a cannon flight; the id removes the callback again (-1 without a launchable).
    int AddOnLaunchableEndCallback(std::function<void()> callback);
    void RemoveOnLaunchableEndCallback(int id);
    /// The hero's own sprite (the first among its children).
    Engine::SpriteRenderer* Sprite() const;

    // --- operations of cinematics and level objects ---
    void BlockInput();
    void EnableManualInput();
    void EnableAutomaticInput();
    void PrepareForCinematic();
    void ReturnPlayerControl();
    void SetPlayerInputEnabled(bool enabled);
    void Pause(bool state);
    /// Walks to x (within movementError), giving up after `timeout` seconds (-1: never) or after
    /// the fourth change of direction; resolves true unless it timed out.
    Engine::Promise<bool> MoveTo(float x, float timeout);
    Engine::Promise<void> FaceTo(bool right);
    void ActivateMainCollider(bool active);
    void ActivateAllColliders(bool active);
    void PrepareForFinalEnding();
    /// Back at a whistle pedestal with the items carried then.
    void Respawn(Engine::Vec2 point, const std::vector<ItemTypes>& items);
    /// The lava's rescue: the sphere carries the hero to `position`.
    void UseFireTrinket(Engine::Vec3 position);
    /// A fairy heals the hero (at most once in 3 seconds).
    void OnHeal();

    // --- carried items and weight ---
    CharacterItem* GetItem(ItemTypes kind) const;
    bool HasItem(ItemTypes kind) const { return GetItem(kind) != nullptr; }
    /// Uses the first carried item of the kind: false when none is carried, true otherwise (also
    /// when the item is busy and ignores the use).
    bool UseItem(ItemTypes kind, std::any data = {});
    /// Gains an item: an instance of the template under the items container.
    CharacterItem* ActivateSkill(const Engine::ObjectTemplate& itemTemplate);
    void RemoveTreasure(ItemTypes kind);
    void WithdrawItem(ItemTypes kind);
    void WithdrawAllItems();
    void MakeItemAvailable(ItemTypes kind);
    void MakeItemUnavailable(ItemTypes kind);
    std::vector<ItemTypes> GetCurrentItemsType() const;
    int CurrentItemCount() const;
    void AddWeight(const CharacterItem& item);
    void RemoveWeight(const CharacterItem& item);
    void SetWeight(int jumpLevel);
    void SetSpeed(int speed);
    /// Speed, jump heights and jump pitch from the weight level; below level 2 the hero is
    /// crushed by its own stuff.
    void RecalculateJump();
    /// The action button: the first item the situation allows, in a fixed priority.
    void MainAction();
    /// Up to 6 units straight up, against the "Default" layer: a wooden ceiling tile or an active
    /// hookable surface.
    std::optional<HookPoint> GetHookPoint() const;
    /// The pick-up animation (2 seconds). With `disableInput` set the pick happens inside a
    /// cinematic that controls the hero, and the input is not disabled for it.
    Engine::Sequence Pick(IPickable& pickable, bool disableInput);
    /// The shield's reaction to a blocked hit.
    void Block();
    /// The reaction to a hurt: hurt particles, and a bounce away from a character or enemy that
    /// caused it (no health is taken here). Contact boxes that only knock back call it too.
    void OnHurt(const Stridekit::DamageInfoEventArgs& args);

    // --- the super form ---
    PIXELRUN_NESTED_ENUM(GoreParticles, int, human = 0, minion = 1)
    /// The larger, slower, invulnerable form, until the run ends; nothing when already on.
    void TransformIntoSuperViri();
    /// The super form's dark-lord variant (the super form first, when it is not on yet).
    void TransformIntoDarkLord();
    /// A boss attack stuns the grounded super hero for `timeParalized` seconds.
    void Paralize(float timeParalized);
    /// The gore effect for a kill in the super form; an unknown kind is an invalid operation.
    Engine::SceneObject* GetGoreParticles(GoreParticles type) const;
    CharacterItem_SuperSword* SuperSword() const;
    /// A sword swing of the super form is running.
    bool Swinging() const { return swinging_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnKilled(const Stridekit::DamageInfoEventArgs& args);
    Engine::Routine KnockBack(Engine::Handle<Engine::SceneObject> dummy, double hurtTime);
    Engine::Routine MoveToRoutine(float x, float timeout, Engine::Promise<bool> done);
    Engine::Routine FaceToRoutine(bool right, Engine::Promise<void> done);
    bool ActionPressed() const;
    void OnEndingTriggered();
    Engine::Routine SwordSwing();
    void HeavyImpact();

    Engine::Handle<Stridekit::Character> character_;
    Engine::Handle<Stridekit::CharacterHealth> health_;
    Engine::Handle<Stridekit::GroundMovement_Digital> groundMovement_;
    Engine::Handle<Stridekit::AirMovement_Variable> airMovement_;
    Engine::Handle<Engine::SpriteRenderer> spriteRenderer_;
    Engine::Handle<Engine::Animator> animator_;
    Engine::Handle<Engine::SceneObject> itemsContainer_;
    /// The input source the hero gave its character last (the player's or the scripted one):
    /// what a scripted move puts back.
    Engine::Handle<Stridekit::Input> source_;
    std::shared_ptr<Services::IEventService> events_;
    std::shared_ptr<Services::IProgressionService> progression_;
    std::shared_ptr<InputManipulator> inputManipulator_;
    IInteractable* interactable_ = nullptr;
    Engine::Handle<Engine::Component> interactableHost_;
    bool interactableIsComponent_ = false;
    int damagedHandler_ = -1;
    int diedHandler_ = -1;
    Engine::Handle<CharacterItem_SuperSword> superSword_;
    Engine::Handle<HeroLaunchable> launchable_;
    bool swinging_ = false;
};

}  // namespace Brem
