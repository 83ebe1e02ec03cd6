#include <gtest/gtest.h>

#include "engine/Transform.hpp"
#include "services/util/ListScroll.hpp"
#include "support/EngineFixture.hpp"

namespace {

using Brem::VerticalLayoutScrollTweener;
using Brem::VerticalScrollTweener;

class ListScrollTest : public TestSupport::EngineFixture {
protected:
    Engine::Transform& Content(float y) {
        Engine::Transform& t = world->CreateObject("Content")->GetTransform();
        t.SetLocalPosition({0, y, 0});
        return t;
    }
};

// A window 100 tall, elements 20 tall, margin 10.
TEST_F(ListScrollTest, ListScrollsJustFarEnoughForTheElement) {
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
        VerticalLayoutScrollTweener list;
        list.Setup({nullptr, &Content(c.content), 100, 20});
        EXPECT_FLOAT_EQ(list.CurrentContentPosition(), c.content);
        EXPECT_FLOAT_EQ(list.CalculateScrolledPosition(c.position, 20), c.target);
    }
}

// A window 100 tall over a grid 400 tall of cells 20 tall with spacing 4 (half cell 12), margin 8.
TEST_F(ListScrollTest, GridScrollsToTheCellAndNeverPastItsEnds) {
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
        VerticalScrollTweener grid;
        grid.Setup(&Content(c.grid), 100, 20, 4, 400);
        EXPECT_FLOAT_EQ(grid.HalfCellHeight(), 12);
        const float target = grid.CalculateScrolledPosition(c.cell);
        EXPECT_FLOAT_EQ(target, c.target);
        EXPECT_GE(target, 0);
        EXPECT_LE(target, 400);
    }
}

}  // namespace
