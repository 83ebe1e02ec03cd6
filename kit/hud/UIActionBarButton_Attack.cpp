/*
 * Ties an action bar button to one entry in a BasicAttacks list. Init, or HandleCharacterLoaded
 * when the character comes later, settles `attack` and attackIndex, and UpdateFromAttackData then
 * copies the entry's action button and ammunition type into the button. A click does not call the
 * attack directly: it forces that action button down on the character's input.
 */
#include "kit/hud/UIActionBarButton_Attack.hpp"

#include <vector>

#include "character/attacks/BasicAttacks.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"

namespace Stridekit::Extras {

Stridekit::Character* UIActionBarButton_Attack::GetButtonCharacter() const {
    if (BasicAttacks* a = attack.Get())
        if (Stridekit::Character* c = a->GetCharacter()) return c;
    return character.Get();
}

void UIActionBarButton_Attack::FindAttackByName(Stridekit::Character& c) {
    std::vector<BasicAttacks*> all;
    c.Owner().GetComponentsInChildren(all, true);
    // The first match ends the search; without one, `attack` and attackIndex keep their values,
    // and UpdateFromAttackData deals with the result.
    for (BasicAttacks* a : all) {
        for (size_t i = 0; i < a->attacks.size(); ++i) {
            if (a->attacks[i].name == attackName) {
                attack = a;
                attackIndex = static_cast<int>(i);
                return;
            }
        }
    }
}

void UIActionBarButton_Attack::Init() {
    if (BasicAttacks* a = attack.Get()) {
        if (Stridekit::Character* c = a->GetCharacter()) character = c;
        if (attackName.empty()) {
            // Without a name the first attack is taken and lends its name; an empty list gives -1,
            // which UpdateFromAttackData rejects.
            attackIndex = a->attacks.empty() ? -1 : 0;
            if (attackIndex == 0) attackName = a->attacks.front().name;
        } else {
            // Clears any index set in the scene, so that a name without a match is not mistaken
            // for a find.
            attackIndex = -1;
            for (size_t i = 0; i < a->attacks.size(); ++i)
                if (a->attacks[i].name == attackName) attackIndex = static_cast<int>(i);
        }
        UpdateFromAttackData();
        UIActionBarButton::Init();
        return;
    }
    // With neither attack nor character, the look-up is left to HandleCharacterLoaded and no
    // warning is given here.
    if (Stridekit::Character* c = character.Get()) {
        FindAttackByName(*c);
        UpdateFromAttackData();
    }
    UIActionBarButton::Init();
}

void UIActionBarButton_Attack::HandleCharacterLoaded(Engine::Component& sender, const CharacterEventArgs& args) {
    UIActionBarButton::HandleCharacterLoaded(sender, args);
    // An attack already found or set in the scene is kept when a character loads.
    if (attack) return;
    if (Stridekit::Character* c = character.Get()) {
        FindAttackByName(*c);
        UpdateFromAttackData();
    }
}

void UIActionBarButton_Attack::UpdateFromAttackData() {
    BasicAttacks* a = attack.Get();
    if (!a || attackIndex < 0 || attackIndex >= static_cast<int>(a->attacks.size())) {
        Engine::Console::Warning("Couldn't find an attack with the name " + attackName);
        Owner().SetActive(false);
        return;
    }
    const BasicAttackData& data = a->attacks[static_cast<size_t>(attackIndex)];
    actionButton = data.actionButtonIndex;
    if (!data.ammoType.empty()) {
        itemId = data.ammoType;
        GetItemManager();
    }
}

void UIActionBarButton_Attack::DoPointerClick() {
    if (!PressAllowed()) return;
    Stridekit::Character* c = GetButtonCharacter();
    if (!c) return;
    OnActivated();
    if (Stridekit::Input* in = c->GetInput()) in->ForceButtonState(actionButton, ButtonState::DOWN);
}

}  // namespace Stridekit::Extras
