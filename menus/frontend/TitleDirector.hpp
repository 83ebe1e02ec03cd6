#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/EnumNames.hpp"
#include "engine/Object.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/tween/Tween.hpp"
#include "menus/frontend/PressStartTittleAction.hpp"
#include "services/util/StateMachine.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Engine {
class AudioSource;
class Button;
class CanvasGroup;
class SceneObject;
class TweenAnimation;
class UIImage;
}  // namespace Engine

namespace Brem::Services {
class IInputService;
class IOptionsService;
}  // namespace Brem::Services

namespace Brem {

class PopupPanel;
class SaveSlotController;

PIXELRUN_ENUM(TitleStates, int, None = 0, WaitForPlayerStart = 1, SelectSaveFile = 2, LoadingSaveFile = 3, QuitWarning = 4, Quit = 5)

/// The title screen: the logo with its press-start prompt, then the save slots; a chosen slot
/// closes the screen and starts the game. Cancel on the prompt asks whether to quit.
class TitleDirector : public Engine::Component {
public:
    Engine::Handle<Engine::UIImage> fader;
    Engine::Handle<Engine::Button> optionsButton;
    Engine::Handle<Engine::Button> PressStartButton;
    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    Engine::Handle<Engine::SceneObject> pressStart;
    Engine::Handle<Engine::TweenAnimation> logoTween;
    Engine::Handle<Engine::TweenAnimation> savePanelTween;
    Engine::AudioClipRef startPressedSound;
    std::vector<Engine::Handle<SaveSlotController>> saveSlots;
    Engine::Handle<PopupPanel> popupExit;
    std::string description;
    std::string acceptLabel;
    std::string cancelLabel;

    static void Describe(Engine::TypeBuilder<TitleDirector>& t);

    /// The title now showing, or nullptr.
    static TitleDirector* Instance();

    /// A slot button made its slot current: only on the slot panel, the game starts.
    void OnSaveSlotSelected();
    void ToSelectSaveFile();
    TitleStates State() const { return titleStateMachine_.CurrentState(); }
    PressStartTittleAction& PressStartAction() { return pressStartTittleAction_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetCanvasGroupActive(bool active);
    void SetPopupDisplayData();
    void SetHighlightToNormalIfMobile();
    void OpenOptions();
    /// Whether the title's own input waits: the options menu is open or closed this frame.
    bool OptionsHoldInput();
    bool PastStartGuard() const;
    void ShowSlots();

    void EnterWaitForPlayerStart();
    void UpdateWaitForPlayerStart();
    void EnterSelectSaveFile();
    void UpdateSelectSaveFile();
    void EnterLoadingSaveFile();
    void UpdateQuit();

    std::shared_ptr<Services::IOptionsService> optionsService_;
    std::shared_ptr<Services::IInputService> input_;
    PressStartTittleAction pressStartTittleAction_;
    StateMachine<TitleStates> titleStateMachine_;
    Engine::AudioSource* audioSource_ = nullptr;
    Engine::Sequence sequence_;
    bool hasSequence_ = false;
    int64_t optionsClosedFrame_ = -1;
};

}  // namespace Brem
