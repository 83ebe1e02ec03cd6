/*
 * Connects an action-bar button to a character's inventory and input. Init uses the given
 * character or waits for the loader to supply one, then GetItemManager subscribes to the
 * inventory, whose changes lead to UpdateItemCount and so to the look shown. Clicks and polled
 * action buttons both end in DoPointerClick, which subclasses fill in.
 */
#include "kit/hud/UIActionBarButton.hpp"

#include <string>

#include "character/core/Character.hpp"
#include "character/common/TimeManager.hpp"
#include "character/input/Input.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/text/TextLabel.hpp"
#include "kit/hud/HudSources.hpp"
#include "kit/hud/IUIInventory.hpp"

namespace Stridekit::Extras {

void UIActionBarButton::OnPointerClick(Engine::PointerEventData&) {
    if (displayOnly) return;
    // Set before the press is handled, so that Update skips the action button until LateUpdate
    // clears the flag.
    pointerPressed_ = true;
    DoPointerClick();
}

void UIActionBarButton::Update() {
    if (displayOnly || actionButton < 0 || pointerPressed_) return;
    Stridekit::Character* c = GetButtonCharacter();
    Stridekit::Input* in = c ? c->GetInput() : nullptr;
    if (in && in->GetActionButtonState(actionButton) == ButtonState::DOWN) DoPointerClick();
}

bool UIActionBarButton::PressAllowed() const { return canClickWhenPaused || !TimeManager::Paused(); }

// The handle holds a Component, so the interface is recovered by a cast, which gives null when the
// handle is empty.
IUIInventory* UIActionBarButton::ItemManager() const { return dynamic_cast<IUIInventory*>(itemManager_.Get()); }

void UIActionBarButton::OnActivated() { Activated.Raise(*this, EventArgs{}); }

void UIActionBarButton::Init() { GetCharacter(); }

void UIActionBarButton::GetCharacter() {
    if (character) {
        GetItemManager();
        return;
    }
    CharacterLoader* loader = LoaderWait::Find(characterLoader.Get());
    if (!loader) {
        Engine::Console::Warning("UIActionBarButton couldn't find a Character or CharacterLoader");
        return;
    }
    loaderWait_.Wait(*loader, [this](Engine::Component& sender, const CharacterEventArgs& args) {
        HandleCharacterLoaded(sender, args);
    });
}

void UIActionBarButton::HandleCharacterLoaded(Engine::Component&, const CharacterEventArgs& args) {
    Engine::Console::Info("Set character");
    character = args.GetCharacter();
    GetItemManager();
}

void UIActionBarButton::GetItemManager() {
    // Must come before itemManager_ is replaced: the stored ids belong to the old inventory and
    // can only be removed there.
    StopListeningToItems();
    Stridekit::Character* c = GetButtonCharacter();
    IUIInventory* inventory = c ? InventoryOf(*c) : nullptr;
    itemManager_ = dynamic_cast<Engine::Component*>(inventory);
    if (!inventory || itemId.empty()) return;
    changeId_ = inventory->AddItemChangeHandler([this](const std::string& type) { HandleItemChanged(type); });
    // Applied stored contents name no item type, so the count is refreshed without comparing ids.
    loadedId_ = inventory->LoadedHandlers().Add([this](Engine::Component&, const EventArgs&) { UpdateItemCount(); });
    UpdateItemCount();
}

void UIActionBarButton::HandleItemChanged(const std::string& itemType) {
    if (itemType == itemId) UpdateItemCount();
}

void UIActionBarButton::UpdateItemCount() {
    IUIInventory* inventory = ItemManager();
    if (!inventory) return;
    const int n = inventory->ItemCount(itemId);
    if (Engine::TextLabel* text = itemCountText.Get()) text->SetText(std::to_string(n));
    // With 2 left and isActive set neither branch runs, so a changing count does not swap the
    // active look for the enabled one.
    if (n <= 0) Disable();
    else if (!isActive) Enable();
}

void UIActionBarButton::StopListeningToItems() {
    if (IUIInventory* inventory = ItemManager()) {
        if (changeId_ != 0) inventory->RemoveItemChangeHandler(changeId_);
        if (loadedId_ != 0) inventory->LoadedHandlers().Remove(loadedId_);
    }
    // Cleared even when the inventory is gone, so stale ids are never used on the next one; 0
    // means not subscribed.
    changeId_ = 0;
    loadedId_ = 0;
}

void UIActionBarButton::DoDestroy() {
    loaderWait_.Release();
    StopListeningToItems();
}

// Looks left unassigned are skipped, and a null `shown` hides all the assigned ones.
void UIActionBarButton::ShowOnly(Engine::SceneObject* shown) {
    for (Engine::SceneObject* look : {disabledContent.Get(), enabledContent.Get(), activeContent.Get()})
        if (look) look->SetActive(look == shown);
}

void UIActionBarButton::Disable() { ShowOnly(disabledContent.Get()); }
void UIActionBarButton::Enable() { ShowOnly(enabledContent.Get()); }

void UIActionBarButton::Activate() {
    isActive = true;
    // Raised after isActive is set but before the look changes, so listeners already read the
    // button as active.
    OnActivated();
    ShowOnly(activeContent.Get());
}

void UIActionBarButton::Deactivate() {
    // Cleared first, as UpdateItemCount calls Enable only for a button that is not active.
    isActive = false;
    Enable();
}

}  // namespace Stridekit::Extras
