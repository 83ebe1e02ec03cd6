/*
 * Turns clicks and left or right moves into a selected slot and slides the row to it. Setup must
 * come first: it stores the list and measures the row. Selections go through SelectSlot to
 * MoveToSlot, which moves the row and then announces the skin, while ShowSlot stops at moving the
 * row. The list is held by raw pointer, so it must outlive its use here.
 */
#include "skins/selector/CharacterListUIController.hpp"

#include <algorithm>

#include "engine/SceneObject.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIImage.hpp"
#include "skins/selector/CharacterList.hpp"

namespace Brem {

void CharacterListUIController::Describe(Engine::TypeBuilder<CharacterListUIController>& t) {
    t.Field("highlight", &CharacterListUIController::highlight)
        .Field("scroll", &CharacterListUIController::scroll)
        .Field("layoutElement", &CharacterListUIController::layoutElement)
        .Field("layoutGroup", &CharacterListUIController::layoutGroup)
        .Field("selectionTime", &CharacterListUIController::selectionTime);
}

void CharacterListUIController::Setup(CharacterList& list) {
    list_ = &list;
    // The handle makes a click that arrives after this control is gone do nothing.
    list.onCharacterClicked.Add([self = Engine::Handle<CharacterListUIController>(this)](
                                    const Services::SkinDataInfo& skin) {
        if (CharacterListUIController* c = self.Get()) c->OnClickCharacter(skin);
    });
    const Engine::LayoutElement* element = layoutElement.Get();
    const Engine::HorizontalLayoutGroup* group = layoutGroup.Get();
    const float w = (element ? element->preferredWidth : 0) + (group ? group->spacing : 0);
    const Engine::RectTransform* row = scroll.Get();
    // With a slot 100 wide, spacing 20 and the row at x = 0, w is 120: slot 0 puts the row at -60
    // and slot 2 at -300. The origin comes from the row's present position, so measuring again
    // after a move would shift every slot.
    scrollSelection = HorizontalScrollSelection((row ? row->AnchoredPosition().x : 0) - w / 2, -w);
}

int CharacterListUIController::ClampSelection(int v) const {
    const int count = list_ ? list_->Count() : 0;
    // An empty list gives the range 0 to 0, since std::clamp needs a low bound that is not above
    // the high one.
    return std::clamp(v, 0, std::max(0, count - 1));
}

void CharacterListUIController::SelectSlot(const Services::SkinDataInfo& skin, bool useTween) {
    SelectSlot(list_ ? list_->FindSlot(skin) : -1, useTween);
}

void CharacterListUIController::SelectSlot(int slotNumber, bool useTween) {
    if (!list_) return;
    MoveToSlot((*list_)[ClampSelection(slotNumber)], slotNumber, useTween);
}

void CharacterListUIController::MoveRow(int place, bool useTween) {
    if (Engine::EventSystem* system = Engine::EventSystem::Current()) system->SetSelected(&Owner());
    if (Engine::RectTransform* row = scroll.Get()) {
        const float x = scrollSelection.GetPosition(place);
        // Stops a slide still under way, which would otherwise keep pulling the row towards the
        // earlier slot.
        Engine::Tweens::KillTarget(*row);
        if (useTween) Engine::Tweens::AnchorPositionX(*row, x, selectionTime);
        else row->SetAnchoredPosition({x, row->AnchoredPosition().y});
    }
    CurrentSelected = place;
}

void CharacterListUIController::MoveToSlot(const Services::SkinDataInfo& skin, int place, bool useTween) {
    // Moves first, so onSelect listeners already see the new CurrentSelected.
    MoveRow(place, useTween);
    onSelect.Invoke(skin);
}

void CharacterListUIController::ShowSlot(int place) { MoveRow(place, false); }

void CharacterListUIController::OnClickCharacter(const Services::SkinDataInfo& skin) { SelectSlot(skin, true); }

// At the first slot this selects slot 0 again and raises onSelect once more.
void CharacterListUIController::MoveLeft() { SelectSlot(ClampSelection(CurrentSelected - 1), true); }
void CharacterListUIController::MoveRight() { SelectSlot(ClampSelection(CurrentSelected + 1), true); }

void CharacterListUIController::ShowHighlight(bool shown) {
    if (Engine::UIImage* image = highlight.Get()) image->Owner().SetActive(shown);
}

void CharacterListUIController::OnSelect(Engine::BaseEventData& e) {
    Selectable::OnSelect(e);
    ShowHighlight(true);
}

void CharacterListUIController::OnDeselect(Engine::BaseEventData& e) {
    Selectable::OnDeselect(e);
    ShowHighlight(false);
}

void CharacterListUIController::OnMove(Engine::AxisEventData& e) {
    Selectable::OnMove(e);
    if (e.moveDir == Engine::MoveDirection::Right) MoveRight();
    else if (e.moveDir == Engine::MoveDirection::Left) MoveLeft();
}

}  // namespace Brem
