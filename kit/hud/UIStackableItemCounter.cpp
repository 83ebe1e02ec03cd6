/*
 * Keeps a text label in step with the count of one item type in an inventory. Init looks for the
 * inventory and, if there is none yet, waits for a character loader to deliver a character that
 * has one. Both routes end in Listen, which subscribes to item changes, inventory loading and
 * level respawns, and each of these events calls UpdateText. OnDestroy undoes the wait and the
 * subscriptions.
 */
#include "kit/hud/UIStackableItemCounter.hpp"

#include "character/core/Character.hpp"
#include "engine/Console.hpp"
#include "engine/World.hpp"
#include "engine/text/TextLabel.hpp"
#include "kit/hud/HudFormat.hpp"
#include "kit/hud/HudSources.hpp"
#include "kit/hud/IUIInventory.hpp"
#include "kit/level/LevelManager.hpp"

namespace Stridekit::Extras {

void UIStackableItemCounter::SetItemManager(IUIInventory* inventory) {
    // The handle holds a Component, so the interface pointer is cast across to it and
    // ItemManager() casts it back. A null inventory clears the handle.
    itemManager_ = dynamic_cast<Engine::Component*>(inventory);
}

IUIInventory* UIStackableItemCounter::ItemManager() const { return dynamic_cast<IUIInventory*>(itemManager_.Get()); }

void UIStackableItemCounter::Init() {
    if (!counterText) counterText = GetComponent<Engine::TextLabel>();
    // An inventory already given in code wins over the one set in the scene, and the world search
    // runs only when both are absent.
    if (!ItemManager() && itemManager) SetItemManager(itemManager.Get());
    if (!ItemManager()) SetItemManager(GetWorld().FindObjectOfType<IUIInventory>());
    if (ItemManager()) {
        Listen();
        return;
    }
    if (CharacterLoader* loader = LoaderWait::Find(characterLoader.Get())) {
        loaderWait_.Wait(*loader, [this](Engine::Component& sender, const CharacterEventArgs& args) {
            HandleCharacterLoaded(sender, args);
        });
        return;
    }
    Engine::Console::Error("UIStackable_ItemCounter could not find an ItemManager or Character Loader.");
}

void UIStackableItemCounter::HandleCharacterLoaded(Engine::Component&, const CharacterEventArgs& args) {
    Character* c = args.GetCharacter();
    IUIInventory* inventory = c ? InventoryOf(*c) : nullptr;
    if (!inventory) {
        Engine::Console::Error("Character was loaded but not ItemManager was found");
        return;
    }
    SetItemManager(inventory);
    Listen();
}

void UIStackableItemCounter::HandleRespawned(Engine::Component&, const SceneEventArgs&) { UpdateText(); }

void UIStackableItemCounter::Listen() {
    // Dropping earlier subscriptions first means a repeated call does not register the handlers
    // twice.
    Unlisten();
    IUIInventory* inventory = ItemManager();
    if (!inventory) return;
    // Remembers which inventory holds the handlers, because SetItemManager can change itemManager_
    // without moving them. Unlisten must remove the ids from this one.
    listened_ = itemManager_;
    changeId_ = inventory->AddItemChangeHandler([this](const std::string&) { UpdateText(); });
    loadedId_ = inventory->LoadedHandlers().Add([this](Engine::Component&, const EventArgs&) { UpdateText(); });
    if (LevelManager* manager = LevelManager::Instance()) {
        levelManager_ = manager;
        respawnedId_ = manager->Respawned.Add(
            [this](Engine::Component& sender, const SceneEventArgs& args) { HandleRespawned(sender, args); });
    }
    UpdateText();
}

void UIStackableItemCounter::Unlisten() {
    if (auto* inventory = dynamic_cast<IUIInventory*>(listened_.Get())) {
        inventory->RemoveItemChangeHandler(changeId_);
        inventory->LoadedHandlers().Remove(loadedId_);
    }
    if (LevelManager* manager = levelManager_.Get()) manager->Respawned.Remove(respawnedId_);
    listened_ = nullptr;
    levelManager_ = nullptr;
    changeId_ = 0;
    loadedId_ = respawnedId_ = 0;
}

void UIStackableItemCounter::OnDestroy() {
    // The pending wait is released too, since its callback captures this widget.
    loaderWait_.Release();
    Unlisten();
}

void UIStackableItemCounter::UpdateText() {
    IUIInventory* inventory = ItemManager();
    Engine::TextLabel* text = counterText.Get();
    if (!inventory || !text) return;
    text->SetText(FormatWithOneArgument(formatString, inventory->ItemCount(itemType)));
}

}  // namespace Stridekit::Extras
