#pragma once
#include <vector>

#include "engine/Math.hpp"
#include "engine/ui/LayoutInterfaces.hpp"
#include "engine/ui/UIBehaviour.hpp"
#include "engine/ui/UITypes.hpp"

namespace Engine {

template <class T> class TypeBuilder;

/// Places the active children of its object inside its rectangle (less the padding), and
/// offers the size its children need as its own layout sizes. Children with a LayoutElement
/// that ignores layouts are left alone. The group anchors every child it places at its top-left
/// corner.
class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutController {
public:
    RectPadding padding;
    /// Where the children go when they take less room than there is.
    BoxAlignment childAlignment = BoxAlignment::TopLeft;

    float MinSize(int axis) const override { return totalMin_[axis]; }
    float PreferredSize(int axis) const override { return totalPreferred_[axis]; }
    float FlexibleSize(int axis) const override { return totalFlexible_[axis]; }

    static void Describe(TypeBuilder<LayoutGroup>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The children it places, gathered again for every pass.
    const std::vector<RectTransform*>& GatherChildren();
    /// 0, 0.5 or 1: where along an axis the alignment puts the children.
    float AlignmentOnAxis(int axis) const;
    /// Where a block of `requiredSpace` (without padding) starts along an axis from the top left.
    float StartOffset(int axis, float requiredSpace);
    /// Places a child along an axis: `pos` from the group's top-left corner (x right, y down), and
    /// sets its size there when `size` is 0 or more.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1);
    void SetTotals(int axis, float min, float preferred, float flexible);

    std::vector<RectTransform*> children_;

private:
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

/// Children one after the other along one axis, `spacing` apart. With `childControlWidth` or
/// `childControlHeight` the group sets the children's sizes from their layout sizes (between
/// their minimum and preferred sizes, growing the flexible ones into spare room); otherwise the
/// children keep their sizes and are only placed. Forcing expansion makes every child flexible.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    static void Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& t);

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void ChildSizes(RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min, float& preferred,
                    float& flexible) const;
};

/// Children from left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;
};

/// Children from top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;
};

/// Children in a grid of cells of one size, filled row by row (or column by column) from a
/// corner. The column count is fixed, the row count is fixed, or as many columns fit as the
/// width allows.
class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{16, 16};
    Vec2 spacing{0, 0};
    GridCorner startCorner = GridCorner::TopLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

    /// Columns and rows for the current rectangle and children (what SetLayout uses).
    void CellCounts(int& columns, int& rows);

private:
    /// The same for `n` children, without gathering them again (SetLayout holds the gathered list).
    void CellCountsOf(int n, int& columns, int& rows);

public:
    static void Describe(TypeBuilder<GridLayoutGroup>& t);
};

}  // namespace Engine
