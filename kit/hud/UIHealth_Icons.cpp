/*
 * Spreads a character's health over a row of icons and redraws them on events instead of each
 * frame. Init collects the images and finds the health, directly or through a loader;
 * RegisterListeners then subscribes to heal, damage, load and respawn events and draws the first
 * state. Unregister undoes the subscriptions, both before new ones are made and on destruction,
 * because the handlers capture this widget.
 */
#include "kit/hud/UIHealth_Icons.hpp"

#include <algorithm>

#include "character/core/Character.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "engine/ui/UIImage.hpp"

namespace Stridekit::Extras {

void UIHealth_Icons::Init() {
    images.clear();
    // Starts at the children, so an image on the widget's own object does not count as an icon.
    // The order of collection decides which points an icon stands for.
    for (Engine::Transform* child : GetTransform().Children()) {
        std::vector<Engine::UIImage*> found;
        child->Owner().GetComponentsInChildren(found, true);
        for (Engine::UIImage* image : found) images.emplace_back(image);
    }
    if (images.empty())
        Engine::Console::Warning(
            "No health images were found: the icons should be children of the UIHealth_Icons scene object.");
    if (sprites.empty()) Engine::Console::Warning("No health images found.");

    if (characterHealth) {
        RegisterListeners();
        return;
    }
    if (CharacterLoader* loader = LoaderWait::Find(characterLoader.Get())) {
        loaderWait_.Wait(*loader, [this](Engine::Component& sender, const CharacterEventArgs& args) {
            HandleCharacterLoaded(sender, args);
        });
        return;
    }
    characterHealth = GetWorld().FindObjectOfType<CharacterHealth>();
    if (!characterHealth) {
        Engine::Console::Warning("Couldn't find a character health!");
        return;
    }
    RegisterListeners();
}

void UIHealth_Icons::HandleCharacterLoaded(Engine::Component&, const CharacterEventArgs& args) {
    Character* c = args.GetCharacter();
    CharacterHealth* health = c ? c->GetComponent<CharacterHealth>() : nullptr;
    // The previous health and its handlers stay in place when the new character has none.
    if (!health) {
        Engine::Console::Warning("The loaded character doesn't have a character health!");
        return;
    }
    characterHealth = health;
    RegisterListeners();
}

void UIHealth_Icons::RegisterListeners() {
    Unregister();
    CharacterHealth* health = characterHealth.Get();
    if (!health) return;
    // The generic second parameter lets one lambda serve events with different argument types.
    auto update = [this](Engine::Component&, const auto&) { UpdateImages(); };
    listenedHealth_ = health;
    healedId_ = health->Healed.Add(update);
    damagedId_ = health->Damaged.Add(update);
    loadedId_ = health->Loaded.Add(update);
    if (Character* c = health->GetCharacter()) {
        listenedCharacter_ = c;
        respawnedId_ = c->Respawned.Add(update);
    }
    // Each icon covers as many points as there are sprites: 4 images and 3 sprites fit a MaxHealth
    // of 12. A mismatch only warns.
    if (health->MaxHealth() != static_cast<int>(images.size() * sprites.size()))
        Engine::Console::Warning("Number of images times number of sprites should match the MaxHealth");
    UpdateImages();
}

void UIHealth_Icons::UpdateImages() {
    CharacterHealth* health = characterHealth.Get();
    if (!health || sprites.empty()) return;
    const int perIcon = static_cast<int>(sprites.size());
    const int shownHealth = std::min(health->CurrentHealth(), health->MaxHealth());
    for (size_t i = 0; i < images.size(); ++i) {
        Engine::UIImage* image = images[i].Get();
        if (!image) continue;
        // Points that fall to icon i, cut to the range of one icon. With 3 sprites and 4 health,
        // icon 0 gets 3 and shows sprites[2], icon 1 gets 4 - 3 = 1 and shows sprites[0], and icon
        // 2 gets -2, clamped to 0.
        const int points = std::clamp(shownHealth - static_cast<int>(i) * perIcon, 0, perIcon);
        if (points > 0) {
            image->SetEnabled(true);
            image->sprite = sprites[static_cast<size_t>(points - 1)];
        } else if (emptySprite) {
            image->SetEnabled(true);
            image->sprite = emptySprite;
        } else {
            image->SetEnabled(false);
        }
    }
}

void UIHealth_Icons::Unregister() {
    if (CharacterHealth* h = listenedHealth_.Get()) {
        h->Healed.Remove(healedId_);
        h->Damaged.Remove(damagedId_);
        h->Loaded.Remove(loadedId_);
    }
    // Uses the character remembered at registration, not the one the health reports now, so the id
    // matches its list.
    if (Character* c = listenedCharacter_.Get()) c->Respawned.Remove(respawnedId_);
    listenedHealth_ = nullptr;
    listenedCharacter_ = nullptr;
    healedId_ = damagedId_ = loadedId_ = respawnedId_ = 0;
}

void UIHealth_Icons::OnDestroy() {
    loaderWait_.Release();
    Unregister();
}

}  // namespace Stridekit::Extras
