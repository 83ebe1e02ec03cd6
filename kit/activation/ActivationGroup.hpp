#pragma once
#include <any>
#include <string>
#include <typeindex>
#include <vector>

#include "character/common/HandlerList.hpp"
#include "character/core/Character.hpp"
#include "character/core/EventRecords.hpp"
#include "character/persistence/Persistable.hpp"
#include "character/persistence/PersistableTypes.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/activation/ActivationEventArgs.hpp"
#include "kit/hud/IUIActivationGroup.hpp"

namespace Stridekit {

class Character;
class CharacterLoader;
class ItemManager;

/// A named set of identifiers of which some are active: the weapons a character switches
/// between, a puzzle's switches, the abilities unlocked so far. With `onlyOneActive` it is a
/// selection (Next, Previous); with `requireMatchingItem` an identifier can only be activated
/// while the character's inventory holds an item of that type.
///
/// For HUDs and menus: AllItems() and AllActiveItems() (in order of activation), IsActive(id);
/// the events Activated and Deactivated (with the group's name and the identifier) and
/// AllActivated (identifier empty), each with the group as sender. Stored under
/// "SK.Persistent.ActivationGroupData_" + groupName, so a group of the same name in another
/// scene reads the same active list.
class ActivationGroup : public Persistable, public IUIActivationGroup {
public:
    static constexpr const char* UniqueDataIdentifier = "ActivationGroupData";

    std::string groupName;
    bool onlyOneActive = false;
    bool sendActivationEventsOnLoad = false;
    bool requireMatchingItem = false;
    std::string defaultItem;
    std::vector<std::string> items;
    bool loaded = false;
    std::vector<std::string> activeItems;
    Engine::Handle<Character> character;
    Engine::Handle<ItemManager> itemManager;
    Engine::Handle<CharacterLoader> characterLoader;
    std::vector<std::string> itemsToDeactivate;

    HandlerList<ActivationEventArgs> Activated;
    HandlerList<ActivationEventArgs> Deactivated;
    HandlerList<ActivationEventArgs> AllActivated;

    // --- Persistable ---
    Character* GetCharacter() override { return character.Get(); }
    std::any SaveData() override { return activeItems; }
    std::string Identifier() override { return std::string(UniqueDataIdentifier) + "_" + groupName; }
    void ApplySaveData(const std::any& data) override;
    std::type_index SavedObjectType() override { return typeid(std::vector<std::string>); }
    void ResetSaveData() override;
    void Init() override;

    virtual void OnActivated(const std::string& itemId);
    virtual void OnDeactivated(const std::string& itemId);
    virtual void OnAllActivated();
    bool IsActive(const std::string& itemId) override;
    virtual std::vector<std::string> AllItems() const { return items; }
    virtual std::vector<std::string> AllActiveItems() const { return activeItems; }
    /// False for an identifier the group does not list or that cannot be activated now; true
    /// when it is (or already was) active.
    bool Activate(const std::string& itemId) override;
    /// Cycles the selection forwards (only with onlyOneActive), skipping what cannot be activated.
    void Next() override;
    void Previous() override;
    bool Deactivate(const std::string& itemId) override;
    /// Back to the default item alone (or nothing); no events.
    virtual void Reset();
    virtual void HandleCharacterLoaded(Engine::Component& sender, const CharacterEventArgs& args);

    // --- IUIActivationGroup (the action bar and the kit's menu items) ---
    const std::string& GroupName() const override { return groupName; }
    Character* GroupCharacter() override { return character.Get(); }
    bool RequiresMatchingItem() const override { return requireMatchingItem; }
    /// Called after every activation and every deactivation.
    int AddActivationChangeHandler(ChangeHandler handler) override;
    void RemoveActivationChangeHandler(int id) override;

    static void Describe(Engine::TypeBuilder<ActivationGroup>& t) {
        AddPersistableFields(t)
            .Field("groupName", &ActivationGroup::groupName)
            .Field("onlyOneActive", &ActivationGroup::onlyOneActive)
            .Field("sendActivationEventsOnLoad", &ActivationGroup::sendActivationEventsOnLoad)
            .Field("requireMatchingItem", &ActivationGroup::requireMatchingItem)
            .Field("defaultItem", &ActivationGroup::defaultItem)
            .Field("items", &ActivationGroup::items);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct ChangeSubscription {
        int id;
        HandlerList<ActivationEventArgs>::Id activated;
        HandlerList<ActivationEventArgs>::Id deactivated;
    };
    std::vector<ChangeSubscription> changeSubscriptions_;
    int nextChangeId_ = 1;

    bool Lists(const std::string& itemId) const;
    std::vector<std::string> DefaultActive() const;
    void Step(int direction);
    /// Finds the inventory; false (warned, disabled) when none can be had.
    bool FindItemManager(bool loaderWillCome);
    void UnsubscribeLoader();

    HandlerList<CharacterEventArgs>::Id loadedId_ = 0;
};

}  // namespace Stridekit
