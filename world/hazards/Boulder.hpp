#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/contracts/WorldServices.hpp"
#include "services/util/SharedTypes.hpp"

namespace Engine {
class Collider2D;
}

namespace Brem {

/// The trigger inside a boulder (a child of the boulder object, beside its rock pieces): while
/// something stands in it the hero's bomb can be placed; a bomb's blast scatters the boulder.
class Boulder : public Engine::Component, public Engine::ITriggerListener, public Services::IBoulder {
public:
    /// Launched when this boulder is blown up.
    EndingTypes endingOnExplode = EndingTypes::None;

    static void Describe(Engine::TypeBuilder<Boulder>& t) { t.Field("endingOnExplode", &Boulder::endingOnExplode); }

    /// Scatters the rock pieces, records the boulder as removed and deactivates it shortly after.
    void Explode() override;
    static void DisableCollider(Engine::Collider2D* collider);

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;
};

}  // namespace Brem
