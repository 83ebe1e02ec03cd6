#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/UIBehaviour.hpp"
#include "engine/ui/UIEventData.hpp"
#include "services/util/ListScroll.hpp"
#include "services/util/SharedTypes.hpp"

namespace Brem {

class EndingCellController;
class EndingData;
class GalleryController;

/// The gallery's grid of ending cells: it copies its template cell once per ending of the
/// catalogue and scrolls the grid (the content of its scroll view) so that a cell is in view.
/// A drag started by the player stops the automatic scroll.
class EndingsGridController : public Engine::UIBehaviour, public Engine::IBeginDragHandler {
public:
    /// Endings shown whatever their state; past these, only unlocked endings get a cell.
    int maxEndingsToShow = 100;
    /// The grid that holds the template cell (the first cell under it, active or not).
    Engine::Handle<Engine::GridLayoutGroup> gridLayout;
    VerticalScrollTweener automaticScroll;

    void Setup(GalleryController& gallery);
    /// One cell per record, in the catalogue's order (see CellStatus); the template is
    /// deactivated at the end. Without a template nothing is built.
    void FillEndingsGrid(const std::vector<std::shared_ptr<EndingData>>& endings);
    /// The cell of an ending; nullptr when it has none.
    EndingCellController* GetCell(EndingTypes ending) const;
    /// A tween that scrolls the grid to the cell's place (inactive when the ending has no cell).
    Engine::Tween MoveToEnding(EndingTypes ending);
    const std::map<EndingTypes, Engine::Handle<EndingCellController>>& Cells() const { return cells_; }
    bool Initialized() const { return initialized_; }

    void OnBeginDrag(Engine::PointerEventData& e) override;

    static void Describe(Engine::TypeBuilder<EndingsGridController>& t);

protected:
    void Start() override;
    void Update() override;
    void OnRectSizeChanged() override;

private:
    void SetupScroll();

    std::map<EndingTypes, Engine::Handle<EndingCellController>> cells_;
    Engine::Handle<GalleryController> gridController_;
    Engine::Tween scrollTween_;
    Engine::Vec2 setUpCellSize_{};
    bool initialized_ = false;
};

}  // namespace Brem
