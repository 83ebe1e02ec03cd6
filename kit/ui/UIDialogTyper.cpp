/*
 * Reveals a label's text by raising its character limit from a fractional counter that a routine
 * advances each frame. Show starts the routine, and Update turns a key press after the last
 * character into readyToHide, which the dialog polls. Both read keys through
 * FastForwardKeypressed.
 */
#include "kit/ui/UIDialogTyper.hpp"

#include <cmath>

#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "engine/Console.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/text/TextLabel.hpp"

namespace Stridekit::Extras {

void UIDialogTyper::Init() {
    if (!input) {
        if (Character* character = GetWorld().FindObjectOfType<Character>()) input = character->GetInput();
        if (!input) input = GetWorld().FindObjectOfType<Input>();
        if (!input) Engine::Console::Warning("UIDialogType could not find input");
    }
    if (!text) text = GetComponent<Engine::TextLabel>();
    if (Engine::TextLabel* label = text.Get()) {
        // Captured here because Type writes this string back into the label at each show.
        dialogString = label->text;
        label->maxVisibleCharacters = 0;
    } else {
        Engine::Console::Warning("UIDialogTyper found no text label on its object");
    }
    initialised = true;
}

void UIDialogTyper::Show() {
    if (!initialised) Init();
    if (typing_ != 0) StopRoutine(typing_);
    // Set before typing starts, since Type checks the keys too and must ignore the press that
    // opened the dialog.
    shownFrame_ = Engine::Time::FrameCount();
    typing_ = StartRoutine(Type());
}

bool UIDialogTyper::FastForwardKeypressed() {
    Input* source = input.Get();
    if (!source || Engine::Time::FrameCount() == shownFrame_) return false;
    if (source->JumpButton() == ButtonState::DOWN || source->ActionButton() == ButtonState::DOWN) {
        isFastForward = true;
        return true;
    }
    return false;
}

int UIDialogTyper::Length() {
    Engine::TextLabel* label = text.Get();
    return label ? label->VisibleCharacterCount() : 0;
}

void UIDialogTyper::Reveal(int characters) {
    if (Engine::TextLabel* label = text.Get()) label->maxVisibleCharacters = characters;
}

// An empty string counts as complete whatever the counter says, so the first later press can close
// it.
bool UIDialogTyper::Complete() {
    return dialogString.empty() || static_cast<int>(std::floor(currentCharacterPosition)) >= Length();
}

void UIDialogTyper::Update() {
    if (initialised && Complete() && FastForwardKeypressed()) readyToHide = true;
}

Engine::Routine UIDialogTyper::Type() {
    readyToHide = false;
    if (Engine::TextLabel* label = text.Get()) label->SetText(dialogString);
    Reveal(0);
    while (true) {
        const int whole = static_cast<int>(std::floor(currentCharacterPosition));
        // The comparison is strict: for 5 characters, 5 is still shown as a limit, and only at 6
        // is the limit lifted and the loop left. Complete is already true at 5.
        if (Length() < whole) {
            Reveal(Engine::TextLabel::NoLimit);
            break;
        }
        FastForwardKeypressed();
        Reveal(whole);
        // At speed 8 and a frame of 0.05 seconds this adds 0.4, so a new character appears every
        // two or three frames.
        currentCharacterPosition += Engine::Time::DeltaTime() * (isFastForward ? fastForwardRevealSpeed : revealSpeed);
        co_await Engine::NextFrame{};
    }
    typing_ = 0;
}

}  // namespace Stridekit::Extras
