/*
 * Turns a gamepad layout into localization terms and hands them to the four labels. Awake applies
 * the current layout at once and then listens for changes, so SetLayout is the single path by
 * which the labels are updated. OnDestroy ends the listening.
 */
#include "menus/options/ControllerButtonLayoutView.hpp"

#include <algorithm>
#include <cctype>

#include "engine/localization/Localize.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "menus/options/OptionalService.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"

namespace Brem {

void ControllerButtonLayoutView::Describe(Engine::TypeBuilder<ControllerButtonLayoutView>& t) {
    t.Field("topButton", &ControllerButtonLayoutView::topButton)
        .Field("rightButton", &ControllerButtonLayoutView::rightButton)
        .Field("leftButton", &ControllerButtonLayoutView::leftButton)
        .Field("bottomButton", &ControllerButtonLayoutView::bottomButton);
}

// The action "Jump" becomes "jump" and then "ui/options/controls/jump". The path constant must
// keep its "{0}" mark, because replace throws when find does not locate it.
std::string ControllerButtonLayoutView::TermOf(const std::string& action) {
    std::string lower = action;
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string term = LOCALIZATION_PATH;
    term.replace(term.find("{0}"), 3, lower);
    return term;
}

// Each label is optional: an empty handle is skipped and the others are still set.
void ControllerButtonLayoutView::SetLayout(const Services::ButtonLayout& layout) {
    if (Engine::Localize* l = topButton.Get()) l->SetTerm(TermOf(layout.topButtonAction));
    if (Engine::Localize* l = rightButton.Get()) l->SetTerm(TermOf(layout.rightButtonAction));
    if (Engine::Localize* l = leftButton.Get()) l->SetTerm(TermOf(layout.leftButtonAction));
    if (Engine::Localize* l = bottomButton.Get()) l->SetTerm(TermOf(layout.bottomButtonAction));
}

void ControllerButtonLayoutView::Awake() {
    input_ = OptionalService<Services::IInputService>();
    if (!input_) return;
    SetLayout(input_->CurrentJoystickLayout());
    // The listener holds a handle and not `this`, so a call that arrives once the view is gone
    // does nothing.
    token_ = input_->AddOnJoystickLayoutChange([self = Engine::Handle<ControllerButtonLayoutView>(this)](const Services::ButtonLayout& layout) {
        if (ControllerButtonLayoutView* view = self.Get()) view->SetLayout(layout);
    });
}

void ControllerButtonLayoutView::OnDestroy() {
    if (input_ && token_) input_->RemoveOnJoystickLayoutChange(token_);
    token_ = 0;
}

}  // namespace Brem
