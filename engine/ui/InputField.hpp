#pragma once
#include <string>

#include "engine/Math.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UIEvent.hpp"

namespace Engine {

template <class T> class TypeBuilder;
class TextLabel;
class CanvasPainter;
struct CanvasItem;

/// A one-line text the player types. A click (or a submit while it is selected) starts editing:
/// typed characters are added at the end (at most `characterLimit` UTF-16 units when the limit
/// is above 0; control characters are left out), Backspace takes the last character away (and
/// repeats while held), and a caret blinks after the text. Return or Enter ends the edit;
/// Escape ends it with the text as it was when the edit began; losing the selection ends it
/// too. Every end of an edit runs onEndEdit with the text. While editing, moves do not
/// navigate away.
///
/// The text shows in `textComponent`; `placeholder` (a label) shows instead while the text is
/// empty and no edit is going on.
class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    std::string text;
    int characterLimit = 0;
    Handle<TextLabel> textComponent;
    Handle<TextLabel> placeholder;
    Color caretColor = Color::White();
    /// Caret blinks a second.
    float caretBlinkRate = 1.7f;
    UIEvent<std::string> onValueChanged;
    UIEvent<std::string> onEndEdit;

    const std::string& Text() const { return text; }
    /// Sets the text (cut to the character limit); onValueChanged runs when it changed.
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);

    bool IsFocused() const { return Focused() == this; }
    /// Starts an edit (selecting the field).
    void ActivateInputField();
    /// Ends an edit (running onEndEdit), or does nothing when there is none.
    void DeactivateInputField();
    /// The field being edited; nullptr when none is.
    static InputField* Focused();

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;
    void OnMove(AxisEventData& e) override;

    /// Draws the caret after the text (called by the canvas for the text component's element).
    void PaintCaret(CanvasPainter& painter, const CanvasItem& item);

    static void Describe(TypeBuilder<InputField>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Set(const std::string& value, bool notify);
    std::string Limited(const std::string& value) const;
    void Append(const std::string& typed);
    void Backspace();
    void ShowText();
    void EndEdit(bool restore);

    std::string original_;
    int64_t activatedFrame_ = -1;
    float editTime_ = 0;
    float backspaceHeld_ = 0;
    float backspaceRepeat_ = 0;
};

}  // namespace Engine
