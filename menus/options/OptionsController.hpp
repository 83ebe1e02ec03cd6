#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/audio/AudioMixerData.hpp"
#include "engine/tween/Tween.hpp"
#include "menus/options/OptionData.hpp"
#include "services/container/MulticastEvent.hpp"

namespace Engine {
template <class T> class TypeBuilder;
class Button;
class Localize;
class RectTransform;
class TextLabel;
class UIImage;
}  // namespace Engine

namespace Brem {

namespace Services {
class IOptionsService;
class ISlotOptionsService;
class IMainDatabaseOptionsService;
class ILocalizationParametersService;
class IProgressionService;
class ISceneService;
}  // namespace Services

class OptionTabs;
class OptionSelectable;
class ResolutionOptionSelectable;
class OptionNumberLevels;
class LanguageSelectable;
class OptionUnlockable;
class OptionInputParam;

/// The options menu on its object template ("Architecture/Options/Options"): a panel of tabs of
/// rows for the machine-wide, slot and main-database options, the characters' names, the colour
/// palette and the streamer settings. Every change goes to its owner at once; closing the menu
/// persists every database and then raises E_OnOptionsClosed. The options service builds one
/// copy on the global canvas and keeps it for the whole process. The show and hide animations
/// run on unscaled time, so the menu works while the game is paused.
class OptionsController : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<OptionsController>& t);

    Engine::Handle<OptionTabs> tabs;
    // General rows.
    Engine::Handle<OptionSelectable> fullScreen;
    Engine::Handle<OptionSelectable> vSync;
    Engine::Handle<ResolutionOptionSelectable> resolution;
    Engine::Handle<OptionNumberLevels> masterVolume;
    Engine::Handle<OptionNumberLevels> musicVolume;
    Engine::Handle<OptionNumberLevels> FXVolume;
    Engine::Handle<LanguageSelectable> language;
    // Extra rows.
    Engine::Handle<OptionSelectable> screamersAllowed;
    Engine::Handle<OptionSelectable> textSpeed;
    Engine::Handle<OptionUnlockable> palette;
    Engine::Handle<OptionInputParam> heroName;
    Engine::Handle<OptionInputParam> princessName;
    Engine::Handle<OptionInputParam> villainName;
    /// Kept for the template; the menu does not read it.
    std::vector<std::string> scenesWithoutUnlockables;
    // Control rows.
    Engine::Handle<OptionSelectable> invertXAxis;
    Engine::Handle<OptionSelectable> invertYAxis;
    Engine::Handle<OptionSelectable> keyboardControlType;
    Engine::Handle<OptionSelectable> joystickControlType;
    // Streamer rows.
    Engine::Handle<OptionSelectable> twitchEnabled;
    Engine::Handle<OptionSelectable> subscribersOnly;
    Engine::Handle<OptionSelectable> heroRepeat;
    Engine::Handle<OptionSelectable> raffleMode;
    Engine::Handle<OptionSelectable> randomSkin;
    Engine::Handle<OptionSelectable> switchUI;
    Engine::Handle<OptionInputParam> twitchChannel;
    Engine::Handle<OptionInputParam> chatHero;
    /// The streamer status line (its term is the line's text).
    Engine::Handle<Engine::Localize> _streamerLog;
    Engine::Handle<Engine::Button> applyButton;

    std::shared_ptr<Engine::AudioMixerData> audioMixer;
    std::shared_ptr<OptionNumberLevelsData> masterLevelData;
    std::shared_ptr<OptionNumberLevelsData> fxLevelData;
    std::shared_ptr<OptionNumberLevelsData> musicLevelData;

    Engine::Handle<Engine::UIImage> containerBackground;
    Engine::Handle<Engine::RectTransform> optionsPanel;

    /// Seconds of the show and hide animations, and the background's alpha while shown.
    static constexpr float AnimationTime = 0.3f;
    static constexpr float BackgroundAlpha = 0.8f;

    bool Visible() const { return visible_; }
    /// A different value is stored and shows or hides the menu.
    void SetVisible(bool value);
    bool IsDisplayed() const { return visible_; }
    /// Marks the menu visible and shows it: the panel rises from below and the tab strip takes
    /// the focus when it is in place. E_OnOptionsOpened is raised as it starts.
    void Show();
    /// Marks the menu hidden and hides it: every database is persisted, E_OnOptionsClosed is
    /// raised, then the panel drops away. Nothing happens when the menu is not shown.
    void Hide();
    /// The animation is running.
    bool Animating() const;
    /// Runs `fn` once, the next time the menu closes (after E_OnOptionsClosed).
    void CallOnNextClose(std::function<void()> fn) { onNextClose_.push_back(std::move(fn)); }

    /// Puts the options into the rows and attaches the rows' listeners; once, after the options
    /// are loaded (the options service calls it).
    void Setup();
    bool IsSetUp() const { return setUp_; }

    /// The language row shows the code; `notify` passes it on as the player's choice.
    void SetLanguage(const std::string& code, bool notify);
    /// Refills the palette list; with `setDefault` its first palette is chosen and applied.
    void RefreshUnlockableOptions(bool setDefault);
    void RefreshUnlockables(bool setDefault) { RefreshUnlockableOptions(setDefault); }
    void UnlockAllCharacterCustomization() {}

    /// The part after the last "/" (a pasted channel link), in lower case.
    static std::string SimplifyName(const std::string& name);
    /// The streamer status line's term ("" without a line).
    std::string StreamerLog() const;
    void SetStreamerLog(const std::string& term);
    /// Shows the streamer rows and the status line for a connected or disconnected streamer mode.
    void SwitchStreamerOptions(bool enabled);

protected:
    void OnDestroy() override;

private:
    void ShowRows();
    void AttachListeners();
    void ShowNames();
    void StartShowing();
    void StartHiding();

    std::shared_ptr<Services::IOptionsService> options_;
    std::shared_ptr<Services::ISlotOptionsService> slotOptions_;
    std::shared_ptr<Services::IMainDatabaseOptionsService> mainOptions_;
    std::shared_ptr<Services::ILocalizationParametersService> parameters_;
    std::shared_ptr<Services::IProgressionService> progression_;
    std::shared_ptr<Services::ISceneService> scenes_;
    std::vector<std::function<void()>> unsubscribe_;
    std::vector<std::function<void()>> onNextClose_;
    Engine::Handle<Engine::TextLabel> logText_;
    Engine::Color originalBackgroundColor_{0, 0, 0, 1};
    Engine::Sequence sequence_;
    bool visible_ = false;
    bool setUp_ = false;
};

}  // namespace Brem
