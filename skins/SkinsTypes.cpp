#include "skins/SkinsTypes.hpp"

#include "engine/Messages.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "skins/mods/AppLauncher.hpp"
#include "skins/mods/TextureUtils.hpp"
#include "skins/skins/HeroSkinUnlockable.hpp"

namespace Brem {

void RegisterSkinsTypes() {
    using Engine::TypeRegistry;

    // Skins.
    TypeRegistry::Record<HeroSkinUnlockable, IUnlockable>("HeroSkinUnlockable");

    // Mods.
    TypeRegistry::Component<AppLauncher>("AppLauncher");
    TypeRegistry::Component<TextureUtilsHelper>("TextureUtilsHelper");
    Engine::Messages::Register<AppLauncher>("Run", &AppLauncher::Run);
}

}  // namespace Brem
