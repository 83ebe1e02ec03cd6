/*
 * Lets two action buttons step an activation group forwards and backwards. GetCharacter runs at
 * start and settles the character, at once or through a loader's callback, after which FindGroup
 * looks up the group by name. CheckButtons polls the input each frame and does nothing until
 * character, input and group are all there.
 */
#include "kit/hud/UIActivationGroupInteraction.hpp"

#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "engine/Console.hpp"
#include "engine/World.hpp"
#include "kit/hud/HudSources.hpp"
#include "kit/hud/IUIActivationGroup.hpp"

namespace Stridekit::Extras {

void UIActivationGroupInteraction::SetGroup(IUIActivationGroup* group) {
    group_ = dynamic_cast<Engine::Component*>(group);
}

IUIActivationGroup* UIActivationGroupInteraction::Group() const {
    return dynamic_cast<IUIActivationGroup*>(group_.Get());
}

void UIActivationGroupInteraction::GetCharacter() {
    if (character) {
        FindGroup();
        return;
    }
    // A loader takes precedence over a search of the world, and the rest of the set-up then waits
    // for its callback.
    if (CharacterLoader* loader = LoaderWait::Find(characterLoader.Get())) {
        loaderWait_.Wait(*loader, [this](Engine::Component& sender, const CharacterEventArgs& args) {
            HandleCharacterLoaded(sender, args);
        });
        return;
    }
    character = GetWorld().FindObjectOfType<Stridekit::Character>();
    if (!character) {
        Engine::Console::Warning("UIActivationGroupInteraction couldn't find a Character or CharacterLoader");
        return;
    }
    FindGroup();
}

void UIActivationGroupInteraction::HandleCharacterLoaded(Engine::Component&, const CharacterEventArgs& args) {
    character = args.GetCharacter();
    FindGroup();
}

void UIActivationGroupInteraction::FindGroup() {
    // A group that is already set is kept, also when another character loads.
    if (Group()) return;
    SetGroup(FindActivationGroup(character.Get(), groupName, GetWorld()));
    if (!Group()) Engine::Console::Warning("UIActivationGroupInteraction couldn't find Activation Group");
}

void UIActivationGroupInteraction::CheckButtons() {
    Stridekit::Character* c = character.Get();
    IUIActivationGroup* g = Group();
    Stridekit::Input* in = c ? c->GetInput() : nullptr;
    if (!in || !g) return;
    // An index of -1 switches a direction off and must not reach the input query. The else limits
    // the group to one step per frame.
    if (actionButtonNext != -1 && in->GetActionButtonState(actionButtonNext) == ButtonState::DOWN) g->Next();
    else if (actionButtonPrev != -1 && in->GetActionButtonState(actionButtonPrev) == ButtonState::DOWN) g->Previous();
}

}  // namespace Stridekit::Extras
