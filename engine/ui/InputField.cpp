/*
 * Runs the editing of a text field, from activation through typed keys to the end of the edit, and
 * paints its caret. One file-wide handle names the field being edited, so starting an edit in one
 * field ends the edit in another. Typing, deleting and restoring go through Set, which applies the
 * limit, refreshes the labels and notifies only on a real change. Update reads the keys only while
 * the field has focus, and EndEdit is the common exit for keys, deselection and disabling.
 */
#include "engine/ui/InputField.hpp"

#include <utf8.h>

#include <cmath>
#include <iterator>

#include "engine/Input.hpp"
#include "engine/Time.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/text/Utf16.hpp"
#include "engine/ui/CanvasPainter.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine {

namespace {

Handle<InputField> g_focused;

constexpr float kRepeatDelay = 0.5f;
constexpr float kRepeatInterval = 0.05f;

}  // namespace

void InputField::Describe(TypeBuilder<InputField>& t) {
    t.Field("text", &InputField::text)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("caretColor", &InputField::caretColor)
        .Field("caretBlinkRate", &InputField::caretBlinkRate)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit);
}

InputField* InputField::Focused() {
    // The handle can still name a field that has been disabled, so that counts as no focus here.
    InputField* f = g_focused.Get();
    return f && f->IsActiveAndEnabled() ? f : nullptr;
}

std::string InputField::Limited(const std::string& value) const {
    std::string storage;
    const std::string_view valid = ValidUtf8(value, storage);
    if (characterLimit <= 0) return std::string(valid);
    std::string out;
    int units = 0;
    for (auto it = valid.begin(); it != valid.end();) {
        auto start = it;
        const char32_t cp = utf8::unchecked::next(it);
        // Units are counted per whole character, so a surrogate pair is never split: with a limit
        // of 2, a letter followed by an emoji gives 1, then 3, and only the letter stays.
        units += Utf16Units(cp);
        if (units > characterLimit) break;
        out.append(start, it);
    }
    return out;
}

void InputField::SetText(const std::string& value) { Set(value, true); }
void InputField::SetTextWithoutNotify(const std::string& value) { Set(value, false); }

void InputField::Set(const std::string& value, bool notify) {
    std::string limited = Limited(value);
    if (limited == text) {
        // The labels are refreshed even for unchanged text, but no event runs.
        ShowText();
        return;
    }
    text = std::move(limited);
    ShowText();
    if (notify) onValueChanged.Invoke(text);
}

void InputField::ShowText() {
    if (TextLabel* label = textComponent.Get()) label->SetText(text);
    if (TextLabel* hint = placeholder.Get()) {
        const bool show = text.empty() && !IsFocused();
        if (hint->Enabled() != show) hint->SetEnabled(show);
    }
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    // Assigned directly, so cutting the stored text to the limit does not run onValueChanged.
    text = Limited(text);
    ShowText();
}

void InputField::OnDisable() {
    if (g_focused.Get() == this) {
        // A field switched off ends its edit; one going with its world just stops.
        if (GetWorld().IsTearingDown()) g_focused.Reset();
        else EndEdit(false);
    }
    Selectable::OnDisable();
}

void InputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    if (IsFocused()) return;
    if (InputField* other = Focused()) other->EndEdit(false);
    // EventSystem refuses a selection made from inside a select or deselect handler, so none is
    // asked for then.
    if (EventSystem* es = EventSystem::Current(); es && es->CurrentSelected() != &Owner() && !es->AlreadySelecting())
        es->SetSelected(&Owner());
    // Set after the selection change, whose deselect event may end another field's edit.
    g_focused = this;
    original_ = text;
    activatedFrame_ = Time::FrameCount();
    editTime_ = 0;
    backspaceHeld_ = 0;
    ShowText();
}

void InputField::DeactivateInputField() { EndEdit(false); }

void InputField::EndEdit(bool restore) {
    // Compares the handle itself, not IsFocused, which is already false for a disabled field whose
    // edit must still end.
    if (g_focused.Get() != this) return;
    // Focus goes first, so ShowText can bring the placeholder back and a nested EndEdit from a
    // handler does nothing.
    g_focused.Reset();
    if (restore) Set(original_, true);
    ShowText();
    onEndEdit.Invoke(text);
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
    // While editing, Return ends the edit (read with the typed keys).
    if (!IsFocused()) ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e) {
    Selectable::OnDeselect(e);
    EndEdit(false);
}

void InputField::OnMove(AxisEventData& e) {
    if (IsFocused()) {
        e.Use();
        return;
    }
    Selectable::OnMove(e);
}

void InputField::Append(const std::string& typed) {
    std::string storage;
    const std::string_view valid = ValidUtf8(typed, storage);
    std::string next = text;
    for (auto it = valid.begin(); it != valid.end();) {
        auto start = it;
        const char32_t cp = utf8::unchecked::next(it);
        // Control characters are skipped and the rest is still read, while reaching the limit
        // drops everything after it.
        if (cp < 0x20 || cp == 0x7F) continue;  // control characters and line breaks
        if (characterLimit > 0 && Utf16Length(next) + Utf16Units(cp) > characterLimit) break;
        next.append(start, it);
    }
    Set(next, true);
}

void InputField::Backspace() {
    if (text.empty()) return;
    // Back to the start of the last character.
    size_t end = text.size();
    // Continuation bytes have the form 10xxxxxx. For an é stored as C3 A9, start steps from A9
    // back to C3 and both bytes go.
    size_t start = end - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    Set(text.substr(0, start), true);
}

void InputField::Update() {
    Selectable::Update();
    if (!IsFocused()) return;
    const float dt = Time::UnscaledDeltaTime();
    editTime_ += dt;
    if (!Input::InputString().empty()) Append(Input::InputString());
    if (Input::GetKeyDown(KeyCode::Backspace)) {
        Backspace();
        backspaceHeld_ = 0;
        backspaceRepeat_ = 0;
    } else if (Input::GetKey(KeyCode::Backspace)) {
        backspaceHeld_ += dt;
        if (backspaceHeld_ >= kRepeatDelay) {
            backspaceRepeat_ += dt;
            // A long frame catches up: 0.12 seconds gathered removes two characters and carries
            // 0.02 over.
            while (backspaceRepeat_ >= kRepeatInterval) {
                backspaceRepeat_ -= kRepeatInterval;
                Backspace();
            }
        }
    }
    // The press that started the edit does not end it.
    if (Time::FrameCount() == activatedFrame_) return;
    // Escape is tested first, so it wins when Return goes down in the same frame.
    if (Input::GetKeyDown(KeyCode::Escape)) EndEdit(true);
    else if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) EndEdit(false);
}

void InputField::PaintCaret(CanvasPainter& painter, const CanvasItem& item) {
    if (!IsFocused() || !item.label) return;
    // Shown for the first half of each blink; editTime_ starts at 0, so a new edit begins with the
    // caret visible.
    if (caretBlinkRate > 0 && std::fmod(editTime_ * caretBlinkRate, 1.0f) >= 0.5f) return;
    TextLabel& label = *item.label;
    const TextLayout& layout = label.Layout();
    const Rect r = item.rect->GetRect();
    // After the last line's last character (at the left edge for no text).
    float x = r.xMin();
    float top = r.yMax();
    float height = 16;
    if (Font* font = label.GetFont()) height = static_cast<float>(font->Metrics(label.fontSize).height);
    if (!layout.lines.empty()) {
        const LayoutLine& line = layout.lines.back();
        int lineLeft = 0;
        for (const PlacedGlyph& g : layout.glyphs)
            if (g.line == static_cast<int>(layout.lines.size()) - 1) {
                // The first glyph found on the last line gives its left offset, which stays 0 when
                // that line has no glyphs.
                lineLeft = g.x;
                break;
            }
        x = r.xMin() + static_cast<float>(lineLeft + line.width);
        top = r.yMax() - static_cast<float>(line.top);
        height = static_cast<float>(line.height);
    }
    // Y points up and the rectangle starts at its bottom: with yMax 20, line top 4 and height 10,
    // the caret spans 6 to 16.
    painter.FillRect(item, {x, top - height, 1, height}, caretColor);
}

}  // namespace Engine
