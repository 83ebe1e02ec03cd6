#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/contracts/WorldServices.hpp"

namespace Engine {
class AudioSource;
class ObjectTemplate;
class SpriteRenderer;
}  // namespace Engine

namespace Brem {

struct Damage;

/// A fairy flying a looping figure about its start point. A hit kills it, and so does the end
/// of a hug; enough dead fairies in one run end it.
class Fairy : public Engine::Component, public Services::IHuggable {
public:
    float width = 6;
    float height = 3;
    /// Radians of phase a second.
    float speed = 1;
    float lissajous = 3;
    float startPhase = 0;
    float currentPhase = 0;
    Engine::Vec3 startPosition{};
    Engine::Vec3 previousPosition{};
    bool moving = true;

    bool hasSpawnedCorpse = false;
    double lastParticlesTime = 0;
    std::shared_ptr<Engine::ObjectTemplate> bloodParticles;
    std::shared_ptr<Engine::ObjectTemplate> corpsePrefab;
    float rotationPower = 10;
    float horizontalLaunchPower = 10;
    float verticalLaunchPower = 10;
    bool canTriggerMassacreEnding = true;
    Engine::Handle<Engine::AudioSource> onKilledFairySound;
    /// Looked up when it starts.
    Engine::Handle<Engine::SpriteRenderer> spriteRenderer;

    static void Describe(Engine::TypeBuilder<Fairy>& t);

    Engine::SceneObject* HugTarget() override { return &Owner(); }
    void Hug() override {}
    bool IsHugEnabled() override { return true; }
    bool CanPassObstacles() override { return false; }

    void OnHugStart() { moving = false; }
    /// A hugged fairy dies when the hug ends.
    void OnHugEnd();
    void OnDamage(const Damage& damage);
    /// Once only: the fairy's corpse is thrown, the run's count grows (and may end the run) and
    /// the fairy goes.
    void SpawnCorpse();
    /// The figure's point at `phase`.
    Engine::Vec3 GetPathPoint(float phase) const;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Brem
