#pragma once
#include "engine/Component.hpp"
#include "engine/Transform.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

/// Turns about the depth axis by `rotationSpeed` degrees every frame (per frame, not per second).
class RotateContinuously : public Engine::Component {
public:
    float rotationSpeed = 10;

    static void Describe(Engine::TypeBuilder<RotateContinuously>& t) {
        t.Field("rotationSpeed", &RotateContinuously::rotationSpeed);
    }

protected:
    void Update() override { GetTransform().SetLocalRotation(GetTransform().LocalRotation() + rotationSpeed); }
};

}  // namespace Brem
