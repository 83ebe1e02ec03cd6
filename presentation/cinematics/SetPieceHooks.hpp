#pragma once
// What the story's set-piece steps ask of the level world, the boss and the card-game stage:
// those subsystems' components implement these interfaces, and a step names them in scene data
// as components (cast on use). The scene's single background controller and boss register
// themselves when they wake.

#include "engine/Promise.hpp"
#include "engine/tween/Tween.hpp"
#include "services/contracts/WorldServices.hpp"

namespace Engine {
class SpriteRenderer;
}

namespace Brem {

class Hero;

/// A gem dummy pulled towards a centre by a spring.
class ITetraGemAnimation {
public:
    virtual ~ITetraGemAnimation() = default;
    /// The pull strength.
    virtual float PullToCenter() const = 0;
    virtual void SetPullToCenter(float value) = 0;
    /// Lets the gem settle at its collect position (the pull released and doubled).
    virtual void MoveToCollectPosition() = 0;
};

/// The dark world background is Services::IDarkBgController (the final journey uses it too).
using Services::IDarkBgController;

/// The boss (one per scene).
class IDarkestMinion {
public:
    virtual ~IDarkestMinion() = default;
    static IDarkestMinion* Instance() { return Services::SceneSingleton<IDarkestMinion>::Instance(); }
    /// Plays the boss's birth; resolved at its end.
    virtual Engine::Promise<void> InitialBossAnimation() = 0;
    /// The boss relaxes, then attacks.
    virtual void SetToAttackMode() = 0;
};

/// The boss's death and the dark stone it leaves.
class IDarkestMinionAnimations {
public:
    virtual ~IDarkestMinionAnimations() = default;
    /// Shakes the corpse for `duration` seconds, ending with its explosion.
    virtual Engine::Tween ShakeCorpseAndExplode(float duration) = 0;
    /// Appends the dark stone rising into view (or sinking away) to the sequence.
    virtual void ShowDarkstone(Engine::Sequence& sequence, bool show) = 0;
    /// Appends the dark stone's move to the arena's middle point.
    virtual void PlaceDarkStoneOnMiddlePoint(Engine::Sequence& sequence, float timeToMove) = 0;
    /// The boss's sprite.
    virtual Engine::SpriteRenderer* BossSprite() = 0;
};

/// A treasure the hero picks up in a cinematic.
class ITreasureItem {
public:
    virtual ~ITreasureItem() = default;
    /// Once only: stops the picker's fall, disables the item's collider and returns the hero's
    /// pick-up sequence (an empty sequence when already picked).
    virtual Engine::Sequence PickTreasure(Hero& picker) = 0;
};

/// The card-game developers' stage.
class IShotgunDevsCinematicStageController {
public:
    virtual ~IShotgunDevsCinematicStageController() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// A show or hide animation is running.
    virtual bool Animating() const = 0;
};

}  // namespace Brem
