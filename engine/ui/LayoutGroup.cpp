/*
 * Works out how much room a group's children need, then sizes and places them in a row, a column
 * or a grid. For an axis, CalculateLayoutInput stores minimum, preferred and flexible totals
 * through SetTotals, and SetLayout later compares them with the group's rectangle and moves the
 * children through SetChildAlongAxis. The x pass has to be finished before the y pass, because a
 * flexible grid derives its row count from the final width. Both steps refill the shared children_
 * list through GatherChildren, so they see the hierarchy as it is at that moment. The horizontal
 * and vertical groups run the same code and differ in one flag.
 */
#include "engine/ui/LayoutGroup.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UILayout.hpp"

namespace Engine {

// ------------------------------------------------------------------------------- LayoutGroup

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& t) {
    t.Field("padding", &LayoutGroup::padding).Field("childAlignment", &LayoutGroup::childAlignment);
}

void LayoutGroup::OnEnable() { UILayout::CountLayoutComponent(1); }
void LayoutGroup::OnDisable() { UILayout::CountLayoutComponent(-1); }

// Refills the one member vector in hierarchy order and returns a reference to it, so a second call
// rewrites the list a caller is still holding.
const std::vector<RectTransform*>& LayoutGroup::GatherChildren() {
    children_.clear();
    Transform& t = GetTransform();
    for (size_t i = 0; i < t.ChildCount(); ++i) {
        SceneObject& child = t.GetChild(i)->Owner();
        if (!child.ActiveSelf() || child.IsDestroyRequested()) continue;
        RectTransform* r = RectTransform::Of(child);
        if (r && !UILayout::IgnoresLayout(*r)) children_.push_back(r);
    }
    return children_;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // The enum is read as a 3 by 3 table, row by row: value 5 gives column 2 (x 1.0) and row 1 (y
    // 0.5). Reordering its values would change every alignment.
    const int a = static_cast<int>(childAlignment);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpace) {
    const float needed = requiredSpace + static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    const float available = AlongAxis(GetRectTransform().Size(), axis);
    // With size 200, padding 10 on both sides and a block of 100, the surplus is 80 and centring
    // starts the block at 10 + 40 = 50. The surplus is negative when the block is too large, and a
    // centred block then sticks out on both sides.
    const float surplus = available - needed;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    Vec2 amin = child.AnchorMin(), amax = child.AnchorMax();
    // Placed from the group's top-left corner.
    SetAlongAxis(amin, axis, axis == 0 ? 0.0f : 1.0f);
    // Both anchors meet in one point on this axis, which makes the size delta equal to the child's
    // real size there.
    SetAlongAxis(amax, axis, axis == 0 ? 0.0f : 1.0f);
    if (amin != child.AnchorMin() || amax != child.AnchorMax()) child.SetAnchors(amin, amax);
    Vec2 delta = child.SizeDelta();
    if (size >= 0 && AlongAxis(delta, axis) != size) {
        SetAlongAxis(delta, axis, size);
        child.SetSizeDelta(delta);
    }
    // Read again after the possible resize, since the position below depends on the final size.
    const float s = AlongAxis(child.SizeDelta(), axis);
    const Vec2 pivot = child.Pivot();
    Vec2 p = child.AnchoredPosition();
    // Positions in the rectangle grow upwards while `pos` grows downwards, hence the minus signs.
    // The pivot counts from the bottom, so 1 - pivot.y is its share from the top: pos 10, size 20
    // and pivot 0.5 give -20.
    const float want = axis == 0 ? pos + s * pivot.x : -pos - s * (1 - pivot.y);
    if (AlongAxis(p, axis) != want) {
        SetAlongAxis(p, axis, want);
        child.SetAnchoredPosition(p);
    }
}

void LayoutGroup::SetTotals(int axis, float min, float preferred, float flexible) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

// ---------------------------------------------------------------- horizontal and vertical groups

void HorizontalOrVerticalLayoutGroup::Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& t) {
    t.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis, bool controlSize, bool forceExpand,
                                                 float& min, float& preferred, float& flexible) const {
    // A child whose size is not controlled reports its present size as both minimum and preferred,
    // so shrinking the group leaves its cell alone.
    if (!controlSize) {
        min = preferred = AlongAxis(child.SizeDelta(), axis);
        flexible = 0;
    } else {
        min = UILayout::MinSize(child, axis);
        preferred = UILayout::PreferredSize(child, axis);
        flexible = UILayout::FlexibleSize(child, axis);
    }
    // This applies to uncontrolled children too: their cell grows, and the child is then aligned
    // inside it.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float pad = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
    // True when the axis runs across the stacking direction: x for a vertical group, y for a
    // horizontal one.
    const bool across = isVertical != (axis == 1);
    const auto& children = GatherChildren();
    for (RectTransform* child : children) {
        float min = 0, preferred = 0, flexible = 0;
        ChildSizes(*child, axis, control, expand, min, preferred, flexible);
        // Across the stack the largest child decides; along it the children and the gaps add up.
        if (across) {
            totalMin = std::max(min + pad, totalMin);
            totalPreferred = std::max(preferred + pad, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added a gap after every child, one too many. Three children of 50 with spacing 10
    // and padding 20 come to 20 + 180 - 10 = 190. An empty group added no gap.
    if (!across && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Preferred is never stored below the minimum; the interpolation in SetChildrenAlongAxis
    // counts on that order.
    SetTotals(axis, totalMin, std::max(totalMin, totalPreferred), totalFlexible);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = AlongAxis(GetRectTransform().Size(), axis);
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignment = AlignmentOnAxis(axis);
    const float pad = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    const bool across = isVertical != (axis == 1);
    const auto& children = GatherChildren();
    if (across) {
        const float inner = size - pad;
        for (RectTransform* child : children) {
            float min = 0, preferred = 0, flexible = 0;
            ChildSizes(*child, axis, control, expand, min, preferred, flexible);
            // A flexible child may fill the inner room, others stop at their preferred size, and
            // none goes below its minimum. With inner 100, minimum 20 and preferred 60 the result
            // is 60, or 100 when flexible. The inner std::max calls keep the upper bound from
            // falling below the lower, which std::clamp requires.
            const float required =
                std::clamp(inner, min, flexible > 0 ? std::max(min, size) : std::max(min, preferred));
            const float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its size and is aligned within its cell: a child of 40 in a cell
                // of 100, centred, moves in by 30.
                const float inCell = (required - AlongAxis(child->SizeDelta(), axis)) * alignment;
                SetChildAlongAxis(*child, axis, start + inCell);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexibleMultiplier = 0;
    // Uses the totals stored by CalcAlongAxis for this axis, so that must have run first. They
    // include the padding, as `size` does.
    const float surplus = size - PreferredSize(axis);
    if (surplus > 0) {
        // With nothing flexible, the whole block is shifted by the alignment. StartOffset adds the
        // padding itself, so it is taken off here. Otherwise the surplus is shared out per unit of
        // flexible size.
        if (FlexibleSize(axis) == 0) pos = StartOffset(axis, PreferredSize(axis) - pad);
        else flexibleMultiplier = surplus / FlexibleSize(axis);
    }
    float lerp = 0;
    // 0 gives children their minimum, 1 their preferred size: a group of 150 with minimum 100 and
    // preferred 200 gets 0.5. The test avoids dividing by zero when the two are equal.
    if (MinSize(axis) != PreferredSize(axis))
        lerp = std::clamp((size - MinSize(axis)) / (PreferredSize(axis) - MinSize(axis)), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        float min = 0, preferred = 0, flexible = 0;
        ChildSizes(*child, axis, control, expand, min, preferred, flexible);
        const float childSize = min + (preferred - min) * lerp + flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float inCell = (childSize - AlongAxis(child->SizeDelta(), axis)) * alignment;
            SetChildAlongAxis(*child, axis, pos + inCell);
        }
        // Advances by the cell and not by the child's own size, so uncontrolled children keep the
        // computed spacing.
        pos += childSize + spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInput(int axis) { CalcAlongAxis(axis, false); }
void HorizontalLayoutGroup::SetLayout(int axis) { SetChildrenAlongAxis(axis, false); }
void VerticalLayoutGroup::CalculateLayoutInput(int axis) { CalcAlongAxis(axis, true); }
void VerticalLayoutGroup::SetLayout(int axis) { SetChildrenAlongAxis(axis, true); }

// ------------------------------------------------------------------------------------ grid

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& t) {
    t.Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("startCorner", &GridLayoutGroup::startCorner)
        .Field("startAxis", &GridLayoutGroup::startAxis)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

namespace {
// Division rounded up, without the overflow that a + b - 1 could cause: 7 by 3 gives 1 + 6 / 3 =
// 3, and 6 by 3 gives 1 + 5 / 3 = 2. Zero or negative input gives 0.
int CeilDiv(int a, int b) { return b <= 0 || a <= 0 ? 0 : 1 + (a - 1) / b; }
}  // namespace

void GridLayoutGroup::CalculateLayoutInput(int axis) {
    const int n = static_cast<int>(GatherChildren().size());
    const int count = std::max(1, constraintCount);
    if (axis == 0) {
        int minColumns = 1, preferredColumns = 1;
        if (constraint == GridConstraint::FixedColumnCount) {
            minColumns = preferredColumns = count;
        } else if (constraint == GridConstraint::FixedRowCount) {
            minColumns = preferredColumns = CeilDiv(n, count);
        } else {
            // Asks for a roughly square grid, so 10 children prefer 4 columns, while the minimum
            // stays at one column.
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        }
        const float pad = static_cast<float>(padding.Horizontal());
        // Each column brings a gap and the last one is taken off: 3 columns of 100 with spacing 10
        // need 320 plus padding. The flexible size of -1 means the grid states none.
        SetTotals(0, pad + (cellSize.x + spacing.x) * minColumns - spacing.x,
                  pad + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1);
        return;
    }
    int rows = 1;
    if (constraint == GridConstraint::FixedColumnCount) {
        rows = CeilDiv(n, count);
    } else if (constraint == GridConstraint::FixedRowCount) {
        rows = count;
    } else {
        // Reads the width that the x pass has already put in place; running y first would count
        // rows for an old width.
        const float width = GetRectTransform().Size().x;
        const int columns =
            std::max(1, static_cast<int>(std::floor((width - padding.Horizontal() + spacing.x + 0.001f) /
                                                    (cellSize.x + spacing.x))));
        rows = CeilDiv(n, columns);
    }
    const float pad = static_cast<float>(padding.Vertical());
    const float total = pad + (cellSize.y + spacing.y) * rows - spacing.y;
    SetTotals(1, total, total, -1);
}

void GridLayoutGroup::CellCounts(int& columns, int& rows) {
    // The children as they are now: a caller may ask right after adding cells, before any
    // layout pass has looked at them.
    CellCountsOf(static_cast<int>(GatherChildren().size()), columns, rows);
}

// Both counts come out as at least 1, which SetLayout needs for its division and remainder.
void GridLayoutGroup::CellCountsOf(int n, int& columns, int& rows) {
    const Vec2 size = GetRectTransform().Size();
    const int count = std::max(1, constraintCount);
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = count;
        rows = std::max(1, CeilDiv(n, columns));
    } else if (constraint == GridConstraint::FixedRowCount) {
        rows = count;
        columns = std::max(1, CeilDiv(n, rows));
    } else {
        // The last cell needs no gap after it, so one gap is added to the room: 320 holds (320 +
        // 10) / 110 = 3 cells of 100. The 0.001 keeps an exact fit from being rounded down to one
        // cell fewer.
        auto fit = [](float room, float cell, float gap) {
            // A cell and gap that take no room would divide by zero or less; the count is then
            // unbounded, and SetLayout cuts it down to the children present.
            if (cell + gap <= 0) return INT_MAX;
            return std::max(1, static_cast<int>(std::floor((room + gap + 0.001f) / (cell + gap))));
        };
        columns = fit(size.x - padding.Horizontal(), cellSize.x, spacing.x);
        rows = fit(size.y - padding.Vertical(), cellSize.y, spacing.y);
    }
}

void GridLayoutGroup::SetLayout(int axis) {
    const auto& children = GatherChildren();
    const int n = static_cast<int>(children.size());
    if (axis == 0) {
        // The sizes along x now; every place once the vertical pass knows the height.
        for (RectTransform* child : children) {
            Vec2 amin = child->AnchorMin(), amax = child->AnchorMax();
            amin.x = amax.x = 0;
            if (amin != child->AnchorMin() || amax != child->AnchorMax()) child->SetAnchors(amin, amax);
            if (child->SizeDelta().x != cellSize.x) child->SetSizeDelta({cellSize.x, child->SizeDelta().y});
        }
        return;
    }
    // Must come before the clamps below, whose upper bound would be 0 and so lie under the lower
    // bound of 1.
    if (n == 0) return;
    int columns = 1, rows = 1;
    CellCountsOf(n, columns, rows);
    // The corner value splits into two flags: the remainder mirrors the columns and the quotient
    // mirrors the rows, so value 3 mirrors both.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int perLine = 1, actualX = 1, actualY = 1;
    if (startAxis == GridAxis::Horizontal) {
        perLine = columns;
        // The aligned block covers the cells in use, not all that would fit: 2 children where 5
        // columns fit make a block 2 wide.
        actualX = std::clamp(columns, 1, n);
        actualY = std::clamp(rows, 1, CeilDiv(n, perLine));
    } else {
        perLine = rows;
        actualY = std::clamp(rows, 1, n);
        actualX = std::clamp(columns, 1, CeilDiv(n, perLine));
    }
    const float requiredX = actualX * cellSize.x + (actualX - 1) * spacing.x;
    const float requiredY = actualY * cellSize.y + (actualY - 1) * spacing.y;
    const float startX = StartOffset(0, requiredX), startY = StartOffset(1, requiredY);
    for (int i = 0; i < n; ++i) {
        int x = 0, y = 0;
        if (startAxis == GridAxis::Horizontal) {
            x = i % perLine;
            y = i / perLine;
        } else {
            x = i / perLine;
            y = i % perLine;
        }
        // Mirrors within the used block: with 3 columns, column 0 becomes 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 0, startX + (cellSize.x + spacing.x) * x, cellSize.x);
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 1, startY + (cellSize.y + spacing.y) * y, cellSize.y);
    }
}

}  // namespace Engine
