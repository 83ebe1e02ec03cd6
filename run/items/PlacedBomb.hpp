#pragma once
#include "engine/Component.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

/// The bomb the hero's bomb item places: after its fuse it explodes,
/// telling every collider within `radius` "Break"; a hero caught in it ends the run there.
class PlacedBomb : public Engine::Component {
public:
    float fuseTime = 2;
    float radius = 2.5f;

    static void Describe(Engine::TypeBuilder<PlacedBomb>& t) {
        t.Field("fuseTime", &PlacedBomb::fuseTime).Field("radius", &PlacedBomb::radius);
    }

    bool Exploded() const { return exploded_; }

protected:
    void Update() override;

private:
    void Explode();

    float elapsed_ = 0;
    bool exploded_ = false;
};

}  // namespace Brem
