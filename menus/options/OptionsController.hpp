#pragma once
#include <memory>
#include <string>

#include "engine/Component.hpp"
#include "engine/audio/AudioMixerData.hpp"
#include "menus/options/OptionData.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem {

/// The options menu's component on its object template ("Architecture/Options/Options"): the
/// mixer the volumes act on, the level data of the three volume groups, and the menu's
/// visibility. The options service builds the menu on the global canvas and registers this.
class OptionsController : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<OptionsController>& t);

    std::shared_ptr<Engine::AudioMixerData> audioMixer;
    std::shared_ptr<OptionNumberLevelsData> masterLevelData;
    std::shared_ptr<OptionNumberLevelsData> fxLevelData;
    std::shared_ptr<OptionNumberLevelsData> musicLevelData;

    bool IsDisplayed() const { return displayed_; }
    /// Shows the menu (its object becomes active).
    void Show();
    void Hide();
    /// The language row shows the code; `notify` passes the change on as a choice of the row.
    void SetLanguage(const std::string& code, bool notify);
    const std::string& Language() const { return language_; }
    /// Refills the palette list; with `setDefault` the list's first palette, the default one, is
    /// chosen and applied.
    void RefreshUnlockables(bool setDefault);
    void UnlockAllCharacterCustomization() {}

private:
    bool displayed_ = false;
    std::string language_;
};

}  // namespace Brem
