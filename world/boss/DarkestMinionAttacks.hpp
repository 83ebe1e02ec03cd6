#pragma once
#include <vector>

#include "engine/Object.hpp"
#include "engine/camera/CameraTypes.hpp"
#include "engine/tween/Tween.hpp"
#include "world/boss/DarkestMinionState.hpp"

namespace Engine {
class AudioSource;
class ParticleSystem;
class SceneObject;
}  // namespace Engine

namespace Brem {

/// The points of one series of jumps; the last one is a left or right waypoint.
struct JumpPath {
    std::vector<Engine::Handle<Engine::SceneObject>> path;

    static void Describe(Engine::TypeBuilder<JumpPath>& t) { t.Field("path", &JumpPath::path); }
};

/// Jumps along a path away from the waypoint the boss stands at; the hazard is on while it
/// comes down, and the boss can be hit in the pause after each landing.
class Jump_Attack_DarkestMinionState : public Attack_DarkestMinionState {
public:
    float height = 4;
    float jumpTime = 1;
    float delayBetweenJumps = 0.5f;
    /// Share of the jump spent going up.
    float maxHeightPoint = 0.8f;
    std::vector<JumpPath> paths;
    Engine::ShakePreset shakePreset;
    Engine::Handle<Engine::ParticleSystem> landingParticles;
    Engine::Handle<Engine::AudioSource> landingSound;
    Engine::Sequence sequence;

    void OnInit() override { state = DarkestMinionStates::Jump; }
    void OnStart() override;
    void OnStop() override { sequence.Kill(); }
    void OnUpdate() override {}
    void OnDrawGizmo(Engine::Transform&) override {}

    static void Describe(Engine::TypeBuilder<Jump_Attack_DarkestMinionState>& t);
};

/// A leap to the top of the arena's middle, a fall that shakes the ground (and stuns a grounded
/// super hero), then a dash to the side the hero is on.
class Earthquake_Attack_DarkestMinionState : public Attack_DarkestMinionState {
public:
    Engine::Handle<Engine::SceneObject> topMidlePoint;
    Engine::Handle<Engine::SceneObject> midlePoint;
    float jumpingTime = 0.8f;
    float stayInAir = 0.5f;
    float fallTime = 0.1f;
    float stayInFloor = 0.8f;
    float dashTime = 1;
    float timeStuck = 0.5f;
    /// Share of the dash after which its hazard comes on.
    float activateDashHazardAt = 0.8f;
    float timeParalized = 0.7f;
    Engine::ShakePreset jumpShake;
    Engine::ShakePreset dashShake;
    Engine::Handle<Engine::ParticleSystem> landingParticles;
    Engine::Handle<Engine::AudioSource> landingSound;
    Engine::Sequence sequence;
    Engine::Sequence dashSequence;

    void OnInit() override { state = DarkestMinionStates::EarthQuake; }
    void OnStart() override;
    void OnStop() override;
    void OnUpdate() override {}
    void OnDrawGizmo(Engine::Transform&) override {}
    void DashAttack();
    float CalculateDashHazardActivationTime() const { return dashTime * activateDashHazardAt; }

    static void Describe(Engine::TypeBuilder<Earthquake_Attack_DarkestMinionState>& t);
};

/// A charge to the furthest waypoint; the boss is stuck against it for a moment.
class Dash_Attack_DarkestMinionState : public Attack_DarkestMinionState {
public:
    float timeToReachPoint = 2;
    /// Share of the charge after which its hazard comes on.
    float activateHazardAt = 0.3f;
    Engine::ShakePreset shakePreset;
    float timeStuck = 0.5f;
    Engine::Sequence sequence;

    void OnInit() override { state = DarkestMinionStates::Dash; }
    void OnStart() override;
    void OnStop() override { sequence.Kill(); }
    void OnUpdate() override {}
    void OnDrawGizmo(Engine::Transform&) override {}

    static void Describe(Engine::TypeBuilder<Dash_Attack_DarkestMinionState>& t);
};

}  // namespace Brem
