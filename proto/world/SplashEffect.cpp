/*
 * Spawns effect prefabs at the water line under or above a body and tells that body when it may
 * jump. Enter and exit messages form a pair.
 */
#include "proto/world/SplashEffect.hpp"

#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Proto {

namespace {
// An unset prefab simply places nothing.
void Place(const std::shared_ptr<Engine::ObjectTemplate>& what, Engine::Vec3 at) {
    if (what) Engine::Templates::Instantiate(*what, nullptr, at);
}
}  // namespace

void SplashEffect::Describe(Engine::TypeBuilder<SplashEffect>& t) {
    t.Field("splishPrefab", &SplashEffect::splishPrefab)
        .Field("splashPrefab", &SplashEffect::splashPrefab)
        .Field("height", &SplashEffect::height);
}

void SplashEffect::OnTriggerEnter2D(Engine::Collider2D& other) {
    const Engine::Vec3 p = other.GetTransform().Position();
    // Follows the body in x but the surface in y: water at y 2 with height 1 puts the splash at 3.
    Place(splashPrefab, {p.x, GetTransform().Position().y + height, p.z - 1});
    other.Owner().SendMessage("DisableJump");
}

void SplashEffect::OnTriggerStay2D(Engine::Collider2D& other) {
    const Engine::Vec3 p = other.GetTransform().Position();
    // Another splish is created on every stay callback.
    Place(splishPrefab, {p.x, GetTransform().Position().y + height, p.z - 5});
}

void SplashEffect::OnTriggerExit2D(Engine::Collider2D& other) { other.Owner().SendMessage("EnableJump"); }

}  // namespace Proto
