#pragma once
#include <memory>
#include <vector>

#include "engine/Object.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "services/database/DatabaseCollection.hpp"
#include "services/database/IDataBase.hpp"

namespace Brem {

class JailSpawner;

/// The jails of editions that spawn them: three places under "currentJails" of the main database,
/// each a cage id (the cage's index among the spawner's cages) or -1 for a place not filled yet.
/// Every change writes the whole list to the database cache; Replace also persists.
class SkinJailProvider : public Services::ISkinJailService {
public:
    static constexpr const char* CURRENT_JAILS_KEY = "currentJails";
    static constexpr int JAILS_AVAILABLE = 3;

    SkinJailProvider();

    void SetSpawner(Services::IJailSpawner* spawner) override;
    /// The registered spawner while it lives.
    Services::IJailSpawner* Spawner() const;

    std::vector<int> Available() const override { return positionData_.ToArray(); }
    bool Contains(int id) const override { return positionData_.Contains(id); }
    Engine::Vec2 GetPosition(int id) const override;
    bool IsSpawned(int id) const override;
    void Replace(int oldID, int newID) override;

private:
    /// The cage of that id, looked up in the spawner's cages; none for -1, an id beyond them or
    /// no spawner.
    Engine::SceneObject* Jail(int id) const;

    Engine::Handle<Engine::Component> spawner_;
    Services::DatabaseCollection<int, Services::IDataBase> positionData_;
};

}  // namespace Brem
