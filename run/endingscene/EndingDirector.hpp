#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"
#include "run/endings/EndingBehaviour.hpp"
#include "services/container/MulticastEvent.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/util/Chronometer.hpp"
#include "services/util/TextWriter.hpp"

namespace Engine {
class ColorGrading;
class ScreenTransition;
}  // namespace Engine

namespace Brem {

namespace Services {
class IEventService;
class IInputService;
class IUIInputService;
}  // namespace Services

/// The ending scene's director: shows the ending that the ending service's configuration names
/// (its object, title, number out of the total and typed narration), waits for the player and
/// leaves through the scene service, towards the between-runs screen, the gallery or the next
/// run.
///
/// The scene holds every ending's object under `endingsCollection`, child v - 1 for ending
/// value v; the one shown is taken out of the collection and followed by the camera. The
/// display opens the screen with the time scale at 0, then plays at the configuration's time
/// scale (the slot's text speed): the ending's animation delay, the narration typed at 15
/// characters a second (slower after punctuation), the end of the ending's animation (at most
/// 30 scaled seconds after the display began), the number fading in and the title dropping into
/// place, then the continue prompt until a key is pressed. An ending that was unlocked before
/// may be left with a key once `skippingDelay` seconds of real time have passed.
///
/// The scene is left once: an early leave stops the display, and a key press afterwards asks
/// for nothing more.
class EndingDirector : public Engine::Component {
public:
    /// Characters a second of the narration.
    static constexpr float NarrationSpeed = 15;
    /// How long an ending's animation may run before the display goes on without it (scaled).
    static constexpr float AnimationCap = 30;

    EndingTypes debugEnding = EndingTypes::None;
    /// Parent of the ending objects; child v - 1 is the object of ending value v.
    Engine::Handle<Engine::SceneObject> endingsCollection;
    /// The narration, the number ("{0}/{1}") and the title.
    Engine::Handle<Engine::TextLabel> endHaikuText;
    Engine::Handle<Engine::TextLabel> endIndexText;
    Engine::Handle<Engine::TextLabel> gameOverText;
    /// The press-any-key prompt.
    Engine::Handle<Engine::SceneObject> pressAnyKey;
    /// The on-screen continue button (its parent is its container).
    Engine::Handle<Engine::SceneObject> mobileContinueButton;
    /// The panel that holds the title; it drops from where the scene puts it to its local origin.
    Engine::Handle<Engine::SceneObject> gameOverTextPanel;
    /// Localization term of the number text: {0} the ending's number, {1} the total.
    std::string endingNumber = "endingscene/number";
    /// Real seconds before an ending unlocked before may be left early.
    float skippingDelay = 2;
    /// The scene's music and its loop point, for the music director.
    std::shared_ptr<Engine::AudioClip> endingMusic;
    float loopAt = 0;
    /// Columns of the ending objects' layout in the scene.
    int itemsPerRow = 5;
    /// Testing mode: shows `debugEnding` at time scale 1, awaits no key and grants no achievement.
    bool debugMode = false;

    /// The director of the loaded ending scene; nullptr when none.
    static EndingDirector* instance() { return instance_; }
    /// The ending of the configuration being shown (None when none is).
    static EndingTypes currentLoadedEnding();
    /// The configuration being shown, taken from the ending service when the director woke.
    static const std::shared_ptr<Services::EndingCinematicConfiguration>& CinematicConfiguration() {
        return cinematicConfiguration_;
    }

    /// Hides the number text at once.
    void Initialize();
    EndingBehaviour* CurrentEndingBehaviour() const { return currentEndingBehaviour_.Get(); }
    EndingTypes EndingType() const { return endingType_; }
    /// The continue prompt is shown.
    bool ContinueState() const { return continueState_; }
    /// The scene is being left.
    bool Leaving() const { return leaving_; }
    /// The narration's typewriter (made when the director wakes).
    const TextWriter* Writer() const { return textWriter_ ? &*textWriter_ : nullptr; }

    /// The total shown beside an ending's number: every ending value but None.
    static int TotalEndings();

    static void Describe(Engine::TypeBuilder<EndingDirector>& t);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void TakeEndingObject(EndingTypes ending);
    void DisplayEnding(EndingBehaviour& behaviour);
    Engine::Routine DisplayRoutine(Engine::Handle<EndingBehaviour> behaviour);
    std::string NumberText(const EndingData& data) const;
    void ShowContinue(bool state);
    bool TouchContinue() const;
    bool ContinueButtonShown() const;
    bool MayLeaveEarly() const;
    void Leave();
    /// Every ending before the thank-you one is unlocked and it is not: leaving the ending
    /// scene shows it next.
    static bool ThankYouIsDue();
    static void ShowThankYou();

    static EndingDirector* instance_;
    static std::shared_ptr<Services::EndingCinematicConfiguration> cinematicConfiguration_;

    Engine::Handle<EndingBehaviour> currentEndingBehaviour_;
    Engine::Handle<Engine::ColorGrading> colorEffect_;
    Engine::Handle<Engine::ScreenTransition> cameraTransitions_;
    std::optional<TextWriter> textWriter_;
    Chronometer chronometer_{true, false};
    EndingTypes endingType_ = EndingTypes::None;
    std::shared_ptr<Services::IEventService> events_;
    std::shared_ptr<Services::IInputService> input_;
    std::shared_ptr<Services::IUIInputService> uiInput_;
    Services::SkinDataInfo previousHeroSkin_;
    bool continueState_ = false;
    bool leaving_ = false;
    Engine::RoutineId display_ = 0;
    EventToken uiInputChanged_ = 0;
};

}  // namespace Brem
