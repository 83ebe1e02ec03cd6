/*
 * Checks how layout groups, preferred sizes and the aspect ratio fitter size and place rectangles
 * in one container, without drawing a frame. The tests add children and components, run a layout
 * pass, and compare the resulting rectangles, cell counts or preferred sizes with numbers worked
 * out by hand. Group and fitter fields are written directly, so Layout is called again after they
 * change and before rectangles are read. Passes build on each other: a size written into a child
 * by one pass is still there when the next begins.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UIFixture.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/ui/AspectRatioFitter.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/UILayout.hpp"

using namespace Engine;
using UITest::UIFixture;

namespace {

/// A 100 x 100 container with its pivot at its top-left corner, in the middle of the canvas, so
/// that the children's places read as offsets from that corner (x right, y down).
class UILayouts : public UIFixture {
protected:
    UILayouts() {
        container = Element("Container", nullptr, {0, 0}, {100, 100});
        // A child's local position is measured from its parent's pivot, so this makes the top-left
        // corner the origin. Placed relies on it: with a centred pivot its results would be off by
        // 50, half the container, on both axes.
        RectTransform::Of(*container)->SetPivot({0, 1});
    }
    RectTransform& Add(const std::string& name, Vec2 size) {
        return *RectTransform::Of(*Element(name, container, {0, 0}, size));
    }
    /// The child's rectangle from the container's top-left corner: x right, y down.
    static Rect Placed(RectTransform& child) {
        const Vec2 p = child.GetTransform().LocalPosition().xy();
        const Rect r = child.GetRect();
        // Local y runs up, so the top edge is negated to read downwards. A 90 x 10 child with a
        // centred pivot at (49, -7) has xMin -45 and yMax 5, which gives x = 49 - 45 = 4 and y =
        // -(-7 + 5) = 2.
        return {p.x + r.xMin(), -(p.y + r.yMax()), r.width, r.height};
    }
    // Runs the layout through the canvas alone; no frame is stepped, so nothing here may depend on
    // rendered pixels.
    void Layout() { canvas->Prepare(); }

    SceneObject* container = nullptr;
};

TEST_F(UILayouts, AVerticalGroupStacksItsChildrenWithPaddingAndSpacing) {
    auto* group = container->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom. The width left for children is 100 - 4 - 6 = 90; the
    // second child starts at 2 + 10 + 5 = 17 and the last at 17 + 20 + 5 = 42.
    group->padding = {4, 6, 2, 3};
    group->spacing = 5;
    group->childControlHeight = false;
    group->childForceExpandHeight = false;
    RectTransform& a = Add("A", {20, 10});
    RectTransform& b = Add("B", {30, 20});
    RectTransform& hidden = Add("Hidden", {30, 30});
    // It sits between two visible children, so counting it would push the last one down by 30 + 5,
    // from 42 to 77.
    hidden.Owner().SetActive(false);
    RectTransform& c = Add("C", {30, 15});
    Layout();
    // The width is controlled and stretched over the padded width; the heights are kept.
    EXPECT_EQ(Placed(a), (Rect{4, 2, 90, 10}));
    EXPECT_EQ(Placed(b), (Rect{4, 17, 90, 20}));
    EXPECT_EQ(Placed(c), (Rect{4, 42, 90, 15})) << "an inactive child takes no room";
    EXPECT_EQ(group->PreferredSize(1), 2 + 10 + 5 + 20 + 5 + 15 + 3);
    // Aligned to the bottom right without stretching, the block keeps its sizes.
    group->childAlignment = BoxAlignment::BottomRight;
    group->childForceExpandWidth = false;
    group->childControlWidth = false;
    // The first pass widened these children to 90. With the width no longer controlled the group
    // would keep that, so their own sizes are put back first.
    a.SetSizeDelta({20, 10});
    c.SetSizeDelta({30, 15});
    Layout();
    // The children and gaps take 10 + 5 + 20 + 5 + 15 = 55 and end at 100 - 3 = 97, so the block
    // starts at 42. The right edge is 100 - 6 = 94, which puts a child 20 wide at 74.
    EXPECT_EQ(Placed(a), (Rect{74, 42, 20, 10}));
    EXPECT_EQ(Placed(c), (Rect{64, 82, 30, 15}));
}

TEST_F(UILayouts, AHorizontalGroupSharesSpareRoomByFlexibleSizes) {
    auto* group = container->AddComponent<HorizontalLayoutGroup>();
    group->spacing = 10;
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    // All three start at zero size, so any extent they end up with comes from the group and their
    // layout elements.
    RectTransform& fixed = Add("Fixed", {0, 0});
    auto* fe = fixed.Owner().AddComponent<LayoutElement>();
    fe->preferredWidth = 20;
    fe->preferredHeight = 8;
    RectTransform& one = Add("One", {0, 0});
    one.Owner().AddComponent<LayoutElement>()->flexibleWidth = 1;
    RectTransform& three = Add("Three", {0, 0});
    three.Owner().AddComponent<LayoutElement>()->flexibleWidth = 3;
    Layout();
    // 100 - 20 - 2 x 10 = 60 spare, shared 1 : 3.
    EXPECT_EQ(Placed(fixed), (Rect{0, 0, 20, 8}));
    // It starts after the fixed child and one gap, 20 + 10 = 30, and gets a quarter of the spare
    // 60. Its height stays 0 because it asks for none and expansion is off.
    EXPECT_EQ(Placed(one), (Rect{30, 0, 15, 0}));
    EXPECT_EQ(Placed(three), (Rect{55, 0, 45, 0}));
    // A child that ignores layouts keeps its own place.
    three.Owner().GetComponent<LayoutElement>()->ignoreLayout = true;
    three.SetAnchoredPosition({1, 2});
    Layout();
    EXPECT_EQ(three.AnchoredPosition(), Vec2(1, 2));
    // With the ignored child gone, its gap goes too: 100 - 20 - 10 = 70 is spare and the only
    // flexible child takes it whole.
    EXPECT_EQ(Placed(one), (Rect{30, 0, 70, 0}));
}

TEST_F(UILayouts, AGridCountsTheCellsItHasNowBeforeAnyLayoutPass) {
    auto* grid = container->AddComponent<GridLayoutGroup>();
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 5;
    int columns = 0, rows = 0;
    for (int i = 0; i < 21; ++i) Add("Cell" + std::to_string(i), {1, 1});
    // No pass has run yet, so the answer must come from the children as they are now: 21 cells in
    // 5 columns need 4 full rows and one more.
    grid->CellCounts(columns, rows);
    EXPECT_EQ(columns, 5);
    EXPECT_EQ(rows, 5) << "21 cells made a moment ago";
    Layout();
    for (int i = 0; i < 30; ++i) Add("More" + std::to_string(i), {1, 1});
    // Hiding one of the 51 cells makes the result telling: 50 active cells give 10 rows, counting
    // the hidden one would give 11, and a count kept from the last pass would give 5.
    container->GetTransform().GetChild(0)->Owner().SetActive(false);
    grid->CellCounts(columns, rows);
    EXPECT_EQ(rows, 10) << "50 active cells after the last layout pass saw 21";
}

TEST_F(UILayouts, AGridFillsRowsFromItsStartCornerWithAFixedColumnCount) {
    auto* grid = container->AddComponent<GridLayoutGroup>();
    grid->cellSize = {20, 10};
    grid->spacing = {5, 2};
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 3;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&Add("Cell" + std::to_string(i), {1, 1}));
    Layout();
    EXPECT_EQ(Placed(*cells[0]), (Rect{0, 0, 20, 10}));
    EXPECT_EQ(Placed(*cells[2]), (Rect{50, 0, 20, 10}));
    // The fourth cell wraps to the second row, one cell height and one gap down: 10 + 2 = 12.
    EXPECT_EQ(Placed(*cells[3]), (Rect{0, 12, 20, 10}));
    EXPECT_EQ(grid->PreferredSize(0), 3 * 20 + 2 * 5);
    EXPECT_EQ(grid->PreferredSize(1), 2 * 10 + 2);
    grid->startCorner = GridCorner::TopRight;
    grid->childAlignment = BoxAlignment::Center;
    Layout();
    // The 70 x 22 block is centred; the first cell is at its right end.
    EXPECT_EQ(Placed(*cells[0]), (Rect{65, 39, 20, 10}));
    EXPECT_EQ(Placed(*cells[3]), (Rect{65, 51, 20, 10}));
    // As many columns as fit: four of 20 + 5 in 100.
    grid->constraint = GridConstraint::Flexible;
    grid->startCorner = GridCorner::TopLeft;
    grid->childAlignment = BoxAlignment::TopLeft;
    Layout();
    // Four columns need 4 x 20 + 3 x 5 = 95, while a fifth would need 120. The last gap is not
    // counted, and the fifth cell opens the second row.
    EXPECT_EQ(Placed(*cells[3]), (Rect{75, 0, 20, 10}));
    EXPECT_EQ(Placed(*cells[4]), (Rect{0, 12, 20, 10}));
}

TEST_F(UILayouts, NestedGroupsAndTextsOfferTheSizesTheirContentNeeds) {
    // The expected text sizes depend on the default font's glyphs, so the test stops here without
    // one.
    ASSERT_NE(Font::Default(), nullptr);
    auto* outer = container->AddComponent<VerticalLayoutGroup>();
    outer->childForceExpandHeight = false;
    outer->spacing = 2;
    // A row holding a label and a fixed icon side by side.
    SceneObject* row = &Add("Row", {0, 0}).Owner();
    auto* inner = row->AddComponent<HorizontalLayoutGroup>();
    inner->padding = {1, 1, 1, 1};
    inner->childForceExpandWidth = false;
    inner->childForceExpandHeight = false;
    SceneObject* label = Element("Label", row, {0, 0}, {0, 0});
    label->AddComponent<TextLabel>()->text = "Hello";  // 40 x 16 in Unifont
    SceneObject* icon = Element("Icon", row, {0, 0}, {0, 0});
    icon->AddComponent<UIImage>()->sprite = Sprites::Solid(8, 6, Color32(255, 0, 0, 255));
    RectTransform& second = Add("Second", {0, 0});
    second.Owner().AddComponent<LayoutElement>()->preferredHeight = 5;
    Layout();
    EXPECT_EQ(UILayout::PreferredSize(*RectTransform::Of(*label), 0), 40);
    EXPECT_EQ(UILayout::PreferredSize(*RectTransform::Of(*label), 1), 16);
    EXPECT_EQ(inner->PreferredSize(0), 1 + 40 + 8 + 1);
    // Across the row's direction the tallest child counts, not the sum: the label's 16 beats the
    // icon's 6.
    EXPECT_EQ(inner->PreferredSize(1), 1 + 16 + 1);
    EXPECT_EQ(outer->PreferredSize(1), 18 + 2 + 5);
    EXPECT_EQ(Placed(*RectTransform::Of(*row)), (Rect{0, 0, 100, 18}));
    EXPECT_EQ(Placed(second), (Rect{0, 20, 100, 5}));
    EXPECT_EQ(RectTransform::Of(*icon)->Size(), Vec2(8, 6)) << "an image's preferred size is its sprite's";
    // A wrapped text grows taller in a narrow rectangle.
    RectTransform& narrow = *RectTransform::Of(*Element("Narrow", nullptr, {0, 0}, {48, 10}));
    narrow.Owner().AddComponent<TextLabel>()->text = "Hello there";
    EXPECT_EQ(UILayout::PreferredSize(narrow, 1), 16 * 2) << "two lines of 16";
}

TEST_F(UILayouts, AnAspectRatioFitterKeepsItsProportions) {
    struct Case {
        AspectMode mode;
        Vec2 parent;
        Vec2 start;
        Vec2 size;
    };
    // The ratio is width over height, 3 in each case. Fitting a 900 x 400 parent takes the full
    // width and 900 / 3 = 300 of height; enveloping 300 x 400 takes the full height and 400 x 3 =
    // 1200 of width, since 300 x 100 would not cover it.
    const Case cases[] = {
        {AspectMode::WidthControlsHeight, {100, 100}, {60, 10}, {60, 20}},
        {AspectMode::HeightControlsWidth, {100, 100}, {60, 10}, {30, 10}},
        {AspectMode::FitInParent, {900, 400}, {1, 1}, {900, 300}},
        {AspectMode::FitInParent, {300, 400}, {1, 1}, {300, 100}},
        {AspectMode::EnvelopeParent, {300, 400}, {1, 1}, {1200, 400}},
    };
    for (const Case& c : cases) {
        RectTransform::Of(*container)->SetSizeDelta(c.parent);
        RectTransform& child = Add("Child", c.start);
        auto* fitter = child.Owner().AddComponent<AspectRatioFitter>();
        fitter->aspectMode = c.mode;
        fitter->aspectRatio = 3;
        Layout();
        EXPECT_EQ(child.Size(), c.size) << "mode " << static_cast<int>(c.mode);
        if (c.mode == AspectMode::FitInParent) { EXPECT_EQ(Placed(child).x, (c.parent.x - c.size.x) / 2); }
        // Switched off, it leaves the rectangle as it made it.
        fitter->SetEnabled(false);
        RectTransform::Of(*container)->SetSizeDelta(c.parent * 2);
        Layout();
        if (c.mode == AspectMode::WidthControlsHeight) { EXPECT_EQ(child.Size(), c.size); }
        // The container is reused, so each case starts without the previous child.
        world->DestroyImmediate(&child.Owner());
    }
}

}  // namespace
