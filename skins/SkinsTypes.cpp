#include "skins/SkinsTypes.hpp"

#include "engine/Messages.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "skins/mods/AppLauncher.hpp"
#include "skins/mods/TextureUtils.hpp"
#include "skins/selector/CharacterListUIController.hpp"
#include "skins/selector/CharacterSelectorButton.hpp"
#include "skins/selector/CharactersPanelController.hpp"
#include "skins/selector/HeroSlot.hpp"
#include "skins/skins/HeroSkinUnlockable.hpp"
#include "skins/skins/SkinComponent.hpp"
#include "skins/skins/SkinServiceTest.hpp"
#include "skins/skins/SkinWardrobe.hpp"

namespace Brem {

void RegisterSkinsTypes() {
    using Engine::TypeRegistry;

    // Skins.
    TypeRegistry::Record<HeroSkinUnlockable, IUnlockable>("HeroSkinUnlockable");
    TypeRegistry::Component<SkinComponent>("SkinComponent");
    TypeRegistry::Component<SkinWardrobe>("SkinWardrobe");
    TypeRegistry::Component<SkinServiceTest>("SkinServiceTest");

    // The skin selector.
    TypeRegistry::Component<CharactersPanelController>("CharactersPanelController");
    TypeRegistry::Component<CharacterListUIController, Engine::Selectable>("CharacterListUIController");
    TypeRegistry::Component<HeroSlot, Engine::Selectable>("HeroSlot");
    TypeRegistry::Component<CharacterSelectorButton>("CharacterSelectorButton");

    // Mods.
    TypeRegistry::Component<AppLauncher>("AppLauncher");
    TypeRegistry::Component<TextureUtilsHelper>("TextureUtilsHelper");
    Engine::Messages::Register<AppLauncher>("Run", &AppLauncher::Run);
}

}  // namespace Brem
