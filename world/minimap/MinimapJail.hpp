#pragma once
#include "engine/SceneObject.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include <map>
#include <memory>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

class MinimapController;

/// One marker on the map per skin jail, shown while the jail stands in the level.
class MinimapJail : public Engine::Component {
public:
    Engine::Handle<MinimapController> minimap;
    std::shared_ptr<Engine::ObjectTemplate> jailPrefab;
    std::map<int, Engine::Handle<Engine::SceneObject>> instancedJails;

    static void Describe(Engine::TypeBuilder<MinimapJail>& t) {
        t.Field("minimap", &MinimapJail::minimap).Field("jailPrefab", &MinimapJail::jailPrefab);
    }

    void InstantiateJails();
    void OnJailSpawned(int id);
    void OnJailOpened(int id);

protected:
    void Awake() override;

private:
    void Show(int id, bool shown);
};

}  // namespace Brem
