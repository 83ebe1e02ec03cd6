#pragma once
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/Selectable.hpp"
#include "services/container/MulticastEvent.hpp"
#include "services/contracts/PlatformServices.hpp"

namespace Engine {
class HorizontalLayoutGroup;
class LayoutElement;
class RectTransform;
class UIImage;
}  // namespace Engine

namespace Brem {

class CharacterList;

/// Where the row stands for each slot: slot i at `origin` + `SlotOffset` × i.
struct HorizontalScrollSelection {
    float origin = 0;
    float SlotOffset = 0;

    HorizontalScrollSelection() = default;
    HorizontalScrollSelection(float o, float slotOffset) : origin(o), SlotOffset(slotOffset) {}
    float GetPosition(int i) const { return origin + SlotOffset * static_cast<float>(i); }
};

/// The selector's row control: it holds the keyboard and gamepad focus, left and right move the
/// selection one slot (stopping at both ends) and the row slides so that the selected slot is
/// centred; every selection is announced through `onSelect`.
class CharacterListUIController : public Engine::Selectable {
public:
    MulticastEvent<const Services::SkinDataInfo&> onSelect;
    Engine::Handle<Engine::UIImage> highlight;
    /// The moving row.
    Engine::Handle<Engine::RectTransform> scroll;
    /// Gives the slot width as its preferred width.
    Engine::Handle<Engine::LayoutElement> layoutElement;
    /// The row's layout; gives the spacing.
    Engine::Handle<Engine::HorizontalLayoutGroup> layoutGroup;
    float selectionTime = 0.3f;
    HorizontalScrollSelection scrollSelection;
    int CurrentSelected = 0;

    static void Describe(Engine::TypeBuilder<CharacterListUIController>& t);

    void Setup(CharacterList& list);
    void SelectSlot(const Services::SkinDataInfo& skin, bool useTween);
    void SelectSlot(int slotNumber, bool useTween);
    int ClampSelection(int v) const;
    /// Moves the row to the slot at once and focuses the row, without selecting its skin.
    void ShowSlot(int place);
    void MoveLeft();
    void MoveRight();

    void OnSelect(Engine::BaseEventData& e) override;
    void OnDeselect(Engine::BaseEventData& e) override;
    void OnMove(Engine::AxisEventData& e) override;

private:
    void MoveToSlot(const Services::SkinDataInfo& skin, int place, bool useTween);
    void MoveRow(int place, bool useTween);
    void OnClickCharacter(const Services::SkinDataInfo& skin);
    void ShowHighlight(bool shown);

    CharacterList* list_ = nullptr;
};

}  // namespace Brem
