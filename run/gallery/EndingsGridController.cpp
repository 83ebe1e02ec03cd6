/*
 * Builds the gallery's cells from the ending records and keeps the scroll fitted to the grid. The
 * gallery has to call Setup before FillEndingsGrid, which otherwise builds nothing. Filling clones
 * the template, sets each copy up and indexes it by ending, and MoveToEnding finds its target
 * through that index.
 */
#include "run/gallery/EndingsGridController.hpp"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollView.hpp"
#include "run/endings/EndingData.hpp"
#include "run/gallery/EndingCellController.hpp"
#include "run/gallery/GalleryController.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"

namespace Brem {

using namespace Services;

void EndingsGridController::Describe(Engine::TypeBuilder<EndingsGridController>& t) {
    t.Field("maxEndingsToShow", &EndingsGridController::maxEndingsToShow)
        .Field("gridLayout", &EndingsGridController::gridLayout)
        .Field("automaticScroll", &EndingsGridController::automaticScroll);
}

void EndingsGridController::Setup(GalleryController& gallery) {
    gridController_ = Engine::Handle<GalleryController>(&gallery);
}

void EndingsGridController::Start() {
    SetupScroll();
    // Until this is set, a resize or a fill skips SetupScroll, so whichever of Start and
    // FillEndingsGrid comes later measures the finished grid.
    initialized_ = true;
}

void EndingsGridController::Update() {
    // The cells change size with the screen (EndingGridLayoutScaler), and the grid's height with them.
    if (initialized_ && gridLayout && gridLayout->cellSize != setUpCellSize_) SetupScroll();
}

void EndingsGridController::OnRectSizeChanged() {
    if (initialized_) SetupScroll();
}

void EndingsGridController::SetupScroll() {
    Engine::GridLayoutGroup* grid = gridLayout.Get();
    if (!grid) return;
    setUpCellSize_ = grid->cellSize;
    // The grid is as tall as its rows, so that the scroll knows where its end is.
    int columns = 1, rows = 0;
    grid->CellCounts(columns, rows);
    Engine::RectTransform& gridRect = grid->GetRectTransform();
    // The last row has no gap below it, so one spacing comes off: 3 rows of 200 with spacing 10
    // and padding 5 + 5 give 3 * 210 - 10 + 10 = 630. With no rows the result can be negative,
    // hence the clamp to 0.
    const float height = static_cast<float>(rows) * (grid->cellSize.y + grid->spacing.y) - grid->spacing.y +
                         static_cast<float>(grid->padding.top + grid->padding.bottom);
    gridRect.SetSizeWithCurrentAnchors(1, std::max(0.0f, height));
    automaticScroll.Setup(GetRectTransform(), *grid);
}

void EndingsGridController::FillEndingsGrid(const std::vector<std::shared_ptr<EndingData>>& endings) {
    Engine::GridLayoutGroup* grid = gridLayout.Get();
    EndingCellController* templateCell = grid ? grid->GetComponentInChildren<EndingCellController>(true) : nullptr;
    GalleryController* gallery = gridController_.Get();
    if (!templateCell || !gallery) return;
    std::shared_ptr<IProgressionService> progression = Core::Get<IProgressionService>();

    // The inner max keeps a negative limit from becoming a huge size_t; -1 counts as 0.
    const size_t shown = std::min(endings.size(), static_cast<size_t>(std::max(0, maxEndingsToShow)));
    Engine::SceneObject& original = templateCell->Owner();
    original.SetActive(true);
    for (size_t i = 0; i < endings.size(); ++i) {
        const EndingData& record = *endings[i];
        const bool unlocked = progression->IsEndingUnlocked(record.endingType);
        CellStatus status;
        // Within the limit a record that is not enabled shows as coming soon even if unlocked.
        // With a limit of 2 and 5 endings, the last three get a cell only when unlocked.
        if (i < shown) {
            if (!record.enabled) status = CellStatus::ComingSoon;
            else if (unlocked) status = CellStatus::Unlocked;
            else if (progression->HasHint(record.endingType)) status = CellStatus::Hint;
            else status = CellStatus::Locked;
        } else if (unlocked) {
            status = CellStatus::Unlocked;
        } else {
            continue;
        }
        Engine::SceneObject* copy = Engine::Templates::Instantiate(original, &grid->GetTransform());
        // Numbered by place in the catalogue, so skipped endings leave gaps in the names.
        copy->SetName("Cell" + std::to_string(i + 1));
        auto* cell = copy->GetComponent<EndingCellController>();
        // Setup may queue the cell in the gallery's sequence, so catalogue order is also the order
        // of falling.
        cell->Setup(record.endingType, *gallery, status);
        // A second record with the same ending type would replace the first one's entry.
        cells_[record.endingType] = Engine::Handle<EndingCellController>(cell);
    }
    original.SetActive(false);
    if (initialized_) SetupScroll();
}

EndingCellController* EndingsGridController::GetCell(EndingTypes ending) const {
    auto it = cells_.find(ending);
    return it == cells_.end() ? nullptr : it->second.Get();
}

Engine::Tween EndingsGridController::MoveToEnding(EndingTypes ending) {
    EndingCellController* cell = GetCell(ending);
    Engine::GridLayoutGroup* grid = gridLayout.Get();
    if (!cell || !grid) return {};
    // Ending the running scroll fires its OnKill, so a new cell that was waiting for it falls now
    // instead of staying hidden. A drag has the same effect.
    if (scrollTween_) scrollTween_.Kill();
    scrollTween_ = automaticScroll.GetScrollTween(cell->GetTransform().LocalPosition().y);
    return scrollTween_;
}

void EndingsGridController::OnBeginDrag(Engine::PointerEventData&) {
    if (scrollTween_) scrollTween_.Kill();
}

}  // namespace Brem
