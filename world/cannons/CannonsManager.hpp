#pragma once
#include <map>
#include <string>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "world/cannons/CannonType.hpp"

namespace Brem {

/// The hero's cannons by the place each fires to. Which were bought is kept in the engine's
/// preferences store (across runs and save slots), under the type's name followed by "Cannon";
/// the Beach cannon needs no purchase.
class CannonsManager : public Engine::Component {
public:
    std::map<CannonType, Engine::Handle<Engine::SceneObject>> cannons;

    static void Describe(Engine::TypeBuilder<CannonsManager>& t);

    /// The scene's manager (nullptr when there is none).
    static CannonsManager* Instance();

    /// The preferences key of a cannon type ("TownCannon").
    static std::string Key(CannonType cannonType);
    static bool IsCannonAvailable(CannonType cannonType);
    /// Marks the cannon bought (the store is written with the next save of the preferences).
    static void UnlockCannon(CannonType cannonType);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Brem
