/*
 * Keeps at most one pedestal recorded as lit and turns events into calls on the child pedestals.
 * Awake registers the manager as the scene's instance and subscribes to the activation and
 * deactivation events. Both handlers work through currentPedestal, and a pedestal id is simply the
 * child's position, so reordering the children changes what stored ids mean.
 */
#include "world/interactables/PedestalManager.hpp"

#include <string>

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/audio/AudioSource.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/contracts/WorldServices.hpp"
#include "services/events/Events.hpp"
#include "world/interactables/WhistlePedestal.hpp"

namespace Brem {

PedestalManager* PedestalManager::Instance() {
    // Yields nullptr when the scene has no registered manager, which SetBrokenPedestals relies on.
    return dynamic_cast<PedestalManager*>(Services::SceneSingleton<PedestalManager>::Instance());
}

void PedestalManager::Awake() {
    Services::SceneSingleton<PedestalManager>::Register(*this);
    pedestalSound_ = GetComponent<Engine::AudioSource>();
    Services::Events::Subscribe<Services::E_WhistlePedestalActivated>(
        &Owner(), [this](const std::shared_ptr<Services::E_WhistlePedestalActivated>& e) {
            if (e) OnWhistleAltarActivated(*e);
        });
    Services::Events::Subscribe<Services::E_DeactivateCurrentPedestal>(
        &Owner(), std::function<void()>([this] { DeactivateCurrentPedestal(); }));
}

WhistlePedestal* PedestalManager::GetPedestal(int index) const {
    // The test comes before the cast: -1 as a size_t would become a huge index.
    if (index < 0) return nullptr;
    Engine::Transform* child = GetTransform().GetChild(static_cast<size_t>(index));
    return child ? child->Owner().GetComponent<WhistlePedestal>() : nullptr;
}

void PedestalManager::SetPedestalUsed(int pedestal, bool used) {
    // An index without a pedestal is silently skipped, here and in SetPedestalBroken.
    if (WhistlePedestal* p = GetPedestal(pedestal)) p->SetPedestalUsed(used);
}

void PedestalManager::SetPedestalBroken(int index) {
    if (WhistlePedestal* p = GetPedestal(index)) p->SetPedestalBroken();
}

void PedestalManager::OnWhistleAltarActivated(const Services::E_WhistlePedestalActivated& e) {
    // A stored respawn of another layout, or a whistle blown with a wrong id: lighting nothing
    // would still forget the lit pedestal, so the request is refused as a whole.
    if (!GetPedestal(e.id)) {
        Engine::Console::Warning("PedestalManager: no pedestal with id " + std::to_string(e.id) + " (" +
                                 std::to_string(GetTransform().ChildCount()) + " pedestals); ignored");
        return;
    }
    // The old pedestal goes out before the new one lights. With 2 lit and a request for 5, 2 is
    // switched off, 5 on and 5 recorded; a request for 2 itself switches it off and on again, so
    // it ends lit.
    if (currentPedestal >= 0) SetPedestalUsed(currentPedestal, false);
    SetPedestalUsed(e.id, true);
    currentPedestal = e.id;
    if (e.playSound)
        if (Engine::AudioSource* sound = pedestalSound_.Get()) sound->Play();
}

void PedestalManager::DeactivateCurrentPedestal() {
    // With nothing lit the stored respawn is left alone as well.
    if (currentPedestal < 0) return;
    SetPedestalDeactivated(currentPedestal);
    currentPedestal = -1;
    if (auto session = Core::Get<Services::ISessionService>()) session->RemoveRespawn();
}

void PedestalManager::SetAllPedestalsBroken() {
    for (size_t i = 0; i < GetTransform().ChildCount(); ++i) SetPedestalBroken(static_cast<int>(i));
    // A broken pedestal no longer counts as lit, so a later activation does not try to switch it
    // off.
    currentPedestal = -1;
}

void PedestalManager::SetBrokenPedestals(const std::vector<int>& ids) {
    if (PedestalManager* manager = Instance())
        for (int id : ids) manager->SetPedestalBroken(id);
}

}  // namespace Brem
