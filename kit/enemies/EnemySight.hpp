#pragma once

namespace Engine {
class Collider2D;
}

namespace Stridekit {

class Character;

/// The character behind a collider an enemy saw or sensed: the character its object names
/// (a hurt box, a hit box, a character reference), else a character on the object itself, else
/// none (also for no collider).
Character* CharacterOf(const Engine::Collider2D* collider);

/// Whether the collider's object names a character or carries one (even one that is gone).
bool CarriesCharacter(const Engine::Collider2D* collider);

}  // namespace Stridekit
