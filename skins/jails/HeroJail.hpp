#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "engine/EnumNames.hpp"
#include "engine/Object.hpp"
#include "engine/Promise.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/contracts/PlatformServices.hpp"

namespace Engine {
class AudioSource;
class ObjectTemplate;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace Engine

namespace Brem {

class RescuedNPC;

/// A hanging cage with a captured figure. It sways while it hangs; cutting its rope ("OnCut")
/// drops it under physics and makes the freed figure (whose skin starts installing during the
/// fall); it opens when its body comes to rest or after `openTimeout` seconds, whichever comes
/// first, and lets the figure out.
class HeroJail : public Engine::Component, public Engine::ICollisionListener {
public:
    PIXELRUN_NESTED_ENUM(JailState, int, Hanging = 0, Dropped = 1, Open = 2)

    std::shared_ptr<Engine::ObjectTemplate> rescuedHeroNPC;
    /// The figure shown inside the cage.
    Engine::Handle<Engine::SceneObject> capturedHero;
    Engine::Handle<Engine::SpriteRenderer> jailSpriteRenderer;
    Engine::SpriteRef openJailSprite;
    float openTimeout = 8;
    float maxTilt = 10;
    float frequency = 1;
    float startPhase = 0;
    /// Kept with the scene; nothing reads it.
    float automaticCutTopMargin = 0.05f;

    /// The skin the spawner gave this cage.
    Services::SkinDataInfo skin;
    JailState state = JailState::Hanging;
    Engine::Handle<RescuedNPC> instantiatedNPC;
    Engine::Handle<Engine::Rigidbody2D> rb;
    Engine::Handle<Engine::AudioSource> impactAudio;

    static void Describe(Engine::TypeBuilder<HeroJail>& t);

    /// The by-name message of the rope above the cage: drops it (only while hanging).
    void OnCut();
    /// Opens a dropped cage and frees its figure.
    void OpenJail();

    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Routine OpenAfterTimeout();
};

}  // namespace Brem
