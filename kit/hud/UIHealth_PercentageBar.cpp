/*
 * Sizes a bar image by a character's share of health, polled each frame. Init looks for the health
 * in a fixed order: the one set in the scene, a character loader, then a search of the world.
 * While health or image is absent, UpdateImage leaves the bar as it is.
 */
#include "kit/hud/UIHealth_PercentageBar.hpp"

#include "character/core/Character.hpp"
#include "engine/Console.hpp"
#include "engine/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIImage.hpp"

namespace Stridekit::Extras {

void UIHealth_PercentageBar::Init() {
    // Replaces whatever barImage held: the image must sit on the same object as this component.
    barImage = GetComponent<Engine::UIImage>();
    if (characterHealth) return;
    if (CharacterLoader* loader = LoaderWait::Find(characterLoader.Get())) {
        loaderWait_.Wait(*loader, [this](Engine::Component& sender, const CharacterEventArgs& args) {
            HandleCharacterLoaded(sender, args);
        });
        return;
    }
    characterHealth = GetWorld().FindObjectOfType<CharacterHealth>();
    if (!characterHealth) Engine::Console::Warning("Couldn't find a character health!");
}

void UIHealth_PercentageBar::HandleCharacterLoaded(Engine::Component&, const CharacterEventArgs& args) {
    Character* c = args.GetCharacter();
    CharacterHealth* health = c ? c->GetComponent<CharacterHealth>() : nullptr;
    if (!health) Engine::Console::Warning("The loaded character doesn't have a character health!");
    // Assigned even when null, so the bar no longer follows the previous character.
    characterHealth = health;
}

void UIHealth_PercentageBar::UpdateImage() {
    CharacterHealth* health = characterHealth.Get();
    Engine::UIImage* bar = barImage.Get();
    if (!health || !bar) return;
    Engine::RectTransform& rect = Engine::RectTransform::Require(bar->Owner());
    // A share of 0.4 gives a width of 40; the height is passed back unchanged.
    rect.SetSizeDelta(Engine::Vec2{health->CurrentHealthAsPercentage() * 100.0f, rect.SizeDelta().y});
}

}  // namespace Stridekit::Extras
