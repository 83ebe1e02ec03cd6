/*
 * Draws the remaining breath into an image each frame. Init settles the image and the source of
 * the breath, preferring one set in the scene, then a character loader, then a search of the
 * world. UpdateImage reads the share of breath and skips the frame while either is absent.
 */
#include "kit/hud/UIBreath_PercentageBar.hpp"

#include "character/core/Character.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIImage.hpp"

namespace Stridekit::Extras {

void UIBreath_PercentageBar::Init() {
    if (!barImage) barImage = GetComponent<Engine::UIImage>();
    if (breath) return;
    if (CharacterLoader* loader = LoaderWait::Find(characterLoader.Get())) {
        loaderWait_.Wait(*loader, [this](Engine::Component& sender, const CharacterEventArgs& args) {
            HandleCharacterLoaded(sender, args);
        });
        return;
    }
    breath = GetWorld().FindObjectOfType<Breath>();
    if (!breath) Engine::Console::Warning("Couldn't find a Breath!");
}

void UIBreath_PercentageBar::HandleCharacterLoaded(Engine::Component&, const CharacterEventArgs& args) {
    Character* c = args.GetCharacter();
    Breath* found = c ? c->Owner().GetComponentInChildren<Breath>(true) : nullptr;
    if (!found) Engine::Console::Warning("The loaded character doesn't have a Breath component.");
    // A character without a Breath clears the old one too, so the bar stops changing.
    breath = found;
}

void UIBreath_PercentageBar::UpdateImage() {
    Breath* b = breath.Get();
    Engine::UIImage* bar = barImage.Get();
    if (!b || !bar) return;
    const float ratio = b->CurrentBreathAsPercentage();
    if (useFill) {
        bar->SetFillAmount(ratio);
        return;
    }
    Engine::RectTransform& rect = Engine::RectTransform::Require(bar->Owner());
    // Only the width follows the ratio: at 0.25 it becomes 25, and the height keeps its value.
    rect.SetSizeDelta(Engine::Vec2{ratio * 100.0f, rect.SizeDelta().y});
}

}  // namespace Stridekit::Extras
