/*
 * Sends "OnHeal", without arguments, to the owner of a collider that stays inside.
 */
#include "world/areas/HealArea.hpp"

#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"

namespace Brem {

void HealArea::Describe(Engine::TypeBuilder<HealArea>&) {}

void HealArea::OnTriggerStay2D(Engine::Collider2D& other) { other.Owner().SendMessage("OnHeal"); }

}  // namespace Brem
