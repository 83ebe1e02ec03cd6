/*
 * Swaps the sprites shown by the hero's renderers and images for those of the current skin. Awake
 * takes a first copy of the skin's dictionary from the service and registers for changes, each of
 * which replaces that copy. LateUpdate then looks up every shown sprite by name in the copy, and
 * does nothing while there is none.
 */
#include "skins/skins/SkinComponent.hpp"

#include <string>

#include "engine/Console.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/UIImage.hpp"
#include "services/container/Core.hpp"

namespace Brem {

void SkinComponent::Describe(Engine::TypeBuilder<SkinComponent>& t) {
    t.Field("skinnableType", &SkinComponent::skinnableType)
        .Field("debugSkinType", &SkinComponent::debugSkinType)
        .Field("skinnedSpriteRenderers", &SkinComponent::skinnedSpriteRenderers)
        .Field("skinnedImages", &SkinComponent::skinnedImages);
}

std::weak_ptr<Services::IHeroSkinsService>& SkinComponent::SkinService() {
    static std::weak_ptr<Services::IHeroSkinsService> service;
    return service;
}

void SkinComponent::Awake() {
    auto service = Core::Get<Services::IHeroSkinsService>();
    // Must come before SelectSprites, which reads the service from this shared reference.
    SkinService() = service;
    heroSkinDicctionary_ = SelectSprites();
    // The listener goes through a handle instead of a bare this, so a call after the component is
    // gone does nothing.
    Engine::Handle<SkinComponent> self(this);
    spritesToken_ = service->AddOnSpritesChange([self](const Services::SpriteDictionary& sprites) {
        if (SkinComponent* component = self.Get()) component->OnHeroSpritesChange(sprites);
    });
    registeredWith_ = service;
}

void SkinComponent::Start() { progression_ = Core::Get<Services::IProgressionService>(); }

void SkinComponent::OnDestroy() {
    // Uses the service this component registered with, because the shared reference may since have
    // been replaced by another component's Awake, and the token belongs to the older service.
    if (auto service = registeredWith_.lock()) service->RemoveOnSpritesChange(spritesToken_);
    registeredWith_.reset();
}

void SkinComponent::OnHeroSpritesChange(const Services::SpriteDictionary& sprites) { heroSkinDicctionary_ = sprites; }

std::optional<Services::SpriteDictionary> SkinComponent::SelectSprites() const {
    auto service = SkinService().lock();
    if (skinnableType != SkinnableTypes::Hero || !service) return std::nullopt;
    const Services::SkinDataInfo current = service->Current();
    if (const Services::SpriteDictionary* sprites = current.Sprites()) return *sprites;
    return std::nullopt;
}

void SkinComponent::LoadDebugSkin() {
    if (auto service = SkinService().lock()) service->Set(debugSkinType);
}

namespace {
// The skin's sprite of the shown sprite's name; a name the skin lacks keeps the shown sprite.
void Dress(Engine::SpriteRef& shown, const Services::SpriteDictionary& skin) {
    if (!shown) return;
    auto found = skin.find(shown->name);
    if (found == skin.end()) {
        Engine::Console::Warning("Sprite " + shown->name + " was not found in character skin");
        return;
    }
    // A name mapped to a null sprite keeps the shown one, so the renderer is not blanked and its
    // name stays available for the next lookup.
    if (found->second) shown = found->second;
}
}  // namespace

void SkinComponent::LateUpdate() {
    if (!heroSkinDicctionary_) return;
    const Services::SpriteDictionary& skin = *heroSkinDicctionary_;
    for (const auto& handle : skinnedSpriteRenderers)
        if (Engine::SpriteRenderer* renderer = handle.Get()) Dress(renderer->sprite, skin);
    for (const auto& handle : skinnedImages)
        if (Engine::UIImage* image = handle.Get()) Dress(image->sprite, skin);
}

}  // namespace Brem
