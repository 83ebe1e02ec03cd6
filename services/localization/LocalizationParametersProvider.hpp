#pragma once
#include <map>
#include <memory>
#include <string>

#include "services/database/ISaveSlotService.hpp"
#include "services/localization/ILocalizationParametersService.hpp"
#include "services/localization/ILocalizationService.hpp"
#include "services/localization/LocalizationParameterData.hpp"

namespace Brem::Services {

/// The character names of the current save slot. Each name is stored in the slot under the
/// key's name, its prefix under the key's name + "_prefixKey". The names are loaded again on
/// every slot change and rebuilt on every localization of the texts.
class LocalizationParametersProvider : public ILocalizationParametersService {
public:
    static constexpr const char* PrefixKeySuffix = "_prefixKey";
    static constexpr const char* ParamError = "PARAM ERROR";

    /// Over the save-slot and localization services of the container.
    LocalizationParametersProvider();
    LocalizationParametersProvider(std::shared_ptr<ISaveSlotService> slots,
                                   std::shared_ptr<ILocalizationService> localization);
    ~LocalizationParametersProvider() override;
    LocalizationParametersProvider(const LocalizationParametersProvider&) = delete;
    LocalizationParametersProvider& operator=(const LocalizationParametersProvider&) = delete;

    std::string Item(LocalizationParameterKeys key) const override;
    void SetItem(LocalizationParameterKeys key, const std::string& name) override;
    void SetParameterByKey(LocalizationParameterKeys parameter, const std::string& renameKey) override;
    void SetParameterByString(LocalizationParameterKeys parameter, const std::string& newValue) override;
    void SetPrefixKey(LocalizationParameterKeys parameter, const std::string& prefixKey) override;
    void RemovePrefix(LocalizationParameterKeys parameter) override { SetPrefixKey(parameter, ""); }

    EventToken AddOnParametersChanged(std::function<void()> listener) override {
        return onParametersChanged.Add(std::move(listener));
    }
    bool RemoveOnParametersChanged(EventToken token) override { return onParametersChanged.Remove(token); }

    /// Loads the current slot's names and localizes the texts again.
    void Reload();
    /// Rebuilds every full name in the current language and raises onParametersChanged; when a
    /// name changed, the texts are localized again first.
    void RefreshParameters();

    /// The full name as a reference, for a parameter source that asks every frame; "" for a
    /// key without a record.
    const std::string& FullName(LocalizationParameterKeys key) const;
    const LocalizationParameterData* Find(LocalizationParameterKeys key) const;

private:
    LocalizationParameterData& Require(LocalizationParameterKeys key);
    const LocalizationParameterData& Require(LocalizationParameterKeys key) const;
    void Insert(LocalizationParameterKeys key, const std::string& name);
    static std::string Id(LocalizationParameterKeys key) { return EnumUtils<LocalizationParameterKeys>::ToString(key); }

    std::shared_ptr<ISaveSlotService> slots_;
    std::shared_ptr<ILocalizationService> localization_;
    std::map<LocalizationParameterKeys, LocalizationParameterData> parameters_;
    MulticastEvent<> onParametersChanged;
    EventToken slotToken_ = 0;
    EventToken localizeToken_ = 0;
};

}  // namespace Brem::Services
