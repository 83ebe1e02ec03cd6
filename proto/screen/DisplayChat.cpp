/*
 * Turns the hero's entering and leaving of a trigger into showing and hiding the bubble; other
 * colliders are ignored, and the hero is recognised by object name.
 */
#include "proto/screen/DisplayChat.hpp"

#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "proto/screen/ChatManager.hpp"

namespace Proto {

namespace {
// The mini-game's hero is the object named so.
bool IsHero(const Engine::Collider2D& other) { return other.Owner().Name() == "Hero"; }
}  // namespace

void DisplayChat::Describe(Engine::TypeBuilder<DisplayChat>& t) {
    t.Field("localizedTextToDisplay", &DisplayChat::localizedTextToDisplay);
}

// The entry handler goes through this virtual method, so a derived volume can change the message
// and keep the trigger handling.
void DisplayChat::Display() { ChatManager::DisplayMessage(localizedTextToDisplay, &Owner()); }

void DisplayChat::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (IsHero(other)) Display();
}

void DisplayChat::OnTriggerExit2D(Engine::Collider2D& other) {
    if (IsHero(other)) ChatManager::HideMessage();
}

}  // namespace Proto
