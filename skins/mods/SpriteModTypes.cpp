/*
 * Ties the sprite and tilemap mod classes to the names under which the type registry knows them,
 * one asset and four components. The names are literals, so renaming a class does not change them;
 * the asset's equals SpriteSkinServiceResources::PATH.
 */
#include "skins/mods/SpriteModTypes.hpp"

#include "engine/serialization/TypeRegistry.hpp"
#include "skins/mods/SpriteModServiceTest.hpp"
#include "skins/mods/SpriteModeableComponent.hpp"
#include "skins/mods/SpriteRendererSkineableReferences.hpp"
#include "skins/mods/SpriteSkinServiceResources.hpp"

namespace Brem {

void RegisterSpriteModTypes() {
    using Engine::TypeRegistry;

    TypeRegistry::Asset<SpriteSkinServiceResources>("SpriteSkinServiceResources");
    TypeRegistry::Component<SpriteRendererSkineableReferences>("SpriteRendererSkineableReferences");
    TypeRegistry::Component<SpriteModeableComponent>("SpriteModeableComponent");
    TypeRegistry::Component<TilemapModManager>("TilemapModManager");
    TypeRegistry::Component<SpriteModServiceTest>("SpriteModServiceTest");
}

}  // namespace Brem
