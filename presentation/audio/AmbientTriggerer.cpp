#include "presentation/audio/AmbientTriggerer.hpp"

#include "engine/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "presentation/audio/AmbientArea.hpp"

namespace Brem {

void AmbientTriggerer::Describe(Engine::TypeBuilder<AmbientTriggerer>& t) {
    t.Field("layerMask", &AmbientTriggerer::layerMask);
}

void AmbientTriggerer::Update() {
    const Engine::Vec3 position = GetTransform().Position();
    Engine::Collider2D* found = Engine::Physics2D::OverlapPoint({position.x, position.y}, layerMask);
    if (!found || found == lastCollider_.Get()) return;
    // A collider without an area still counts as the last one, so that walking back into the
    // area applied last changes nothing.
    lastCollider_ = Engine::Handle<Engine::Collider2D>(found);
    if (AmbientArea* area = found->GetComponent<AmbientArea>()) {
        currentAmbient_ = Engine::Handle<AmbientArea>(area);
        area->EnterArea();
    }
}

}  // namespace Brem
