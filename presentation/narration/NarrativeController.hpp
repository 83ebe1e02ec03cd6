#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/SceneEvent.hpp"
#include "engine/tween/Tween.hpp"
#include "services/container/MulticastEvent.hpp"
#include "services/events/EventRecords.hpp"
#include "services/util/TextWriter.hpp"

namespace Engine {
class TextLabel;
class TweenAnimation;
class UIImage;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

namespace Services {
class FTUXComponent;
class IEventService;
class IInputService;
class ISlotOptionsService;
struct SlotOptionsData;
}  // namespace Services
class FooterController;

/// The narration box at the bottom of the gameplay screen. Anything asks for a narration by
/// raising E_Narrate; the box slides in, shows the header line, types the text, waits, and then
/// either vanishes by itself or shows its footer (a prompt or options) and waits for
/// E_VanishNarration. While it shows, the pause is locked and, as the request asks, the
/// room-name label is hidden and the letterbox drawn; the three are put back when it vanishes.
///
/// A new request while one shows replaces it: the typing of the earlier one stops and the box
/// starts over with the new text; what the box puts back when it vanishes is what the request
/// current then asked for.
class NarrativeController : public Engine::Component {
public:
    // --- events ---
    /// The vanish fade ended (after the gameplay elements were put back).
    Engine::SceneEvent OnEndVanishing;
    Engine::SceneEvent OnStartVanishing;
    /// The show fade ended.
    Engine::SceneEvent OnEndDisplaying;
    /// The end step of a narration was reached.
    Engine::SceneEvent OnEndNarrating;

    // --- settings (scene data) ---
    /// Any key shows the whole text at once.
    bool skippableNarration = false;
    /// Seconds the typed text stays before the end step (the current request's).
    float stayTime = 0;
    /// Characters per second before the slot's text-speed factor.
    float textSpeed = 30;
    /// Handed to the typewriter, which keeps it without using it.
    float inputSpeedFactor = 2;
    Engine::Handle<Engine::TextLabel> header;
    Engine::Handle<Engine::TextLabel> narrativeText;
    Engine::Handle<FooterController> footer;
    Engine::Handle<Engine::UIImage> background;
    std::vector<CharWroteRule> charWroteRules;
    /// Seconds before the typing starts, and after it ends (but for EndOnInput).
    float startDelay = 0.5f;
    float endDelay = 1;
    /// Slides the box in (forwards) and out (backwards); the one on the box's object unless set.
    Engine::Handle<Engine::TweenAnimation> moveAnimation;
    /// The first-time-user step sent when the box vanishes; the one on the box's object unless
    /// set, and none when there is none.
    Engine::Handle<Services::FTUXComponent> FTUX;

    /// Typing speed when a request's speed is none (0 or less), in characters per second.
    static constexpr float DefaultTypingSpeed = 15;

    static void Describe(Engine::TypeBuilder<NarrativeController>& t);
    ~NarrativeController() override;

    // --- operations ---
    void Narrate(const std::shared_ptr<Services::E_Narrate>& request);
    void VanishNarration();
    /// Stops the narration (the typing too) at once and puts the panel back where it hides; the
    /// background, the footer, the pause lock, the room label and the letterbox stay as they are.
    void StopNarration();
    void ShowInteraction();
    /// The typing speed follows the slot's text-speed factor.
    void Refresh(const Services::SlotOptionsData& data);
    /// Shows (slides in, background fades in) or hides (slides out, fades out, then puts the
    /// gameplay elements back).
    void SetVisible(bool visible);
    /// The run director's pause lock (nothing without a director).
    static void DisablePause(bool disabled);

    // --- state ---
    const std::shared_ptr<Services::E_Narrate>& CurrentNarrationParameters() const { return current_; }
    const std::vector<Services::NarrationInteractionData>& Interactions() const { return interactions_; }
    float BackgroundAlpha() const { return backgroundAlpha_; }
    TextWriter* Writer() const { return textWriter_.get(); }
    /// A narration routine runs (from the request until its end step).
    bool Narrating() const { return narrating_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine NarrationRoutine(std::shared_ptr<Services::E_Narrate> request);
    std::string TextOf(const Services::E_Narrate& request) const;
    void RestoreGameplayElements();
    double MoveDuration() const;

    std::unique_ptr<TextWriter> textWriter_;
    std::shared_ptr<Services::IEventService> events_;
    std::shared_ptr<Services::ISlotOptionsService> slotOptions_;
    std::shared_ptr<Services::IInputService> input_;
    EventToken slotToken_ = 0;
    std::shared_ptr<Services::E_Narrate> current_;
    std::vector<Services::NarrationInteractionData> interactions_;
    float backgroundAlpha_ = 1;
    Engine::RoutineId routine_ = 0;
    bool narrating_ = false;
    Engine::Tween fade_;
};

}  // namespace Brem
