#pragma once
// Sprites in files: fields of type SpriteRef hold a content path of an image or a placeholder
// description (the forms are listed in TypeRegistry.hpp). Internal to the engine's serialization.
#include "engine/render/Sprite.hpp"
#include "engine/serialization/JsonCodec.hpp"

namespace Engine::SerializationDetail {

/// The sprite a file's value describes (nullptr for null). Equal descriptions under the same
/// content folder give the same sprite. SerializationError naming `where` for a bad description
/// or an image that cannot be read.
SpriteRef ReadSprite(const JsonValue& value, const Where& where);
/// The description the sprite was read from (null for none); a sprite made in code has none and
/// is a SerializationError.
JsonValue WriteSprite(const SpriteRef& sprite, const Where& where);
/// Forgets the sprites read so far (the next read makes them again). Sprites still in use keep
/// their descriptions.
void ClearSpriteCache();

}  // namespace Engine::SerializationDetail
