/*
 * Steps a row through its elements and keeps its value text, arrows and label colour in line with
 * the current one. Start, the first selection or the first SetElement fills the list through
 * TryInitialize, whichever comes first. Arrow clicks and left or right moves end in SetElement,
 * which wraps the index, shows the text and then raises the events. A pointer press on an arrow
 * takes the selection from the row, so OnDeselect leaves a flag that Update turns into the
 * KeepFocus routine, which selects the row again.
 */
#include "menus/options/OptionSelectable.hpp"

#include "engine/SceneObject.hpp"
#include "engine/localization/Localize.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "menus/options/OptionLabelColor.hpp"
#include "services/container/Core.hpp"
#include "services/log/ILogService.hpp"

namespace Brem {

void OptionSelectable::Describe(Engine::TypeBuilder<OptionSelectable>& t) {
    t.Field("left", &OptionSelectable::left)
        .Field("right", &OptionSelectable::right)
        .Field("optionSelectedText", &OptionSelectable::optionSelectedText)
        .Field("optionText", &OptionSelectable::optionText)
        .Field("initialElement", &OptionSelectable::initialElement)
        .Field("elements", &OptionSelectable::elements)
        .Field("currentIndex", &OptionSelectable::currentIndex)
        .Field("onValueChanged", &OptionSelectable::onValueChanged)
        .Field("onDeselected", &OptionSelectable::onDeselected);
}

void OptionSelectable::Start() {
    Selectable::Start();
    TryInitialize();
}

void OptionSelectable::TryInitialize() {
    if (initialized_) return;
    // Set before the work below, because SetElement calls TryInitialize again and would otherwise
    // recurse.
    initialized_ = true;
    InitializeOptionList(elements);
    // This raises onValueChanged as well as the element's own event. An initial element of 0 goes
    // through no SetElement here, so it raises neither and leaves the value text as it was.
    if (initialElement > 0) SetElement(initialElement, false);
    if (Engine::Button* l = left.Get()) l->onClick.AddListener([this] { SetElement(currentIndex - 1, false); });
    if (Engine::Button* r = right.Get()) r->onClick.AddListener([this] { SetElement(currentIndex + 1, false); });
    // The first call only records the state and colours the label; the arrows are switched from
    // the second call on.
    SetSelectedState(false);
    if (Engine::TextLabel* value = optionSelectedText.Get())
        localizedValueComponent_ = value->Owner().GetComponent<Engine::Localize>();
}

bool OptionSelectable::SetElement(int index, bool preventInvoke) {
    // When this is what initializes the row, the events for `initialElement` come first and those
    // for `index` follow.
    TryInitialize();
    const int n = static_cast<int>(elements.size());
    // The remainder of a negative number is negative in C++, hence the added n. With 3 elements,
    // -1 gives -1 + 3 = 2 and 3 gives 0. An empty list gives -1.
    currentIndex = n == 0 ? -1 : ((index % n) + n) % n;
    if (currentIndex != -1) {
        ShowValueText();
        // The listeners may refill the list; the element is taken again for each.
        if (!preventInvoke) onValueChanged.Invoke(&elements[static_cast<size_t>(currentIndex)]);
        // Checked again because a listener above may have shortened the list or moved the index.
        // This event is raised even with `preventInvoke`.
        if (currentIndex >= 0 && currentIndex < static_cast<int>(elements.size()))
            elements[static_cast<size_t>(currentIndex)].onOptionSelected.Invoke();
    }
    // False after a wrap: index 3 of 3 elements selects 0. With an empty list -1 equals -1 and the
    // result is true, which is why the search by value also tests that it found something.
    return index == currentIndex;
}

OptionElement* OptionSelectable::CurrentElement() {
    if (elements.empty()) {
        if (auto log = Core::Log()) log->Error("Elements not populated {0}", Owner().Name());
        return nullptr;
    }
    if (currentIndex < 0 || currentIndex >= static_cast<int>(elements.size())) return nullptr;
    return &elements[static_cast<size_t>(currentIndex)];
}

void OptionSelectable::SetValueText(const std::string& text) {
    if (Engine::TextLabel* value = optionSelectedText.Get()) value->SetText(text);
}

void OptionSelectable::ShowValueText() {
    // Needs a valid `currentIndex`; SetElement calls this only after ruling out -1.
    const OptionElement& e = elements[static_cast<size_t>(currentIndex)];
    const std::string shown = e.Text();
    const std::string prefix = OptionElement::KEY_PREFIX;
    Engine::Localize* localize = localizedValueComponent_.Get();
    // The handle is cached at the end of TryInitialize, but the initial element is shown before
    // that, so the component is looked up here when the cache is still empty.
    if (!localize && optionSelectedText) localize = optionSelectedText->Owner().GetComponent<Engine::Localize>();
    const size_t at = shown.find(prefix);
    if (at != std::string::npos && localize) {
        // The translation follows later language changes by itself.
        localize->SetEnabled(true);
        // "[KEY]/Menu/On" sets the term "Menu/On". Without a Localize component the text is shown
        // with its prefix.
        localize->SetTerm(shown.substr(at + prefix.size()));
        return;
    }
    // Switched off before literal text is written, so that a term set earlier doesn't replace it.
    if (localize) localize->SetEnabled(false);
    SetValueText(shown);
}

void OptionSelectable::SetSelectedState(bool value) {
    const bool changed = !stateSet_ || value != selected_;
    selected_ = value;
    // The arrows keep their template state until the row is first selected.
    if (changed && stateSet_) {
        if (Engine::Button* l = left.Get()) l->Owner().SetActive(value);
        if (Engine::Button* r = right.Get()) r->Owner().SetActive(value);
    }
    stateSet_ = true;
    ColorOptionLabel(optionText.Get(), value);
}

void OptionSelectable::OnSelect(Engine::BaseEventData& e) {
    Selectable::OnSelect(e);
    TryInitialize();
    SetSelectedState(true);
}

void OptionSelectable::OnMove(Engine::AxisEventData& e) {
    Selectable::OnMove(e);
    if (e.moveDir == Engine::MoveDirection::Left) {
        // An existing arrow gets the move as a submit and steps through its click listener from
        // TryInitialize; SetElement is called directly only for a row without that arrow.
        if (Engine::Button* l = left.Get()) l->OnSubmit(e);
        else SetElement(currentIndex - 1, false);
    } else if (e.moveDir == Engine::MoveDirection::Right) {
        if (Engine::Button* r = right.Get()) r->OnSubmit(e);
        else SetElement(currentIndex + 1, false);
    }
}

void OptionSelectable::OnDeselect(Engine::BaseEventData& e) {
    Selectable::OnDeselect(e);
    // A press on one of the row's own arrows keeps the row selected.
    bool onArrow = false;
    if (auto* pointer = dynamic_cast<Engine::PointerEventData*>(&e)) {
        Engine::SceneObject* target = pointer->pointerCurrentRaycast.object.Get();
        if (!target) target = pointer->pointerPress.Get();
        // The pointer may have hit a child of the arrow, such as its image, so the parents are
        // searched up to the root.
        for (Engine::SceneObject* o = target; o && !onArrow;
             o = o->GetTransform().Parent() ? &o->GetTransform().Parent()->Owner() : nullptr) {
            if ((left && o == &left->Owner()) || (right && o == &right->Owner())) onArrow = true;
        }
    }
    if (onArrow) clickedElement_ = true;
    else SetSelectedState(false);
    OptionElement* current =
        currentIndex >= 0 && currentIndex < static_cast<int>(elements.size()) ? &elements[static_cast<size_t>(currentIndex)] : nullptr;
    // Raised for a press on an arrow too, although the row then stays selected; not raised when
    // there is no current element.
    if (current) onDeselected.Invoke(current);
}

void OptionSelectable::Update() {
    Selectable::Update();
    if (!clickedElement_) return;
    // Cleared first, so one press starts one routine.
    clickedElement_ = false;
    StartRoutine(KeepFocus());
}

Engine::Routine OptionSelectable::KeepFocus() {
    // The selection is emptied for a frame before the row takes it again. The event system is
    // fetched anew after the wait, as it may have changed or gone.
    if (Engine::EventSystem* system = Engine::EventSystem::Current()) system->ClearSelection();
    co_await Engine::NextFrame{};
    if (Engine::EventSystem* system = Engine::EventSystem::Current()) system->SetSelected(&Owner());
}

}  // namespace Brem
