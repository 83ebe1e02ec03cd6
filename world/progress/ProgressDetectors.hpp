#pragma once
// Level objects that turn what the hero does to them into progress: the cats killed, the
// developers hurt, a creature hit too often, a rope cut by the sword, a hugged child of a group.

#include <any>
#include <memory>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "services/contracts/WorldServices.hpp"
#include "services/util/SharedTypes.hpp"

namespace Engine {
class SceneObject;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

struct Damage;
namespace Services {
class IEventService;
class IKilledDevsService;
class IProgressionService;
}  // namespace Services

/// One of the level's cats. From the fourth cat killed in the scene on, every kill achieves the
/// milestone (once) and narrates.
class CatKillDetector : public Engine::Component {
public:
    /// Shared by every cat; each cat's first frame sets it back to 0.
    static inline int catKillCount = 0;
    std::shared_ptr<Services::IProgressionService> progression;
    std::shared_ptr<Services::IEventService> events;

    /// The by-name message "OnKill" of a dying character.
    void OnKill();

protected:
    void Start() override;
};

/// A developer of the studio in the level: the first hit of the scene records them as killed.
class DeveloperHurtReceiver : public Engine::Component {
public:
    Services::Developer dev = Services::Developer::Orvel;
    std::shared_ptr<Services::IKilledDevsService> service;

    void OnDamage(const Damage& damage);

    static void Describe(Engine::TypeBuilder<DeveloperHurtReceiver>& t);

protected:
    void Awake() override;
};

/// A creature that takes hits at most once every `delayBetweenDamages` seconds of game time; when
/// its health is gone, a sword hit ends the run with its ending (while that ending is still
/// locked from the scene's start).
class SadismDetector : public Engine::Component {
public:
    int health = 10;
    EndingTypes endingAtZeroHealth = EndingTypes::None;
    bool endingLocked = false;
    float lastHitTime = 0;
    float delayBetweenDamages = 0.25f;

    void OnDamage(const Damage& damage);

    static void Describe(Engine::TypeBuilder<SadismDetector>& t);

protected:
    void Start() override;
};

/// A rope that the sword cuts: its effects play, its target is told "OnCut", and the detector's
/// object goes.
class RopeCutDetector : public Engine::Component {
public:
    /// Carries the cut's sound and particles.
    Engine::Handle<Engine::SceneObject> ropeFX;
    Engine::Handle<Engine::SceneObject> target;
    bool cut = false;

    void OnDamage(const Damage& damage);
    /// "OnDamage" as it comes: a hit record, or nothing (taken as a sword hit).
    void OnDamageMessage(const std::any& arg);

    static void Describe(Engine::TypeBuilder<RopeCutDetector>& t);
};

/// A marker with no behaviour, kept for the scenes that place it.
class RescuedHeroProgressionDetector : public Engine::Component {};

/// A child of a group goal that counts when hugged, the first time only.
class OnHugNotifyOptionalProgression : public Engine::Component, public Services::IHuggable {
public:
    bool hugged = false;

    Engine::SceneObject* HugTarget() override { return &Owner(); }
    void Hug() override {}
    bool IsHugEnabled() override { return true; }
    bool CanPassObstacles() override { return false; }
    /// The by-name message "OnHugEnd" of the hug item.
    void OnHugEnd();

    static void Describe(Engine::TypeBuilder<OnHugNotifyOptionalProgression>& t);
};

}  // namespace Brem
