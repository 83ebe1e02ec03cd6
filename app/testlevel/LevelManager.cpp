#include "app/testlevel/LevelManager.hpp"

#include <vector>

#include "app/testlevel/RespawnPoint.hpp"
#include "character/core/Character.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/physics/Collider2D.hpp"

namespace App {

void LevelManager::ClearRespawns() { active_ = nullptr; }

void LevelManager::SetActive(RespawnPoint& point) { active_ = &point; }

RespawnPoint* LevelManager::Current() const {
    if (RespawnPoint* p = active_.Get()) return p;
    std::vector<RespawnPoint*> points;
    GetWorld().FindObjectsOfType<RespawnPoint>(points);
    for (RespawnPoint* p : points)
        if (p->isDefault) return p;
    return points.empty() ? nullptr : points.front();
}

void LevelManager::Respawn(Stridekit::Character& character) {
    if (RespawnPoint* point = Current()) {
        // Off any platform first, so that the new place is the character's own and not one
        // under a moving parent.
        character.SetParentPlatform(nullptr);
        character.GetTransform().SetPosition(point->GetTransform().Position());
    }
    ++respawns_;
    character.Respawn();
}

}  // namespace App
