/*
 * Declares a component that polls a character's input and passes the presses on to an activation
 * group. Start calls GetCharacter, Update calls CheckButtons and OnDestroy calls DoDestroy, so a
 * subclass changes behaviour by overriding those three.
 */
#pragma once
#include <string>

#include "character/core/Character.hpp"
#include "character/core/EventRecords.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/hud/LoaderWait.hpp"

namespace Stridekit {
class IUIActivationGroup;
}  // namespace Stridekit

namespace Stridekit::Extras {

/// Cycles an activation group with two action buttons of the character's input: next has the
/// upper hand when both are pressed in one frame.
class UIActivationGroupInteraction : public Engine::Component {
public:
    int actionButtonNext = -1;
    int actionButtonPrev = -1;
    // May be left empty: it is then filled from a loaded character or by a search of the world.
    Engine::Handle<Stridekit::Character> character;
    Engine::Handle<CharacterLoader> characterLoader;
    std::string groupName;

    // A group set before Start spares the search by name; an object that is not a Component leaves
    // the group empty.
    void SetGroup(IUIActivationGroup* group);
    IUIActivationGroup* Group() const;

    virtual void HandleCharacterLoaded(Engine::Component& sender, const CharacterEventArgs& args);

    static void Describe(Engine::TypeBuilder<UIActivationGroupInteraction>& t) {
        t.Field("actionButtonNext", &UIActivationGroupInteraction::actionButtonNext)
            .Field("actionButtonPrev", &UIActivationGroupInteraction::actionButtonPrev)
            .Field("character", &UIActivationGroupInteraction::character)
            .Field("characterLoader", &UIActivationGroupInteraction::characterLoader)
            .Field("groupName", &UIActivationGroupInteraction::groupName);
    }

protected:
    void Start() override { GetCharacter(); }
    void Update() override { CheckButtons(); }
    void OnDestroy() override { DoDestroy(); }

    virtual void CheckButtons();
    // An override should still release loaderWait_, whose callback captures this component.
    virtual void DoDestroy() { loaderWait_.Release(); }
    virtual void GetCharacter();

private:
    void FindGroup();

    LoaderWait loaderWait_;
    // Kept as a Component handle, which Group() casts back to the interface on each call.
    Engine::Handle<Engine::Component> group_;
};

}  // namespace Stridekit::Extras
