#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/SceneObject.hpp"
#include "services/container/MulticastEvent.hpp"

namespace Brem {

class EngineServiceBehaviour;

/// Gives services, which are not scene objects, the engine's per-frame, fixed-step, destroy and
/// focus callbacks as events, through a scene object "EngineServiceHandler" kept across scene
/// loads. Built once by the start-up, before the first scene.
class EngineService {
public:
    /// Creates the relay object in the current world (std::logic_error when there is none).
    EngineService();
    ~EngineService();
    EngineService(const EngineService&) = delete;
    EngineService& operator=(const EngineService&) = delete;

    MulticastEvent<bool> OnFocusChanged;
    MulticastEvent<> OnFixedStep;
    MulticastEvent<> OnRelayDestroyed;
    MulticastEvent<> OnFrame;

    void TriggerFrame();
    void TriggerFixedStep();
    void TriggerRelayDestroyed();
    void TriggerFocusChanged(bool focus);

    /// The relay object (none once it was destroyed).
    Engine::SceneObject* Handler() const { return handler_.Get(); }

private:
    Engine::Handle<Engine::SceneObject> handler_;
    Engine::Handle<EngineServiceBehaviour> behaviour_;
};

/// The engine-facing half of EngineService: relays its object's callbacks to the service.
class EngineServiceBehaviour : public Engine::Component {
public:
    // Early, so that per-frame services tick before the scene's components read them.
    static constexpr int ExecutionOrder = -900;

protected:
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    friend class EngineService;
    // The service that made this relay; it clears the pointer when it goes away first.
    EngineService* service_ = nullptr;
};

/// Shortcuts to the engine relay service.
class EngineUtils {
public:
    static std::shared_ptr<EngineService> Service();
};

}  // namespace Brem
