#pragma once
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.hpp"
#include "engine/EnumNames.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/util/SharedTypes.hpp"

namespace Engine {
class SpriteRenderer;
class UIImage;
}  // namespace Engine

namespace Brem {

/// What a skin component dresses.
PIXELRUN_ENUM(SkinnableTypes, int, Hero = 0)

/// Dresses the hero's renderers and images in the current skin: every frame, in the late step
/// (after the animators have chosen the frame's sprites), each shown sprite is replaced by the skin's sprite of the same
/// name. Skin sprites carry the names of the sprites they replace, so frames the animation did
/// not change are looked up just the same.
class SkinComponent : public Engine::Component {
public:
    SkinnableTypes skinnableType = SkinnableTypes::Hero;
    HeroSkinTypes debugSkinType = HeroSkinTypes::Normal;
    std::vector<Engine::Handle<Engine::SpriteRenderer>> skinnedSpriteRenderers;
    std::vector<Engine::Handle<Engine::UIImage>> skinnedImages;

    static void Describe(Engine::TypeBuilder<SkinComponent>& t);

    /// The skin service's sprite-change listener: these are the sprites from now on.
    void OnHeroSpritesChange(const Services::SpriteDictionary& sprites);
    /// The current skin's sprites for a hero component, none for any other.
    std::optional<Services::SpriteDictionary> SelectSprites() const;
    /// Puts on the debug skin (a developer's action).
    void LoadDebugSkin();

    /// The sprites in use; none until a skin is known.
    const std::optional<Services::SpriteDictionary>& HeroSkinDictionary() const { return heroSkinDicctionary_; }

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    /// One reference shared by every skin component, looked up when any of them wakes (weak:
    /// the container owns the service).
    static std::weak_ptr<Services::IHeroSkinsService>& SkinService();

    std::shared_ptr<Services::IProgressionService> progression_;
    std::optional<Services::SpriteDictionary> heroSkinDicctionary_;
    EventToken spritesToken_ = 0;
    std::weak_ptr<Services::IHeroSkinsService> registeredWith_;
};

}  // namespace Brem
