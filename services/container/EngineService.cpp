/*
 * Carries engine callbacks to code outside the scene: the behaviour's callbacks call the matching
 * Trigger method, which raises the event if it has handlers. The service keeps handles to the
 * relay, and the relay keeps a raw pointer back, so the constructor ties the two and the
 * destructor unties them.
 */
#include "services/container/EngineService.hpp"

#include <stdexcept>

#include "engine/World.hpp"
#include "services/container/Core.hpp"

namespace Brem {

EngineService::EngineService() {
    Engine::World* world = Engine::World::Current();
    if (!world) throw std::logic_error("EngineService needs the engine's world to create its relay object");
    Engine::SceneObject* object = world->CreateObject("EngineServiceHandler");
    auto* behaviour = object->AddComponent<EngineServiceBehaviour>();
    behaviour->service_ = this;
    world->DontDestroyOnLoad(object);
    handler_ = object;
    behaviour_ = behaviour;
}

EngineService::~EngineService() {
    // The handle yields null once the relay is gone, so only a live one is touched. The scene
    // object is not destroyed here; its later callbacks find a null service and do nothing.
    if (EngineServiceBehaviour* b = behaviour_.Get()) b->service_ = nullptr;
}

void EngineService::TriggerFrame() {
    if (OnFrame.HasHandlers()) OnFrame.Invoke();
}
void EngineService::TriggerFixedStep() {
    if (OnFixedStep.HasHandlers()) OnFixedStep.Invoke();
}
void EngineService::TriggerRelayDestroyed() {
    if (OnRelayDestroyed.HasHandlers()) OnRelayDestroyed.Invoke();
}
void EngineService::TriggerFocusChanged(bool focus) {
    if (OnFocusChanged.HasHandlers()) OnFocusChanged.Invoke(focus);
}

void EngineServiceBehaviour::Update() {
    if (service_) service_->TriggerFrame();
}
void EngineServiceBehaviour::FixedUpdate() {
    if (service_) service_->TriggerFixedStep();
}
void EngineServiceBehaviour::OnDestroy() {
    if (service_) service_->TriggerRelayDestroyed();
}
void EngineServiceBehaviour::OnApplicationFocus(bool focused) {
    if (service_) service_->TriggerFocusChanged(focused);
}

std::shared_ptr<EngineService> EngineUtils::Service() { return Core::Get<EngineService>(); }

}  // namespace Brem
