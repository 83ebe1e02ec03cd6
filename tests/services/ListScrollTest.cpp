/*
 * Checks two scrollers that move a content rectangle inside a window: one for a list, told an
 * element's position and height, and one for a grid, told a cell's position. The fixture builds
 * window and content, hands them to a scroller through Setup, and Run then steps the world so that
 * the tween can move the content. Some tests compare the calculated target alone, others look at
 * where the content ends up after stepping, or fill the scrollers' fields from JSON.
 */
#include <gtest/gtest.h>

#include "engine/Transform.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UITypes.hpp"
#include "services/util/ListScroll.hpp"
#include "services/util/UtilTypes.hpp"
#include "support/EngineFixture.hpp"

namespace {

using Brem::VerticalLayoutScrollTweener;
using Brem::VerticalScrollTweener;
using Engine::RectTransform;

class ListScrollTest : public TestSupport::EngineFixture {
protected:
    ListScrollTest() { dt = 1.0f / 60; }

    /// A rectangle `height` tall at local y `y` (under `parent` when given).
    RectTransform& Rect(const char* name, float height, float y = 0, RectTransform* parent = nullptr) {
        Engine::SceneObject* o = world->CreateObject(name);
        if (parent) o->GetTransform().SetParent(&parent->GetTransform(), false);
        RectTransform& r = RectTransform::Require(*o);
        r.SetSizeDelta({100, height});
        // Set after parenting, because y is meant relative to the parent.
        o->GetTransform().SetLocalPosition({0, y, 0});
        return r;
    }
    /// A window 100 tall with a list content inside at local y `content`.
    VerticalLayoutScrollTweener List(float content) {
        RectTransform& viewport = Rect("Viewport", 100);
        RectTransform& list = Rect("Content", 600, content, &viewport);
        VerticalLayoutScrollTweener scroller;
        scroller.Setup({&viewport, &list, 20});
        return scroller;
    }
    /// A window 100 tall over a grid 400 tall at local y `grid`, of cells 20 tall with spacing 4.
    VerticalScrollTweener Grid(float grid, Engine::GridLayoutGroup** layoutOut = nullptr) {
        RectTransform& window = Rect("Window", 100);
        RectTransform& cells = Rect("Grid", 400, grid, &window);
        auto* layout = cells.Owner().AddComponent<Engine::GridLayoutGroup>();
        // The sizes must be in place before Setup, which reads them into the scroller; later
        // changes go unseen until RecalculateParameters.
        layout->cellSize = {20, 20};
        layout->spacing = {4, 4};
        if (layoutOut) *layoutOut = layout;
        VerticalScrollTweener scroller;
        scroller.Setup(window, *layout);
        return scroller;
    }
    void Run(double seconds) {
        // Takes whole steps until the time is reached, so Run(0.1) makes six. The small tolerance
        // keeps rounding in the sum from adding a seventh.
        for (double t = 0; t < seconds - 1e-9; t += dt) Step();
    }
};

// A window 100 tall, elements 20 tall, margin 10.
TEST_F(ListScrollTest, ListScrollsJustFarEnoughForTheElement) {
    // An element's position is its top edge, negative downwards. At -200 with height 20 its bottom
    // lies 220 below the content's top, so the content moves to 220 + 10 - 100 = 130. At -40 under
    // a content at 100 the top is hidden, and 40 - 10 = 30 brings it back. With the content at 40
    // the same element just touches the window's edge and nothing moves, although the margin is
    // not kept.
    const struct {
        const char* name;
        float content;   // the content's local y
        float position;  // the element's local y
        float target;
    } cases[] = {
        {"fully visible: no movement", 0, -40, 0},
        {"far below: its bottom 10 above the window's bottom", 0, -200, 30 + 200 - 100},
        {"above the top: its top 10 below the window's top", 100, -40, 30},
        {"just inside the top edge stays", 40, -40, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VerticalLayoutScrollTweener list = List(c.content);
        EXPECT_FLOAT_EQ(list.ViewportHeight(), 100);
        EXPECT_FLOAT_EQ(list.CurrentContentPosition(), c.content);
        EXPECT_FLOAT_EQ(list.CalculateScrolledPosition(c.position, 20), c.target);
    }
}

TEST_F(ListScrollTest, TheListsScrollTweenMovesTheContentThereInItsTime) {
    VerticalLayoutScrollTweener list = List(0);
    RectTransform& content = *list.content.Get();
    Engine::Tween tween = list.GetScrollTween(-200, 20);
    EXPECT_TRUE(list.scrollTween == tween);
    EXPECT_FLOAT_EQ(static_cast<float>(tween.Duration()), 0.2f);
    Run(0.1);
    const float midway = content.GetTransform().LocalPosition().y;
    // Six steps are half of the 0.2 seconds, so the content must be strictly between 0 and 130,
    // whatever the easing curve.
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 130);
    Run(0.15);
    EXPECT_FLOAT_EQ(content.GetTransform().LocalPosition().y, 130);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 130) << "the rectangle follows its transform";
    EXPECT_FALSE(tween.IsActive());
}

// The element spans 40 to 60 in a window of 100. The scroller still hands out an active tween
// here, not an empty one.
TEST_F(ListScrollTest, AVisibleElementGivesATweenThatDoesNotMove) {
    VerticalLayoutScrollTweener list = List(0);
    Engine::Tween tween = list.GetScrollTween(-40, 20);
    ASSERT_TRUE(tween.IsActive());
    Run(0.3);
    EXPECT_FLOAT_EQ(list.CurrentContentPosition(), 0);
}

TEST_F(ListScrollTest, KillingTheScrollStopsTheContentWhereItIs) {
    struct Case {
        const char* name;
        bool grid;
    };
    for (const Case& c : {Case{"list", false}, Case{"grid", true}}) {
        SCOPED_TRACE(c.name);
        VerticalLayoutScrollTweener list = List(0);
        VerticalScrollTweener grid = Grid(0);
        Engine::Transform& moved = c.grid ? grid.grid.Get()->GetTransform() : list.content.Get()->GetTransform();
        if (c.grid) grid.GetScrollTween(-150);
        else list.GetScrollTween(-200, 20);
        Run(0.1);
        if (c.grid) grid.killTween();
        else list.KillTween();
        const float stopped = moved.LocalPosition().y;
        EXPECT_GT(stopped, 0);
        // Longer than what was left of the 0.2 seconds, so a tween that had survived the kill
        // would have moved the content on.
        Run(0.3);
        EXPECT_FLOAT_EQ(moved.LocalPosition().y, stopped);
    }
}

TEST_F(ListScrollTest, AScrollMadeToRunOnRealTimeMovesWhileTheGameIsPaused) {
    VerticalLayoutScrollTweener list = List(0);
    world->GetTime().timeScale = 0;
    // The domain is set on the returned handle before the first step; at a time scale of 0 a tween
    // on scaled time would stay at its start.
    list.GetScrollTween(-200, 20).SetTimeDomain(Engine::TimeDomain::Unscaled);
    Run(0.3);
    EXPECT_FLOAT_EQ(list.CurrentContentPosition(), 130);
}

// A window 100 tall over a grid 400 tall of cells 20 tall with spacing 4 (half cell 12), margin 8.
TEST_F(ListScrollTest, GridScrollsToTheCellAndNeverPastItsEnds) {
    // Here the position is the cell's centre, and the half cell, (20 + 4) / 2 = 12, leads to its
    // edges. The first cell gives 12 - 12 - 8 = -8, which is raised to 0; the cell at -500 gives
    // 500 + 12 - 100 + 8 = 420, which is cut to the grid's height of 400.
    const struct {
        const char* name;
        float grid;
        float cell;
        float target;
    } cases[] = {
        {"visible cell: no movement", 0, -50, 0},
        {"first cell above the top: back to the top, not beyond", 50, -12, 0},
        {"cell above the top: its top 8 below the window's top", 200, -150, 150 - 12 - 8},
        {"cell below: its bottom 8 above the window's bottom", 0, -150, 150 + 12 - 100 + 8},
        {"a cell past the grid: its height at most", 0, -500, 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VerticalScrollTweener grid = Grid(c.grid);
        EXPECT_FLOAT_EQ(grid.rectHeight, 100);
        EXPECT_FLOAT_EQ(grid.verticalSize, 20);
        EXPECT_FLOAT_EQ(grid.halfCellHeight, 12);
        const float target = grid.CalculateScrolledPosition(c.cell);
        EXPECT_FLOAT_EQ(target, c.target);
        EXPECT_GE(target, 0);
        EXPECT_LE(target, 400);
        grid.GetScrollTween(c.cell);
        Run(0.25);
        EXPECT_FLOAT_EQ(grid.CurrentGridPosition(), c.target);
    }
}

TEST_F(ListScrollTest, TheGridReadsItsSizesAgainWhenAsked) {
    Engine::GridLayoutGroup* layout = nullptr;
    VerticalScrollTweener grid = Grid(0, &layout);
    layout->cellSize = {30, 30};
    layout->spacing = {0, 10};
    grid.scrollTransform.Get()->SetSizeDelta({100, 60});
    EXPECT_FLOAT_EQ(grid.rectHeight, 100) << "until asked";
    grid.RecalculateParameters();
    EXPECT_FLOAT_EQ(grid.rectHeight, 60);
    EXPECT_FLOAT_EQ(grid.verticalSize, 30);
    EXPECT_FLOAT_EQ(grid.halfCellHeight, 20);
}

// The first two scrollers were never given rectangles, while the third had a content and lost it
// when its object was destroyed. In both states the answer is an inactive tween, and killing with
// no tween running must be harmless.
TEST_F(ListScrollTest, ScrollersWithoutTheirRectanglesMakeNoTween) {
    VerticalLayoutScrollTweener list;
    EXPECT_FALSE(list.GetScrollTween(-200, 20).IsActive());
    list.KillTween();
    VerticalScrollTweener grid;
    EXPECT_FALSE(grid.GetScrollTween(-200).IsActive());
    grid.killTween();
    VerticalLayoutScrollTweener gone = List(0);
    world->Destroy(&gone.content.Get()->Owner());
    Step();
    EXPECT_FALSE(gone.GetScrollTween(-200, 20).IsActive());
}

/// A list component holding the scrollers in its fields, as the menus' lists do.
struct ScrollingList : Engine::Component {
    VerticalLayoutScrollTweener list;
    VerticalScrollTweener grid;
};

TEST_F(ListScrollTest, AListsFileSetsItsScrollers) {
    Brem::RegisterUtilTypes();
    // Both registrations come before SetJson, which finds the fields by the names given here.
    Engine::TypeRegistry::Component<ScrollingList>("ListScrollTest.ScrollingList")
        .Field("list", &ScrollingList::list)
        .Field("grid", &ScrollingList::grid);
    auto* owner = world->CreateObject("List")->AddComponent<ScrollingList>();
    Engine::FieldAccess::SetJson(*owner, "list", R"({"scrollMovement": 0.5, "aditionalOffset": 4})");
    Engine::FieldAccess::SetJson(*owner, "grid", R"({"moveOffset": 2})");
    EXPECT_FLOAT_EQ(owner->list.scrollMovement, 0.5f);
    EXPECT_FLOAT_EQ(owner->list.aditionalOffset, 4);
    EXPECT_FLOAT_EQ(owner->grid.moveOffset, 2);
    EXPECT_FLOAT_EQ(owner->grid.scrollMovement, 0.2f) << "a field left out keeps its default";
}

}  // namespace
