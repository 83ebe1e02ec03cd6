#include "menus/options/OptionsController.hpp"

#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "menus/options/OptionUtils.hpp"

namespace Brem {

void OptionsController::Describe(Engine::TypeBuilder<OptionsController>& t) {
    t.Field("audioMixer", &OptionsController::audioMixer)
        .Field("masterLevelData", &OptionsController::masterLevelData)
        .Field("fxLevelData", &OptionsController::fxLevelData)
        .Field("musicLevelData", &OptionsController::musicLevelData);
}

void OptionsController::Show() {
    displayed_ = true;
    Owner().SetActive(true);
}

void OptionsController::Hide() {
    displayed_ = false;
    Owner().SetActive(false);
}

void OptionsController::SetLanguage(const std::string& code, bool notify) {
    const bool changed = code != language_;
    language_ = code;
    if (notify && changed) OptionUtils::SetLanguage(code);
}

void OptionsController::RefreshUnlockables(bool setDefault) {
    if (setDefault) OptionUtils::SetPalette(PaletteTypes::Default);
}

}  // namespace Brem
