#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/LayerMask.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

class AmbientArea;

/// On the hero: finds, every frame, the ambient area under its position and enters it when the
/// collider found there changes.
class AmbientTriggerer : public Engine::Component {
public:
    /// Layers of the ambient areas.
    Engine::LayerMask layerMask;

    AmbientArea* CurrentAmbient() const { return currentAmbient_.Get(); }
    Engine::Collider2D* LastCollider() const { return lastCollider_.Get(); }

    static void Describe(Engine::TypeBuilder<AmbientTriggerer>& t);

protected:
    void Update() override;

private:
    Engine::Handle<Engine::Collider2D> lastCollider_;
    Engine::Handle<AmbientArea> currentAmbient_;
};

}  // namespace Brem
