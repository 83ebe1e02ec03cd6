/*
 * Keeps a text label in step with a character's spare lives. Init finds the health in the world or
 * waits for a loaded character, and Listen subscribes to its death, load and life-gain events and
 * writes the text once. Unlisten removes those handlers before a new subscription and on
 * destruction, as they capture this component.
 */
#include "kit/hud/UILivesCounter.hpp"

#include <algorithm>

#include "character/core/Character.hpp"
#include "engine/Console.hpp"
#include "engine/World.hpp"
#include "engine/text/TextLabel.hpp"
#include "kit/hud/HudFormat.hpp"

namespace Stridekit::Extras {

void UILivesCounter::Init() {
    counterText = GetComponent<Engine::TextLabel>();
    // The world is searched before the loader is considered, so a health already present means no
    // wait.
    if (!characterHealth) characterHealth = GetWorld().FindObjectOfType<CharacterHealth>();
    if (characterHealth) {
        Listen();
        return;
    }
    if (CharacterLoader* loader = LoaderWait::Find(characterLoader.Get())) {
        loaderWait_.Wait(*loader, [this](Engine::Component& sender, const CharacterEventArgs& args) {
            HandleCharacterLoaded(sender, args);
        });
        return;
    }
    Engine::Console::Error("Couldn't find a character health or a character loader");
}

void UILivesCounter::HandleCharacterLoaded(Engine::Component&, const CharacterEventArgs& args) {
    Character* c = args.GetCharacter();
    CharacterHealth* health = c ? c->GetComponent<CharacterHealth>() : nullptr;
    // Returning here keeps the former health and its handlers.
    if (!health) {
        Engine::Console::Error("Loaded character didn't have a CharacterHealth");
        return;
    }
    characterHealth = health;
    Listen();
}

void UILivesCounter::Listen() {
    // Must come before listened_ and the ids are overwritten, or the old handlers could no longer
    // be removed.
    Unlisten();
    CharacterHealth* health = characterHealth.Get();
    if (!health) return;
    auto update = [this](Engine::Component&, const auto&) { UpdateText(); };
    listened_ = health;
    diedId_ = health->Died.Add(update);
    loadedId_ = health->Loaded.Add(update);
    gainId_ = health->GainLives.Add(update);
    UpdateText();
}

void UILivesCounter::Unlisten() {
    if (CharacterHealth* h = listened_.Get()) {
        h->Died.Remove(diedId_);
        h->Loaded.Remove(loadedId_);
        h->GainLives.Remove(gainId_);
    }
    listened_ = nullptr;
    diedId_ = loadedId_ = gainId_ = 0;
}

void UILivesCounter::OnDestroy() {
    loaderWait_.Release();
    Unlisten();
}

void UILivesCounter::UpdateText() {
    CharacterHealth* health = characterHealth.Get();
    Engine::TextLabel* text = counterText.Get();
    if (!health || !text) return;
    // The life being played is not counted: 3 lives show 2, and 0 lives give -1, which is raised
    // to 0.
    text->SetText(FormatWithOneArgument(formatString, std::max(0, health->CurrentLives() - 1)));
}

}  // namespace Stridekit::Extras
