/*
 * Links an action bar button to one item of an activation group. Init takes a group that is
 * already known, and SetUpAfterOneFrame finishes the work a frame later, searching by name if
 * there is still none. BindGroup then registers a change handler, so a click only asks the group
 * for a change and the look of the button follows through ShowGroupState. The handler captures the
 * button, so it has to be removed before the button goes away.
 */
#include "kit/hud/UIActionBarButton_Activation.hpp"

#include "character/core/Character.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "kit/hud/HudSources.hpp"
#include "kit/hud/IUIActivationGroup.hpp"

namespace Stridekit::Extras {

void UIActionBarButton_Activation::SetGroup(IUIActivationGroup* group) {
    group_ = dynamic_cast<Engine::Component*>(group);
}

IUIActivationGroup* UIActionBarButton_Activation::Group() const {
    return dynamic_cast<IUIActivationGroup*>(group_.Get());
}

Stridekit::Character* UIActionBarButton_Activation::GetButtonCharacter() const {
    if (IUIActivationGroup* g = Group())
        if (Stridekit::Character* c = g->GroupCharacter()) return c;
    return character.Get();
}

void UIActionBarButton_Activation::Init() {
    // A group given in code before Init wins over the one set in the scene.
    if (!Group() && group) SetGroup(group.Get());
    if (IUIActivationGroup* g = Group())
        if (Stridekit::Character* c = g->GroupCharacter()) character = c;
    StartRoutine(SetUpAfterOneFrame());
}

Engine::Routine UIActionBarButton_Activation::SetUpAfterOneFrame() {
    // The group sets itself up (loads its active items) on its own first frame.
    co_await Engine::NextFrame{};
    // With a group known, both the base Init and the search by name are skipped.
    if (Group()) {
        BindGroup();
        ShowGroupState();
        co_return;
    }
    UIActionBarButton::Init();
    // Scenes name the group: with the character known, look for it now.
    if (character && FindGroup()) {
        BindGroup();
        ShowGroupState();
    }
}

void UIActionBarButton_Activation::HandleCharacterLoaded(Engine::Component& sender, const CharacterEventArgs& args) {
    UIActionBarButton::HandleCharacterLoaded(sender, args);
    if (FindGroup()) BindGroup();
}

bool UIActionBarButton_Activation::FindGroup() {
    if (IUIActivationGroup* g = FindActivationGroup(character.Get(), groupName, GetWorld())) {
        SetGroup(g);
        return true;
    }
    Engine::Console::Warning("No activation group with the name " + groupName +
                             " was found, the UIActionBarButton_Activation deactivates itself.");
    Owner().SetActive(false);
    return false;
}

void UIActionBarButton_Activation::BindGroup() {
    IUIActivationGroup* g = Group();
    if (!g) return;
    if (g->RequiresMatchingItem()) {
        itemId = activationItemId;
        GetItemManager();
    }
    // BindGroup can run again after a character load; without this the old handler would stay
    // registered.
    StopListeningToGroup();
    // Remembers which group changeId_ belongs to, since group_ may point elsewhere by the time the
    // handler is removed.
    listenedGroup_ = group_;
    changeId_ = g->AddActivationChangeHandler([this] { ShowGroupState(); });
}

void UIActionBarButton_Activation::ShowGroupState() {
    IUIActivationGroup* g = Group();
    if (!g) return;
    if (g->IsActive(activationItemId)) Activate();
    else Deactivate();
}

void UIActionBarButton_Activation::DoPointerClick() {
    if (!PressAllowed()) return;
    IUIActivationGroup* g = Group();
    if (!g) return;
    // An item that is already active is not activated again: the click ends here, with or without
    // allowDeactivate.
    if (g->IsActive(activationItemId)) {
        if (allowDeactivate) g->Deactivate(activationItemId);
        return;
    }
    g->Activate(activationItemId);
}

void UIActionBarButton_Activation::StopListeningToGroup() {
    // An id of 0 means no handler is registered, so a repeated call does nothing.
    if (auto* g = dynamic_cast<IUIActivationGroup*>(listenedGroup_.Get()); g && changeId_ != 0)
        g->RemoveActivationChangeHandler(changeId_);
    listenedGroup_ = nullptr;
    changeId_ = 0;
}

void UIActionBarButton_Activation::DoDestroy() {
    UIActionBarButton::DoDestroy();
    StopListeningToGroup();
}

}  // namespace Stridekit::Extras
