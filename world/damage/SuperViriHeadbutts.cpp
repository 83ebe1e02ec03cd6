/*
 * Breaks whatever the head trigger touches, once EnableHeadbutts has switched its collider on.
 */
#include "world/damage/SuperViriHeadbutts.hpp"

#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/BoxCollider2D.hpp"

namespace Brem {

void SuperViriHeadbutts::Start() {
    if (!boxCollider2D.Get()) boxCollider2D = GetComponent<Engine::BoxCollider2D>();
}

void SuperViriHeadbutts::EnableHeadbutts() {
    // Looked up here as well, so the call works even before Start has run.
    if (!boxCollider2D.Get()) boxCollider2D = GetComponent<Engine::BoxCollider2D>();
    if (Engine::BoxCollider2D* box = boxCollider2D.Get()) box->SetEnabled(true);
}

void SuperViriHeadbutts::OnTriggerEnter2D(Engine::Collider2D& other) { other.Owner().BroadcastMessage("Break"); }

}  // namespace Brem
