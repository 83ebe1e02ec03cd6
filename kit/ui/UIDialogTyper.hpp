#pragma once
#include <cstdint>
#include <string>

#include "character/input/Input.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"

namespace Stridekit::Extras {

/// Types the text of the label on its object character by character (`revealSpeed` characters
/// per second of scaled time, `fastForwardRevealSpeed` once the player pressed jump or action),
/// and once the text is complete takes the next such press as the player's wish to close it.
/// Characters are counted as the label counts them (UTF-16 units of the text without its
/// markup), and revealing keeps the text's line breaks where they will be.
///
/// The press that shows the typer (a trigger opened on a key, say) neither speeds it up nor
/// closes it: only presses in later frames count.
class UIDialogTyper : public Engine::Component {
public:
    float revealSpeed = 8;
    float fastForwardRevealSpeed = 24;
    /// The player's input; the first character's when not set.
    Engine::Handle<Input> input;
    Engine::Handle<Engine::TextLabel> text;
    /// The whole text to type: the label's text when the typer initialises.
    std::string dialogString;
    /// How many characters are revealed (fractional). Not reset between shows, so a typer shown
    /// again after a complete reveal shows its whole text at once.
    float currentCharacterPosition = 0;
    bool initialised = false;
    bool isFastForward = false;
    bool readyToHide = false;

    virtual void Init();
    /// True when jump or action went down this frame (not in the frame it was shown); it then
    /// also switches to the faster speed.
    virtual bool FastForwardKeypressed();
    bool ReadyToHide() const { return readyToHide; }
    /// Initialises on first use and starts typing.
    void Show();
    /// Whether the whole text shows.
    bool Complete();

    static void Describe(Engine::TypeBuilder<UIDialogTyper>& t) {
        t.Field("revealSpeed", &UIDialogTyper::revealSpeed)
            .Field("fastForwardRevealSpeed", &UIDialogTyper::fastForwardRevealSpeed)
            .Field("input", &UIDialogTyper::input)
            .Field("text", &UIDialogTyper::text);
    }

protected:
    /// Closing by key, every frame.
    void Update() override;

private:
    Engine::Routine Type();
    int Length();
    void Reveal(int characters);

    Engine::RoutineId typing_ = 0;
    int64_t shownFrame_ = -1;
};

}  // namespace Stridekit::Extras
