#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Ease.hpp"
#include "presentation/cinematics/CinematicHooks.hpp"
#include "services/container/MulticastEvent.hpp"
#include "world/setpieces/IPlatformMovement.hpp"

namespace Engine {
class AudioSource;
}

namespace Brem {

/// The level's tweened platform: activated once, it moves and scales from its start pose to its
/// target pose over its deploy time, telling its listeners when the movement starts and ends.
/// (Not the character engine's platform base: this one carries nothing by itself.)
class Platform : public Engine::Component, public IDeployablePlatform, public IPlatformMovement {
public:
    MulticastEvent<> onMoveStart;
    MulticastEvent<> onMoveEnd;
    /// Poses recorded while authoring the scene.
    Engine::Vec3 startPosition{};
    Engine::Vec3 startScale{1, 1, 1};
    Engine::Vec3 targetPosition{};
    Engine::Vec3 targetScale{1, 1, 1};
    float deployTime = 3;
    Engine::Ease ease = Engine::Ease::OutQuad;
    bool active = false;
    /// The object's audio source, looked up when it wakes.
    Engine::Handle<Engine::AudioSource> activateSound;

    static void Describe(Engine::TypeBuilder<Platform>& t);

    float DeployTime() const override { return deployTime; }
    /// Once per scene: moves to the target pose.
    void Activate() override;
    /// The by-name message "Activate_".
    void Activate_() { Activate(); }

    // The movement's listeners for what rides on the platform (a troll trap): an even id is a
    // start listener, an odd one an end listener.
    int AddOnMoveStart(std::function<void()> callback) override;
    int AddOnMoveEnd(std::function<void()> callback) override;
    void RemoveMovementListener(int id) override;

    // Authoring: record the current pose, or put the platform in a recorded one.
    void SetStart();
    void SetTarget();
    void GoToStart();
    void GoToTarget();

protected:
    void Awake() override;
};

}  // namespace Brem
