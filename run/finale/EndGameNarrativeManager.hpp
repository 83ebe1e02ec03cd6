#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "services/container/MulticastEvent.hpp"
#include "services/util/TextWriter.hpp"

namespace Engine {
class TextLabel;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

namespace Services {
class ISlotOptionsService;
struct SlotOptionsData;
}  // namespace Services

/// The typed narration of the final journey: one text at a time on its own canvas, at the slot's
/// text speed.
class EndGameNarrativeManager : public Engine::Component {
public:
    /// Characters a second of a text's first frame of typing.
    static constexpr float FirstFrameSpeed = 15;

    Engine::Handle<Engine::TextLabel> TMComponent;
    /// Base characters a second, times the slot's text-speed factor.
    float textSpeed = 1;
    /// Seconds between showing the box and typing into it.
    float startDelay = 1;
    float fadeTime = 0.3f;
    std::vector<CharWroteRule> charWroteRules;

    static EndGameNarrativeManager* Instance();
    /// Shows the box empty and opaque and types `text` after `startDelay` (scaled time); a text
    /// still typing is dropped. Nothing without a manager in the scene.
    static void Narrate(const std::string& text);
    /// Fades the box out over `fadeTime`.
    static void Vanish();

    const TextWriter* Writer() const { return writer_.get(); }

    static void Describe(Engine::TypeBuilder<EndGameNarrativeManager>& t);
    ~EndGameNarrativeManager() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void DoNarrate(const std::string& text);
    void DoVanish();
    Engine::Routine Typing(std::string text);
    void Unlisten();

    std::shared_ptr<Services::ISlotOptionsService> slotOptions_;
    EventToken slotToken_ = 0;
    Engine::Handle<Engine::CanvasGroup> group_;
    std::unique_ptr<TextWriter> writer_;
    Engine::RoutineId typing_ = 0;
    Engine::Tween fade_;
};

}  // namespace Brem
