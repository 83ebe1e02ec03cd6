#pragma once
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/SceneEvent.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tween.hpp"

namespace Engine {
class Transform;
}

namespace Brem {

class CharacterItem;
class Hero;
class LetterboxController;

/// The altar that takes everything the hero carries: the items circle the hero, fly off and go,
/// each lighting one marker of the altar's emblem; a full emblem launches the altar's ending.
/// The princess ends the run at once; the dark stone is destroyed, and the dark region turns light.
class SacrificeAltar : public Engine::Component, public Engine::ITriggerListener {
public:
    static constexpr float LiftTime = 0.5f;
    static constexpr float CircleTime = 3;
    static constexpr float CircleRadius = 2;
    static constexpr float FlyAwayTime = 1;
    static constexpr float FlyAwayDistance = 5;

    Engine::Vec2 itemsOffset{};
    /// Localization term narrated when the dark stone is destroyed (none: no narration).
    std::string destroyedDarkstoneNarration;
    /// Its children are the emblem's markers.
    Engine::Handle<Engine::SceneObject> sacrificeEmblem;
    Engine::SceneEvent onItemsSacrificed;
    Engine::SceneEvent onItemsNotSacrificed;
    /// Found when the altar wakes.
    Engine::Handle<LetterboxController> letterboxController;
    int sacrificedItems = 0;
    int maxSacrifices = 0;
    bool sacrificing = false;

    static void Describe(Engine::TypeBuilder<SacrificeAltar>& t);

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    /// The by-name message "Activate_": a hero with at least two items goes through the ceremony.
    void Activate_();
    void TriggerEndingIfSacrificesReached(int itemsToSacrifice);
    void IncreaseSacrificeMarker(int itemsToSacrifice);
    void DeactivateEmblemMarkers();
    /// The items container's lift: out of nothing to its size.
    Engine::Tween GetItemsScaleTweener(Hero& hero);
    /// The items circling the hero.
    Engine::Sequence GetRotationSequence(Hero& hero);
    /// The items flying off and fading.
    Engine::Sequence GetFadingSequence(Hero& hero);

    const Engine::Sequence& Ceremony() const { return ceremony_; }

protected:
    void Awake() override;

private:
    void RunCeremony(Hero& hero);
    /// The carried items the ceremony takes (every one but the gems).
    std::vector<CharacterItem*> Offered() const;

    std::vector<Engine::Handle<CharacterItem>> items_;
    Engine::Sequence ceremony_;
    Engine::Sequence markers_;
};

}  // namespace Brem
