#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/Component.hpp"
#include "engine/EnumNames.hpp"
#include "engine/Object.hpp"
#include "engine/SceneEvent.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tween.hpp"
#include "run/hero/Hero.hpp"
#include "services/contracts/WorldServices.hpp"
#include "services/util/SharedTypes.hpp"

namespace Engine {
class AudioSource;
class ObjectTemplate;
class SpriteRenderer;
}  // namespace Engine

namespace Brem {

class CharacterItem;
struct Damage;

/// The kinds of the level's characters (no behaviour depends on it).
PIXELRUN_ENUM(NPCTypes, int,
    Undefined = 0,
    King = 1,
    Elder = 2,
    Shopkeeper = 3,
    Guard = 4,
    Dragon = 5,
    DarkLord = 6,
    Princess = 7,
    Chicken = 8,
    Rock = 9,
    BridgeMinion = 10,
    Minion = 11,
    Ferrow = 12,
    Pradek = 13,
    Tobrek = 14,
    Wenlo = 15,
    Orvel = 16,
    Cat = 17,
    Mimic = 18,
    JanitorMinion = 19,
    Fairy = 20
)

/// A character of the level: it faces the hero, may be hugged, and dies of any hit. A sword or
/// shotgun kill may end the run with the character's ending after five seconds of slow motion;
/// in the hero's super form it bursts into gore instead and ends nothing.
class NPC : public Engine::Component, public Services::IHuggable {
public:
    /// How long the slow motion before a kill ending lasts, in unscaled seconds.
    static constexpr float SlowMotionTime = 5;
    /// The time scale the slow motion starts at.
    static constexpr float SlowMotionScale = 0.1f;

    NPCTypes npcType = NPCTypes::Undefined;
    bool lookAtCharacter = true;
    bool canBeHugged = true;
    bool canHugThroughObstacles = false;
    EndingTypes hugEndingType = EndingTypes::None;
    EndingTypes stabEndingType = EndingTypes::None;
    EndingTypes shotgunEndingType = EndingTypes::None;
    std::shared_ptr<Engine::ObjectTemplate> killParticles;
    Hero::GoreParticles goreType = Hero::GoreParticles::human;
    Engine::Handle<Engine::AudioSource> stabSound;
    Engine::Handle<Engine::AudioSource> dyingSound;
    /// Localization term narrated by a hug without a hug ending.
    std::string creditsText;
    MilestoneTypes onKillMilestone = MilestoneTypes::None;
    /// The palette a milestone unlock announces.
    std::string lutDisplayName;
    bool isAlive = true;
    /// Looked up when the character wakes.
    Engine::Handle<Engine::SpriteRenderer> spriteRenderer;
    std::shared_ptr<Engine::ObjectTemplate> spawnOnKill;
    Engine::Handle<Engine::SceneObject> destroyOnKill;
    /// Raised by a kill in the hero's super form.
    Engine::SceneEvent onGoreKill;

    static void Describe(Engine::TypeBuilder<NPC>& t);

    Engine::SceneObject* HugTarget() override { return &Owner(); }
    void Hug() override;
    bool IsHugEnabled() override { return canBeHugged; }
    bool CanPassObstacles() override { return canHugThroughObstacles; }

    /// The by-name message "OnDamage": only the first hit of a living character counts.
    void OnDamage(const Damage& damage);
    /// The authoring button: a sword kill while the game runs.
    void Kill();
    /// Disables the body, blocks the hero and slows time down for five seconds, then asks for
    /// the ending.
    void KillNPC(EndingTypes ending);
    void PlayDeathSounds();
    void PlayDeathAnimation();
    /// The sword stays stuck in the body.
    void InsertItem(CharacterItem* item);

    /// The running slow motion (inactive when none ran).
    const Engine::Tween& SlowMotion() const { return slowMotion_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void SpawnAndDestroyOnKill();

    Engine::Tween slowMotion_;
};

}  // namespace Brem
