/*
 * Answers questions about the jail places from two sources: the stored list of ids and the live
 * cages of the registered spawner. Position and spawn queries go through Jail and Spawner, while
 * Replace edits the stored list and leaves the cages alone.
 */
#include "skins/jails/SkinJailProvider.hpp"

#include <stdexcept>
#include <string>

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "services/database/DatabaseUtils.hpp"
#include "skins/jails/JailSpawner.hpp"

namespace Brem {

SkinJailProvider::SkinJailProvider() : positionData_(CURRENT_JAILS_KEY, {}, false) {
    // Always three places: a longer stored list keeps its first three, a shorter one is padded
    // with empty places.
    while (positionData_.Count() > static_cast<std::size_t>(JAILS_AVAILABLE))
        positionData_.RemoveAt(static_cast<std::size_t>(JAILS_AVAILABLE));
    while (positionData_.Count() < static_cast<std::size_t>(JAILS_AVAILABLE)) positionData_.Add(-1);
}

void SkinJailProvider::SetSpawner(Services::IJailSpawner* spawner) {
    // Held as a component handle, so the provider does not own the spawner; one that is not a
    // component counts as no spawner.
    spawner_ = dynamic_cast<Engine::Component*>(spawner);
}

Services::IJailSpawner* SkinJailProvider::Spawner() const {
    return dynamic_cast<Services::IJailSpawner*>(spawner_.Get());
}

Engine::SceneObject* SkinJailProvider::Jail(int id) const {
    Services::IJailSpawner* spawner = Spawner();
    return spawner ? spawner->JailObject(id) : nullptr;
}

Engine::Vec2 SkinJailProvider::GetPosition(int id) const {
    Engine::SceneObject* jail = Jail(id);
    // No cage gives a default vector, not an error.
    if (!jail) return {};
    const Engine::Vec3 p = jail->GetTransform().Position();
    return {p.x, p.y};
}

bool SkinJailProvider::IsSpawned(int id) const {
    Engine::SceneObject* jail = Jail(id);
    return jail && jail->ActiveSelf();
}

void SkinJailProvider::Replace(int oldID, int newID) {
    const std::ptrdiff_t at = positionData_.IndexOf(oldID);
    // Thrown before anything is changed or persisted. An empty place is filled by replacing -1:
    // Replace(-1, 9) turns [4, -1, 7] into [4, 9, 7].
    if (at < 0) throw std::invalid_argument("ID to replace (" + std::to_string(oldID) + ") not found");
    positionData_.SetItem(static_cast<std::size_t>(at), newID);
    Services::DatabaseUtils::PersistAllDatabases();
}

}  // namespace Brem
