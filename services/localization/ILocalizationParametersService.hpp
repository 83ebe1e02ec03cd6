#pragma once
#include <array>
#include <functional>
#include <string>

#include "services/container/MulticastEvent.hpp"
#include "services/util/EnumUtils.hpp"

namespace Brem::Services {

/// The characters whose names texts show. The name (lower case for the three characters) is
/// also the per-slot storage id and completes the default-name term.
PIXELRUN_ENUM(LocalizationParameterKeys, int, Undefined = 0, hero = 1, princess = 2, villain = 3)

/// The per-slot character names put into texts as HERO_NAME, PRINCESS_NAME and VILLAIN_NAME.
class ILocalizationParametersService {
public:
    virtual ~ILocalizationParametersService() = default;

    /// The key's name as texts show it; std::out_of_range "<key> key not registered" for a key
    /// without a record.
    virtual std::string Item(LocalizationParameterKeys key) const = 0;
    /// Sets the name, removes the prefix, stores both and localizes the texts again.
    virtual void SetItem(LocalizationParameterKeys key, const std::string& name) = 0;
    /// Sets the name to the text of the key's prefix term for `renameKey`; the prefix stays.
    virtual void SetParameterByKey(LocalizationParameterKeys parameter, const std::string& renameKey) = 0;
    virtual void SetParameterByString(LocalizationParameterKeys parameter, const std::string& newValue) = 0;
    virtual void SetPrefixKey(LocalizationParameterKeys parameter, const std::string& prefixKey) = 0;
    virtual void RemovePrefix(LocalizationParameterKeys parameter) = 0;

    /// Raised after the names were rebuilt.
    virtual EventToken AddOnParametersChanged(std::function<void()> listener) = 0;
    virtual bool RemoveOnParametersChanged(EventToken token) = 0;
};

}  // namespace Brem::Services

namespace Brem {}  // namespace Brem
