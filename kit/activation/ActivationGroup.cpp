/*
 * Keeps the ordered list of active identifiers of a group and tells listeners and storage about
 * changes. Init finds the character and, if needed, the inventory, subscribing to the character
 * loader when there is no character yet, and then loads the list or falls back to the default
 * item. Activate and Deactivate check the identifier, change activeItems, raise events and save
 * last; Next and Previous go through Step, which relies on Activate to refuse what cannot be
 * selected.
 */
#include "kit/activation/ActivationGroup.hpp"

#include <algorithm>
#include <memory>

#include "character/core/Character.hpp"
#include "character/persistence/CharacterLoader.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "kit/items/ItemManager.hpp"

namespace Stridekit {

bool ActivationGroup::Lists(const std::string& itemId) const {
    return std::find(items.begin(), items.end(), itemId) != items.end();
}

// Checking against items means an unset or unlisted default yields an empty list, not an unknown
// active identifier.
std::vector<std::string> ActivationGroup::DefaultActive() const {
    if (Lists(defaultItem)) return {defaultItem};
    return {};
}

bool ActivationGroup::IsActive(const std::string& itemId) {
    return std::find(activeItems.begin(), activeItems.end(), itemId) != activeItems.end();
}

void ActivationGroup::OnActivated(const std::string& itemId) {
    if (Activated.HasHandlers()) Activated.Raise(*this, ActivationEventArgs(groupName, itemId));
}

void ActivationGroup::OnDeactivated(const std::string& itemId) {
    if (Deactivated.HasHandlers()) Deactivated.Raise(*this, ActivationEventArgs(groupName, itemId));
}

void ActivationGroup::OnAllActivated() {
    if (AllActivated.HasHandlers()) AllActivated.Raise(*this, ActivationEventArgs(groupName, ""));
}

// Refusals leave the list untouched. With onlyOneActive and A active, Activate("C") removes A,
// raises Deactivated for A, appends C, then raises Activated for C.
bool ActivationGroup::Activate(const std::string& itemId) {
    if (!Lists(itemId)) {
        Engine::Console::Warning("Tried to activate item " + itemId + " but it was not found in the list of items.");
        return false;
    }
    // A repeated activation counts as success but raises no event and saves nothing.
    if (IsActive(itemId)) return true;
    // A missing inventory refuses just as a missing item does, without a warning, since Step meets
    // this case while it skips entries.
    if (requireMatchingItem) {
        ItemManager* inventory = itemManager.Get();
        if (!inventory || !inventory->HasItem(itemId)) return false;
    }
    if (onlyOneActive) {
        // The others are gathered first because erasing from activeItems while looping over it
        // would invalidate the loop's iterators.
        itemsToDeactivate.clear();
        for (const std::string& active : activeItems)
            if (active != itemId) itemsToDeactivate.push_back(active);
        for (const std::string& other : itemsToDeactivate) {
            // Erased before the event, so a handler that asks IsActive already gets false.
            activeItems.erase(std::find(activeItems.begin(), activeItems.end(), other));
            OnDeactivated(other);
        }
    }
    activeItems.push_back(itemId);
    OnActivated(itemId);
    // Comparing sizes is enough here because only listed identifiers not yet active are appended:
    // with three distinct items, the third activation raises AllActivated.
    if (activeItems.size() == items.size()) OnAllActivated();
    if (saveOnChange) Save(*this);
    return true;
}

bool ActivationGroup::Deactivate(const std::string& itemId) {
    if (!Lists(itemId)) {
        Engine::Console::Warning("Tried to deactivate item " + itemId + " but it was not found in the list of items.");
        return false;
    }
    if (!IsActive(itemId)) return true;
    activeItems.erase(std::find(activeItems.begin(), activeItems.end(), itemId));
    OnDeactivated(itemId);
    // A selection falls back to its default. Deactivating the default itself therefore raises
    // Deactivated and then Activated for it, and it ends up active again.
    if (onlyOneActive && !defaultItem.empty() && Lists(defaultItem)) {
        activeItems.push_back(defaultItem);
        OnActivated(defaultItem);
    }
    if (saveOnChange) Save(*this);
    return true;
}

// Tries the entries one by one in the given direction, wrapping at the ends, until Activate
// accepts one. With nothing active it just selects the default, without an event or a save.
void ActivationGroup::Step(int direction) {
    if (activeItems.empty()) {
        // Only an identifier of the group can become active (an unset default selects nothing).
        if (Lists(defaultItem)) activeItems.push_back(defaultItem);
        return;
    }
    const int n = static_cast<int>(items.size());
    const auto at = std::find(items.begin(), items.end(), activeItems.front());
    // An active identifier no longer listed starts the search from the list's start.
    const int current = at == items.end() ? (direction > 0 ? n - 1 : 0) : static_cast<int>(at - items.begin());
    for (int tried = 1; tried <= n; ++tried) {
        // Adding n before the second remainder keeps the index from going negative: with three
        // items, one step back from 0 gives (-1 + 3) % 3 = 2. An empty list never gets here, as
        // the loop does not run for n = 0.
        const int index = ((current + direction * tried) % n + n) % n;
        // Back at the active entry after a full circle, the selection stays as it was.
        if (index == current && at != items.end()) break;
        if (Activate(items[static_cast<size_t>(index)])) break;
    }
}

void ActivationGroup::Next() {
    if (!onlyOneActive) {
        Engine::Console::Warning("Called Next() on an ActivationGroup that does not have 'onlyOneActive' set to true.");
        return;
    }
    Step(1);
}

void ActivationGroup::Previous() {
    if (!onlyOneActive) {
        Engine::Console::Warning(
            "Called Previous() on an ActivationGroup that does not have 'onlyOneActive' set to true.");
        return;
    }
    Step(-1);
}

void ActivationGroup::Reset() {
    activeItems = DefaultActive();
    if (saveOnChange) Save(*this);
}

void ActivationGroup::Awake() {
    itemsToDeactivate.clear();
    activeItems.clear();
    if (loadOnAwake) Load(*this);
}

// A missing inventory is tolerated while a loader may still bring the character; otherwise the
// group is disabled.
bool ActivationGroup::FindItemManager(bool loaderWillCome) {
    if (Character* c = character.Get()) itemManager = c->Owner().GetComponentInChildren<ItemManager>(true);
    if (itemManager.Get() || loaderWillCome) return true;
    Engine::Console::Warning("ActivationGroup could not find an Item Manager but has requireMatchingItem set to true!");
    SetEnabled(false);
    return false;
}

void ActivationGroup::Init() {
    itemsToDeactivate.clear();
    if (!character.Get()) character = GetComponentInParent<Character>();
    if (!character.Get()) {
        if (CharacterLoader* loader = CharacterLoader::GetCharacterLoader()) {
            // Must come before characterLoader is overwritten, as it removes the subscription from
            // the loader stored there; a second Init would otherwise leave two.
            UnsubscribeLoader();
            characterLoader = loader;
            // The handler holds a handle, not this, so a group destroyed in the meantime is
            // skipped.
            const Engine::Handle<ActivationGroup> self(this);
            loadedId_ = loader->CharacterLoaded.Add([self](Engine::Component& sender, const CharacterEventArgs& args) {
                if (ActivationGroup* g = self.Get()) g->HandleCharacterLoaded(sender, args);
            });
        }
    }
    if (requireMatchingItem) FindItemManager(characterLoader.Get() != nullptr);
    Persistable::Init();
    // ApplySaveData sets loaded, so a list already restored, for instance from Awake, is not
    // replaced by the default.
    if (loaded) return;
    if (loadOnAwake || loadOnStart) {
        Load(*this);
        loaded = true;
    } else {
        activeItems = DefaultActive();
    }
}

void ActivationGroup::HandleCharacterLoaded(Engine::Component&, const CharacterEventArgs& args) {
    character = args.GetCharacter();
    // The loader has now delivered, so there is nothing left to wait for and a missing inventory
    // disables the group.
    if (requireMatchingItem && !itemManager.Get()) FindItemManager(false);
    if (loadOnCharacterLoad) Load(*this);
}

void ActivationGroup::UnsubscribeLoader() {
    if (CharacterLoader* loader = characterLoader.Get(); loader && loadedId_ != 0)
        loader->CharacterLoaded.Remove(loadedId_);
    loadedId_ = 0;
}

void ActivationGroup::OnDestroy() {
    Persistable::OnDestroy();
    UnsubscribeLoader();
}

void ActivationGroup::ApplySaveData(const std::any& data) {
    // The pointer form of any_cast gives null on another type instead of throwing, which leads to
    // the error below and leaves the list unchanged.
    if (const auto* list = std::any_cast<std::vector<std::string>>(&data)) {
        activeItems = *list;
        loaded = true;
        OnLoaded();
        if (sendActivationEventsOnLoad) {
            // Loops over a copy because a handler may activate or deactivate items and so change
            // activeItems.
            const std::vector<std::string> active = activeItems;
            for (const std::string& id : active) OnActivated(id);
        }
    } else {
        Engine::Console::Error(std::string("Tried to apply unepxected data: ") +
                               (data.has_value() ? data.type().name() : "null"));
    }
}

void ActivationGroup::ResetSaveData() { activeItems = DefaultActive(); }

// One id stands for two subscriptions. Both relays share a single handler object, so any state it
// holds is common to activations and deactivations.
int ActivationGroup::AddActivationChangeHandler(ChangeHandler handler) {
    auto shared = std::make_shared<ChangeHandler>(std::move(handler));
    auto relay = [shared](Engine::Component&, const ActivationEventArgs&) { (*shared)(); };
    const int id = nextChangeId_++;
    changeSubscriptions_.push_back({id, Activated.Add(relay), Deactivated.Add(relay)});
    return id;
}

void ActivationGroup::RemoveActivationChangeHandler(int id) {
    for (auto it = changeSubscriptions_.begin(); it != changeSubscriptions_.end(); ++it) {
        if (it->id != id) continue;
        Activated.Remove(it->activated);
        Deactivated.Remove(it->deactivated);
        changeSubscriptions_.erase(it);
        // Returning at once matters: erase has invalidated the iterator.
        return;
    }
}

}  // namespace Stridekit
