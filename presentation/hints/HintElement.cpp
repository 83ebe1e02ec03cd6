/*
 * Shows one ending's number and hint as a selectable row and passes the player's actions on to the
 * HintList. Setup supplies the data, the list and the progression service, and RefreshText runs
 * then and again on each language change. Selecting the row scrolls the list to it; submitting it
 * or pressing its search button asks the list to mark it.
 */
#include "presentation/hints/HintElement.hpp"

#include <string>

#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/ui/Button.hpp"
#include "presentation/hints/HintList.hpp"
#include "run/endings/EndingData.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/localization/ILocalizationService.hpp"

namespace Brem {

using namespace Services;

void HintElement::Describe(Engine::TypeBuilder<HintElement>& t) {
    t.Field("mark", &HintElement::mark)
        .Field("number", &HintElement::number)
        .Field("description", &HintElement::description)
        .Field("hintSearchButton", &HintElement::hintSearchButton);
}

void HintElement::Awake() {
    Engine::Selectable::Awake();
    if (Engine::Button* search = hintSearchButton.Get()) {
        Engine::Handle<HintElement> self(this);
        search->onClick.AddListener([self] {
            if (HintElement* row = self.Get()) row->MarkHint();
        });
    }
}

void HintElement::Setup(std::shared_ptr<EndingData> data, HintList* list) {
    Data = std::move(data);
    controller = Engine::Handle<HintList>(list);
    progression = Core::Get<IProgressionService>();
    // Setup may run again with other data. The listener is added only once, since its callback
    // reads the row's current members.
    if (!listening_) {
        listening_ = true;
        Engine::Handle<HintElement> self(this);
        localizeToken_ = Core::Get<ILocalizationService>()->AddOnLocalizeEvent([self] {
            if (HintElement* row = self.Get()) row->RefreshText();
        });
    }
    RefreshText();
}

void HintElement::OnDestroy() {
    // The token means something only after Setup has registered the listener, and the localization
    // service may already be gone at this point.
    if (listening_)
        if (auto localization = Core::Get<ILocalizationService>()) localization->RemoveOnLocalizeEvent(localizeToken_);
}

void HintElement::RefreshText() {
    if (!Data || !progression) return;
    // An ending with number 3 is shown as "3:".
    if (Engine::TextLabel* label = number.Get())
        label->SetText(std::to_string(progression->GetEndingNumber(Data->endingType)) + ":");
    if (Engine::TextLabel* label = description.Get()) label->SetText(Data->Hint());
}

void HintElement::SetMarkActive(bool active) {
    if (Engine::SceneObject* m = mark.Get()) m->SetActive(active);
}

bool HintElement::MarkActive() const {
    const Engine::SceneObject* m = mark.Get();
    return m && m->ActiveSelf();
}

void HintElement::ActivateHintSearchButton(bool active) {
    if (Engine::Button* search = hintSearchButton.Get()) search->Owner().SetActive(active);
}

// The row does not switch its own mark on: the list does so through SetMarkActive, and ignores the
// request while marking is off. Select() comes first and scrolls the row into view through
// OnSelect. A row at sibling index 3 asks for hint 2.
void HintElement::MarkHint() {
    if (MarkActive()) return;
    Select();
    // The content's first child is the row template, not a row.
    if (HintList* list = controller.Get()) list->MarkHint(GetTransform().GetSiblingIndex() - 1);
}

void HintElement::OnSelect(Engine::BaseEventData& e) {
    Engine::Selectable::OnSelect(e);
    if (HintList* list = controller.Get()) list->PointToHint(GetTransform());
}

void HintElement::OnSubmit(Engine::BaseEventData&) { MarkHint(); }

}  // namespace Brem
