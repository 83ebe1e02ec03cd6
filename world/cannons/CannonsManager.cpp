/*
 * Records bought cannons as integers in the preferences and switches on the scene's cannon objects
 * when it wakes. The purchase functions are static and use the preferences alone, so they need no
 * manager in the scene.
 */
#include "world/cannons/CannonsManager.hpp"

#include "engine/Preferences.hpp"
#include "engine/SceneObject.hpp"

namespace Brem {

namespace {
CannonsManager* instance = nullptr;
}

void CannonsManager::Describe(Engine::TypeBuilder<CannonsManager>& t) { t.Field("cannons", &CannonsManager::cannons); }

CannonsManager* CannonsManager::Instance() { return instance; }

void CannonsManager::Awake() {
    instance = this;
    // Every cannon stands, bought or not: what a cannon fires to is the place's business.
    for (const auto& [type, cannon] : cannons)
        if (Engine::SceneObject* o = cannon.Get()) o->SetActive(true);
}

void CannonsManager::OnDestroy() {
    // Another manager may have woken before this one is destroyed; the test keeps its entry from
    // being cleared.
    if (instance == this) instance = nullptr;
}

// The key is built from the enumerator's name, so renaming an enumerator would orphan the
// purchases stored under the old one.
std::string CannonsManager::Key(CannonType cannonType) {
    return std::string(Engine::EnumUtils<CannonType>::Name(cannonType)) + "Cannon";
}

bool CannonsManager::IsCannonAvailable(CannonType cannonType) {
    return cannonType == CannonType::Beach || Engine::Preferences::GetInt(Key(cannonType)) != 0;
}

void CannonsManager::UnlockCannon(CannonType cannonType) { Engine::Preferences::SetInt(Key(cannonType), 1); }

}  // namespace Brem
