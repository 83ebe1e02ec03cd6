/*
 * On contact it places a copy of the effect at its own position, then has the world destroy its
 * owner.
 */
#include "world/setpieces/props/DestroyOnCollission.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "engine/serialization/ObjectTemplate.hpp"

namespace Brem {

void DestroyOnCollission::Describe(Engine::TypeBuilder<DestroyOnCollission>& t) {
    t.Field("destroyFX", &DestroyOnCollission::destroyFX);
}

void DestroyOnCollission::OnCollisionEnter2D(const Engine::Collision2D&) {
    // Without an effect set, the object is still destroyed.
    if (destroyFX) Engine::Templates::Instantiate(*destroyFX, nullptr, GetTransform().Position());
    GetWorld().Destroy(&Owner());
}

}  // namespace Brem
