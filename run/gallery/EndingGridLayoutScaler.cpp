/*
 * Recomputes the grid's cell size each frame, which EndingsGridController watches to refit its
 * scroll.
 */
#include "run/gallery/EndingGridLayoutScaler.hpp"

#include "engine/ui/RectTransform.hpp"

namespace Brem {

void EndingGridLayoutScaler::Update() {
    Engine::GridLayoutGroup* grid = gridLayout.Get();
    if (!grid) return;
    Engine::RectTransform* parent = grid->GetRectTransform().ParentRect();
    if (!parent) return;
    int columns = 1, rows = 0;
    if (grid->constraint == Engine::GridConstraint::FixedColumnCount) columns = grid->constraintCount;
    else grid->CellCounts(columns, rows);
    if (columns <= 0) return;
    // A width of 1000 with 4 columns and a spacing of 20 gives 230; a result of zero or less keeps
    // the old size.
    const float side = parent->Size().x / static_cast<float>(columns) - grid->spacing.y;
    if (side > 0) grid->cellSize = {side, side};
}

}  // namespace Brem
