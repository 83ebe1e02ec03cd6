/*
 * Keeps the shared list of enabled points in step through OnEnable and OnDisable, and passes
 * SetActive and SetEnabled to the level manager by identifier; while there is no level manager,
 * both do nothing.
 */
#include "kit/level/RespawnPoint.hpp"

#include "kit/level/LevelManager.hpp"
#include "kit/util/EnabledList.hpp"

namespace Stridekit {

const std::vector<Engine::Handle<RespawnPoint>>& RespawnPoint::EnabledPoints() {
    return EnabledList<RespawnPoint>::All();
}

void RespawnPoint::OnEnable() { EnabledList<RespawnPoint>::Add(this); }

void RespawnPoint::OnDisable() { EnabledList<RespawnPoint>::Remove(this); }

void RespawnPoint::SetActive() {
    if (LevelManager* manager = LevelManager::Instance()) manager->ActivateRespawnPoint(identifier);
}

void RespawnPoint::SetEnabled() {
    if (LevelManager* manager = LevelManager::Instance()) manager->EnableRespawnPoint(identifier);
}

}  // namespace Stridekit
