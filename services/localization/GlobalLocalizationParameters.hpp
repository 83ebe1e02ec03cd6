#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.hpp"
#include "engine/localization/GlobalParameterSource.hpp"
#include "services/localization/ILocalizationParametersService.hpp"
#include "services/localization/ILocalizationService.hpp"
#include "services/localization/LocalizationParameters.hpp"

namespace Engine {
class Localization;
}

namespace Brem::Services {

class LocalizationParametersProvider;
class LocalizationLexProvider;

/// Answers the "{[NAME]}" tokens of the game's texts while it is enabled: the character names,
/// the typical food, the last killed developer and the rotating excuse. Any other name is
/// logged as an Error and shows the name of the Undefined key ("PARAM ERROR").
class GlobalLocalizationParameters : public Engine::Component, public Engine::GlobalParameterSource {
public:
    static constexpr const char* TypicalFoodKey = "parameters/itemnames/typicalfood";

    ~GlobalLocalizationParameters() override;

    bool GetParameterValue(std::string_view name, std::string& value) override;
    std::string GetParameterValue(std::string_view name);

    bool Initialized() const { return initialized_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Init();
    void Unregister();

    std::map<std::string, LocalizationParameterKeys, std::less<>> paramToKey_;
    std::map<std::string, std::unique_ptr<ILocalizationParameter>, std::less<>> parameters_;
    std::shared_ptr<ILocalizationService> localizationService_;
    std::shared_ptr<ILocalizationParametersService> parametersService_;
    // The concrete services, when they are ours, answer into the caller's text without copies.
    LocalizationLexProvider* lex_ = nullptr;
    LocalizationParametersProvider* names_ = nullptr;
    Engine::Localization* library_ = nullptr;
    bool initialized_ = false;
};

/// Registers the localization components with the type registry (once).
void RegisterLocalizationServiceTypes();

}  // namespace Brem::Services
