/*
 * Keeps one name record per key in step with the save slot and the current language. A slot change
 * runs Reload, which replaces the records from storage and refreshes the texts. A localization
 * event runs RefreshParameters, which rebuilds the full names and, if one changed, asks for
 * another localization before listeners are told. The setters change the record first, then save
 * it and refresh, so the texts pick up the new name.
 */
#include "services/localization/LocalizationParametersProvider.hpp"

#include <stdexcept>

#include "services/container/Core.hpp"

namespace Brem::Services {

LocalizationParametersProvider::LocalizationParametersProvider()
    : LocalizationParametersProvider(Core::Get<ISaveSlotService>(), Core::Get<ILocalizationService>()) {}

LocalizationParametersProvider::LocalizationParametersProvider(std::shared_ptr<ISaveSlotService> slots,
                                                               std::shared_ptr<ILocalizationService> localization)
    : slots_(std::move(slots)), localization_(std::move(localization)) {
    // Both listeners are registered before the first Reload, so a localization event raised by its
    // Refresh already reaches RefreshParameters.
    slotToken_ = slots_->AddOnSlotChange([this] { Reload(); });
    localizeToken_ = localization_->AddOnLocalizeEvent([this] { RefreshParameters(); });
    Reload();
}

// The listeners hold a raw this, and the shared services can outlive this object, so both have to
// be removed here.
LocalizationParametersProvider::~LocalizationParametersProvider() {
    slots_->RemoveOnSlotChange(slotToken_);
    localization_->RemoveOnLocalizeEvent(localizeToken_);
}

// An existing record is replaced whole, including its prefix. The map assigns in place, so a
// pointer from Find stays valid but sees the new content.
void LocalizationParametersProvider::Insert(LocalizationParameterKeys key, const std::string& name) {
    LocalizationParameterData record(key, localization_);
    record.SetParameter(name);
    parameters_.insert_or_assign(key, std::move(record));
}

void LocalizationParametersProvider::Reload() {
    for (LocalizationParameterKeys key : EnumUtils<LocalizationParameterKeys>::GetValues()) {
        if (key == LocalizationParameterKeys::Undefined) {
            // The marker of unknown tokens keeps its text on every reload: loading it from the
            // slot would turn it into the default name of a term the tables need not have.
            if (!parameters_.contains(key)) Insert(key, ParamError);
            continue;
        }
        const std::string id = Id(key);
        // The prefix is loaded inside the name's callback because Insert would wipe a prefix set
        // earlier, and at(key) needs the record to exist. An empty stored name selects the default
        // name.
        slots_->Load<std::string>(id, std::string()).Then([this, key, id](const std::string& name) {
            Insert(key, name);
            slots_->Load<std::string>(id + PrefixKeySuffix, std::string()).Then([this, key](const std::string& prefix) {
                LocalizationParameterData& record = parameters_.at(key);
                // Written straight to the record, since SetPrefixKey would save the value back and
                // refresh all texts once per key.
                record.prefixKey = prefix;
                record.RefreshParameter();
            });
        });
    }
    localization_->Refresh();
}

void LocalizationParametersProvider::RefreshParameters() {
    bool changed = false;
    for (auto& [key, record] : parameters_) {
        const std::string before = record.fullParameter;
        // Runs for every record, even after a change has been found; stopping early would leave
        // later names in the previous language.
        record.RefreshParameter();
        changed = changed || record.fullParameter != before;
    }
    // The texts were localized before this event reached us, with the names of the previous
    // language: when a name changed they are localized once more, and the change is raised
    // after that pass (which finds the names as they are).
    if (changed) {
        localization_->Refresh();
        return;
    }
    if (onParametersChanged.HasHandlers()) onParametersChanged.Invoke();
}

const LocalizationParameterData* LocalizationParametersProvider::Find(LocalizationParameterKeys key) const {
    auto it = parameters_.find(key);
    return it == parameters_.end() ? nullptr : &it->second;
}

const std::string& LocalizationParametersProvider::FullName(LocalizationParameterKeys key) const {
    // Static, so that the returned reference stays valid after the call.
    static const std::string none;
    const LocalizationParameterData* record = Find(key);
    return record ? record->fullParameter : none;
}

LocalizationParameterData& LocalizationParametersProvider::Require(LocalizationParameterKeys key) {
    auto it = parameters_.find(key);
    if (it == parameters_.end()) throw std::out_of_range(Id(key) + " key not registered");
    return it->second;
}

// The cast only shares the lookup; the other overload does not modify the map.
const LocalizationParameterData& LocalizationParametersProvider::Require(LocalizationParameterKeys key) const {
    return const_cast<LocalizationParametersProvider*>(this)->Require(key);
}

std::string LocalizationParametersProvider::Item(LocalizationParameterKeys key) const {
    return Require(key).fullParameter;
}

// An unregistered key throws before anything is saved. The name is set before RemovePrefix because
// that call already refreshes the texts.
void LocalizationParametersProvider::SetItem(LocalizationParameterKeys key, const std::string& name) {
    Require(key).SetParameter(name);
    RemovePrefix(key);
    slots_->Save<std::string>(Id(key), name);
    localization_->Refresh();
}

void LocalizationParametersProvider::SetParameterByString(LocalizationParameterKeys key, const std::string& newValue) {
    LocalizationParameterData& record = Require(key);
    record.SetParameter(newValue);
    RemovePrefix(key);
    slots_->Save<std::string>(Id(key), record.parameter);
    localization_->Refresh();
}

// Saves the localized text and not renameKey, so the name stays in the language it was chosen in
// unless it equals the default name. The current prefix is kept.
void LocalizationParametersProvider::SetParameterByKey(LocalizationParameterKeys key, const std::string& renameKey) {
    LocalizationParameterData& record = Require(key);
    record.SetParameterByKey(renameKey);
    slots_->Save<std::string>(Id(key), record.parameter);
    localization_->Refresh();
}

// Stores the key and not its text, so the prefix is looked up again in each language.
void LocalizationParametersProvider::SetPrefixKey(LocalizationParameterKeys key, const std::string& prefixKey) {
    Require(key).SetPrefix(prefixKey);
    slots_->Save<std::string>(Id(key) + PrefixKeySuffix, prefixKey);
    localization_->Refresh();
}

}  // namespace Brem::Services
