#pragma once
#include <string>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/camera/CameraTypes.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Ease.hpp"
#include "services/contracts/WorldServices.hpp"

namespace Engine {
class Animator;
class AudioSource;
class ParticleSystem;
}  // namespace Engine

namespace Brem {

class BreakableBlock;

namespace Services {
struct E_ItemPicked;
}

/// A mimic in the princess's shape, hidden until the hero picks up the shotgun. It may get sick
/// and eat the hero (a jump scare unless the player turned those off) ending the run as its
/// launcher says; a hug makes it burst, which breaks its grate and unlocks a secondary goal.
class FakePrincess : public Engine::Component, public Services::IHuggable {
public:
    Engine::Handle<Engine::SceneObject> triggers;
    Engine::ShakePreset shakePreset;
    /// The jump scare's zoom.
    float zoomTarget = 3;
    float zoomDuration = 0.3f;
    Engine::Ease zoomEase = Engine::Ease::OutExpo;
    Engine::Vec2 cameraOffset{};
    Engine::Handle<Engine::AudioSource> screamSource;
    Engine::Handle<Engine::AudioSource> noScreamSource;
    std::string OnHugMimicOptionalProgression = "HUG_MIMIC";
    Engine::Handle<Engine::ParticleSystem> explosionParticles;
    Engine::Handle<Engine::ParticleSystem> strikeParticles;
    Engine::Handle<Engine::SceneObject> blood;
    Engine::Handle<Engine::AudioSource> killedSound;
    Engine::Handle<BreakableBlock> grate;
    /// Looked up when it starts.
    Engine::Handle<Engine::Animator> animator;

    static void Describe(Engine::TypeBuilder<FakePrincess>& t);

    Engine::SceneObject* HugTarget() override { return &Owner(); }
    void Hug() override;
    bool IsHugEnabled() override { return false; }
    bool CanPassObstacles() override { return false; }

    void OnHugStart();
    void OnHugEnd();
    void OnItemPicked(const Services::E_ItemPicked& e);
    void GetSick();
    void Chomp();
    void TryTriggerScreamParts();
    void TriggerZoom();
    /// Starts the source unless it is playing already.
    static void PlaySound(Engine::AudioSource* source);

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Brem
