#pragma once
// Steps that move and change the hero during a cinematic: script input (a key held for a time,
// a walk towards a point), a walk to a point with a turn, a teleport, hiding, waiting for the
// ground, a surprised hop, a trip with a slide, taking an item away, handing over the pizza and
// a change of skin. They act on the scene's hero (Hero::Instance()) and do nothing without one.

#include <string>

#include "character/input/AutomaticInput.hpp"
#include "engine/Object.hpp"
#include "presentation/cinematics/CinematicStepBase.hpp"
#include "services/util/SharedTypes.hpp"

namespace Engine {
class ParticleSystem;
class SceneObject;
}  // namespace Engine

namespace Brem {

/// Walks the hero towards the target by script input for at least `duration` unscaled seconds.
/// The target counts as reached within 0.1; the hero holds no key while the target is within
/// 0.1 horizontally. The step ends once no key is held and the duration has passed, so a target
/// above or below the hero ends the step after its duration instead of holding the cinematic.
class WalkTowardsCinematicStep : public CinematicStepBase {
public:
    static constexpr float minThreeshold = 0.1f;
    Engine::Handle<Engine::SceneObject> target;
    float duration = 1;

    bool IsDone() override;
    void RunStep(CinematicManager& manager) override;
    void UpdateStep(CinematicManager& manager) override;
    void EndStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<WalkTowardsCinematicStep>& t);

private:
    Stridekit::AutomaticInputKey KeyTowardsTarget() const;
};

/// Holds a key of the hero's script input for `duration` unscaled seconds.
class InputCinematicStep : public CinematicStepBase {
public:
    Stridekit::AutomaticInputKey stepKey = Stridekit::AutomaticInputKey::None;
    float duration = 1;

    bool IsDone() override { return ElapsedTime() >= duration; }
    void RunStep(CinematicManager& manager) override;
    void EndStep(CinematicManager& manager) override;
    /// "Input Step: Do " and the key's name.
    std::string ToString() const override;
    static void Describe(Engine::TypeBuilder<InputCinematicStep>& t);
};

/// Walks the hero to `to`'s x (giving up after `movementTimeout` seconds), then, with
/// `faceToPoint`, turns him towards `point`.
class MoveHorizontallyToCinematicStep : public CinematicStepBase {
public:
    Engine::Handle<Engine::SceneObject> to;
    float movementTimeout = 10;
    bool faceToPoint = false;
    Engine::Handle<Engine::SceneObject> point;
    bool done = false;

    bool IsDone() override { return done; }
    void RunStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<MoveHorizontallyToCinematicStep>& t);
};

/// Puts the hero at the destination.
class TeleportHeroCinematicStep : public CinematicStepBase {
public:
    Engine::Handle<Engine::SceneObject> destination;
    bool IsDone() override { return true; }
    void RunStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<TeleportHeroCinematicStep>& t);
};

/// Hides the hero (shows him with `hide` false).
class HideHeroCinematicStep : public CinematicStepBase {
public:
    bool hide = true;
    bool IsDone() override { return true; }
    void RunStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<HideHeroCinematicStep>& t);
};

/// Waits until the hero stands on the ground.
class WaitToGroundCinematicStep : public CinematicStepBase {
public:
    bool IsDone() override;
    static void Describe(Engine::TypeBuilder<WaitToGroundCinematicStep>&) {}
};

/// After `delay`, the hero turns, shows his exclamation mark and hops `distance` up and down over
/// `duration` (game time) in his falling pose; done after duration + delay + timeToEndStep
/// unscaled seconds. Its end hides the mark.
class SurpriseHeroCinematicStep : public CinematicStepBase {
public:
    float delay = 0.2f;
    float duration = 0.5f;
    float distance = 1.5f;
    bool faceToRight = false;
    float timeToEndStep = 0;
    bool surprised = false;

    bool IsDone() override { return ElapsedTime() > duration + delay + timeToEndStep; }
    void UpdateStep(CinematicManager& manager) override;
    void EndStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<SurpriseHeroCinematicStep>& t);
};

/// The hero trips: flies `width` to the right and up `height` and down over `flyingTime`, lands on
/// his face and slides `RelativeSlidingMovement` over `slidingTime`, then lies for
/// `delayAfterEnd` (game time).
class ViriTripOnCinematicStep : public CinematicStepBase {
public:
    float flyingTime = 0;
    float height = 0;
    float width = 0;
    float slidingTime = 0;
    float RelativeSlidingMovement = 0;
    float delayAfterEnd = 0;
    float faceplantTimeAdded = 0;
    Engine::Handle<Engine::ParticleSystem> dustParticles;
    bool done = false;

    bool IsDone() override { return done; }
    void RunStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<ViriTripOnCinematicStep>& t);
};

/// Takes the first carried item of the kind away from the hero.
class RemoveItemCinematicStep : public CinematicStepBase {
public:
    ItemTypes item = ItemTypes::None;
    bool IsDone() override { return true; }
    void RunStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<RemoveItemCinematicStep>& t);
};

/// Hands the hero's pizza to the character at `to` and waits for the hand-over.
class GivePizzaCinematicStep : public CinematicStepBase {
public:
    Engine::Handle<Engine::SceneObject> to;
    bool given = false;

    bool IsDone() override { return given; }
    void RunStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<GivePizzaCinematicStep>& t);
};

/// Puts a skin on the hero.
class SetSkinCinematicStep : public CinematicStepBase {
public:
    HeroSkinTypes skin = HeroSkinTypes::Normal;
    bool IsDone() override { return true; }
    void RunStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<SetSkinCinematicStep>& t);
};

}  // namespace Brem
