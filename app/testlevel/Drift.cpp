/*
 * Moves an object sideways by elapsed time and wraps it round.
 */
#include "app/testlevel/Drift.hpp"

#include "engine/World.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace App {

void Drift::Update() {
    Engine::Vec3 p = GetTransform().LocalPosition();
    p.x += speed * GetWorld().GetTime().deltaTime;
    // Subtracting the whole span keeps the overshoot: with wrapAt 24, 24.1 becomes -23.9.
    if (p.x > wrapAt) p.x -= 2 * wrapAt;
    GetTransform().SetLocalPosition(p);
}

void Drift::Describe(Engine::TypeBuilder<Drift>& t) { t.Field("speed", &Drift::speed).Field("wrapAt", &Drift::wrapAt); }

}  // namespace App
