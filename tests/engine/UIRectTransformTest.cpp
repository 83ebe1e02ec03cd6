/*
 * Checks the arithmetic that turns anchors, pivot, offsets and size into a rectangle's place, and
 * the mapping between world and canvas points. Most of the work happens on children of a 200 x 100
 * parent at the centre of the canvas, where world coordinates equal screen pixels and the centre
 * is (160, 90). Setters are expected to act at once, so their results are read without stepping a
 * frame. A Step is used where the canvas's own refresh or the drawn pixels matter.
 */
#include <gtest/gtest.h>

#include "UIFixture.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/render/Camera.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/UIGeometry.hpp"

using namespace Engine;
using UITest::UIFixture;

namespace {

/// Counts the changes of size of its rectangle.
class SizeWatcher : public UIBehaviour {
public:
    int changes = 0;
    Vec2 lastSize;

protected:
    void OnRectSizeChanged() override {
        ++changes;
        // Read during the callback, so it shows whether the rectangle already has its new size
        // when the change is reported.
        lastSize = GetRectTransform().Size();
    }
};

/// A 200 x 100 parent in the middle of the canvas.
class UIRect : public UIFixture {
protected:
    UIRect() {
        parentObject = Element("Parent", nullptr, {0, 0}, {200, 100});
        parent = RectTransform::Of(*parentObject);
    }
    RectTransform& Child(const std::string& name = "Child") {
        // Starts with zero size at its anchor; tests set the rest themselves.
        return *RectTransform::Of(*Element(name, parentObject, {0, 0}, {0, 0}));
    }

    SceneObject* parentObject = nullptr;
    RectTransform* parent = nullptr;
};

TEST_F(UIRect, AnchorsPivotAndOffsetsPlaceTheRectangleInItsParent) {
    struct Case {
        const char* what;
        Vec2 parentPivot;
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        // This is the anchor point in the parent's space plus the anchored position. When the two
        // anchors differ, the pivot picks the point between them.
        Vec2 localPosition;  // where the pivot lands in the parent's space
        Rect rect;           // in the element's own space
    };
    // Size is the span between the anchors plus sizeDelta. For the strip along the top, the width
    // is 200 - 8 = 192 and the height 0 + 16 = 16. Its anchor point is (0, 50), half way along the
    // top edge, so an offset of (0, -4) puts the pivot at (0, 46).
    const Case cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {40, 20},
         {0, 0},
         {-20, -10, 40, 20}},
        {"bottom-left corner", {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {10, 5}, {40, 20}, {-90, -45}, {0, 0, 40, 20}},
        {"top-right corner", {0.5f, 0.5f}, {1, 1}, {1, 1}, {1, 1}, {-10, -5}, {40, 20}, {90, 45}, {-40, -20, 40, 20}},
        {"stretched, inset",
         {0.5f, 0.5f},
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -10},
         {0, 0},
         {-90, -45, 180, 90}},
        {"strip along the top",
         {0.5f, 0.5f},
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, -4},
         {-8, 16},
         {0, 46},
         {-96, -16, 192, 16}},
        {"part of the parent",
         {0.5f, 0.5f},
         {0.25f, 0},
         {0.75f, 0.5f},
         {0, 0},
         {2, 3},
         {0, 0},
         {-48, -47},
         {0, 0, 100, 50}},
        {"parent pivot at its corner",
         {0, 0},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {10, 10},
         {100, 50},
         {-5, -5, 10, 10}},
    };
    for (const Case& c : cases) {
        // The parent's pivot is the origin of its children's local space. Moved to the bottom-left
        // corner, it makes the parent's centre (100, 50) instead of (0, 0).
        parent->SetPivot(c.parentPivot);
        RectTransform& r = Child(c.what);
        r.SetAnchors(c.anchorMin, c.anchorMax);
        r.SetPivot(c.pivot);
        r.SetSizeDelta(c.sizeDelta);
        // Written last, so it is measured from the final anchors and pivot.
        r.SetAnchoredPosition(c.anchoredPosition);
        EXPECT_EQ(r.GetTransform().LocalPosition().xy(), c.localPosition) << c.what;
        EXPECT_EQ(r.GetRect(), c.rect) << c.what;
        EXPECT_EQ(r.AnchoredPosition(), c.anchoredPosition) << c.what;
    }
}

TEST_F(UIRect, OffsetsSetTheCornersFromTheAnchorPoints) {
    RectTransform& r = Child();
    r.SetAnchors({0, 0}, {1, 1});
    r.SetOffsetMin({10, 5});
    r.SetOffsetMax({-20, -15});
    EXPECT_EQ(r.OffsetMin(), Vec2(10, 5));
    EXPECT_EQ(r.OffsetMax(), Vec2(-20, -15));
    // The insets come off the parent's size: 200 - 10 - 20 = 170 and 100 - 5 - 15 = 80.
    EXPECT_EQ(r.Size(), Vec2(170, 80));
    const auto corners = r.WorldCorners();  // the parent sits at the screen's centre
    EXPECT_EQ(corners[0], Vec2(160 - 100 + 10, 90 - 50 + 5));
    EXPECT_EQ(corners[2], Vec2(160 + 100 - 20, 90 + 50 - 15));
    // Axis 0 is the width. The anchors stay stretched, so the delta becomes 50 - 200 = -150, while
    // the height keeps its 80 - 100 = -20.
    r.SetSizeWithCurrentAnchors(0, 50);
    EXPECT_EQ(r.Size(), Vec2(50, 80));
    EXPECT_EQ(r.SizeDelta(), Vec2(-150, -20));
}

TEST_F(UIRect, AParentsNewSizeStretchesItsChildrenAndIsReportedOnce) {
    RectTransform& stretched = Child("Stretched");
    stretched.SetAnchors({0, 0}, {1, 1});
    RectTransform& corner = Child("Corner");
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetSizeDelta({10, 10});
    corner.SetAnchoredPosition({-5, -5});
    // The watchers are added after the children are set up, so only the parent's changes below are
    // counted.
    auto* parentWatch = parentObject->AddComponent<SizeWatcher>();
    auto* childWatch = stretched.Owner().AddComponent<SizeWatcher>();
    auto* cornerWatch = corner.Owner().AddComponent<SizeWatcher>();
    parent->SetSizeDelta({300, 120});
    EXPECT_EQ(parentWatch->changes, 1);
    EXPECT_EQ(childWatch->changes, 1);
    EXPECT_EQ(childWatch->lastSize, Vec2(300, 120));
    EXPECT_EQ(cornerWatch->changes, 0) << "a fixed size does not change";
    // The parent's top-right corner is now at (150, 60) from its centre, and the child keeps its
    // (-5, -5) from there.
    EXPECT_EQ(corner.GetTransform().LocalPosition().xy(), Vec2(145, 55)) << "it follows its anchor";
    EXPECT_EQ(corner.AnchoredPosition(), Vec2(-5, -5));
    parent->SetAnchoredPosition({30, 0});
    parent->SetSizeDelta({300, 120});
    EXPECT_EQ(parentWatch->changes, 1) << "moves and unchanged sizes are not changes of size";
    // The frame refreshes the rectangles again, which must not report a size that is still the
    // same.
    Step();
    EXPECT_EQ(parentWatch->changes, 1);
}

TEST_F(UIRect, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform& r = Child();
    r.SetAnchors({0, 0}, {0, 0});
    r.SetSizeDelta({10, 10});
    r.GetTransform().SetLocalPosition({-50, -20, 3});
    // The bottom-left anchor lies at (-100, -50) in the parent's space, so (-50, -20) is (50, 30)
    // away from it.
    EXPECT_EQ(r.AnchoredPosition(), Vec2(50, 30));
    r.GetTransform().SetPosition({0, 0, 0});  // the screen's bottom-left corner
    // The parent's pivot is at (160, 90) in the world, so the local position becomes (-160, -90),
    // which is (-60, -40) from the anchor.
    EXPECT_EQ(r.AnchoredPosition(), Vec2(-60, -40));
    // A later change of the parent keeps it at its anchored position: its anchor moved 50 right.
    parent->SetSizeDelta({100, 100});
    EXPECT_EQ(r.AnchoredPosition(), Vec2(-60, -40));
    // The narrower parent has its left edge at -50, so x is -50 - 60 = -110. The height did not
    // change, so y stays at -90.
    EXPECT_EQ(r.GetTransform().LocalPosition(), Vec3(-110, -90, 0));
    EXPECT_EQ(r.GetTransform().Position(), Vec3(50, 0, 0));
    // Moved to another parent with its world place kept.
    SceneObject* other = Element("Other", nullptr, {50, 0}, {20, 20});
    r.GetTransform().SetParent(&other->GetTransform());
    EXPECT_EQ(r.GetTransform().Position(), Vec3(50, 0, 0));
    // The new parent's pivot is at (210, 90), so the local position is (-160, -90). Its
    // bottom-left anchor is at (-10, -10), which leaves (-150, -80).
    EXPECT_EQ(r.AnchoredPosition(), Vec2(-150, -80));
}

TEST_F(UIRect, FieldsWrittenByNameTakeEffectOnRefreshAndEachFrame) {
    // Comes before the first FieldAccess call, which looks fields up by name.
    RegisterEngineTypes();
    RectTransform& r = Child();
    FieldAccess::SetJson(r, "sizeDelta", "[30, 40]");
    FieldAccess::SetJson(r, "anchoredPosition", "[7, 8]");
    r.Refresh();
    EXPECT_EQ(r.Size(), Vec2(30, 40));
    EXPECT_EQ(r.GetTransform().LocalPosition().xy(), Vec2(7, 8));
    FieldAccess::SetJson(r, "anchoredPosition", "[1, 2]");
    // Refresh is not called this time; the frame alone has to apply the written field.
    Step();
    EXPECT_EQ(r.GetTransform().LocalPosition().xy(), Vec2(1, 2))
        << "the canvas refreshes its rectangles before drawing";
    EXPECT_EQ(FieldAccess::GetJson(r, "pivot"), "[0.5,0.5]");
}

TEST_F(UIRect, WorldPointsMapToCanvasPointsThroughTheCamera) {
    camera->GetTransform().SetPosition({10, 5, -10});
    struct Case {
        Vec3 world;
        Vec2 inCanvas;  // from the canvas's centre, in pixels
    };
    // Each offset from the camera is multiplied by 8: for the last case (-10 - 10) x 8 = -160 and
    // (16.25 - 5) x 8 = 90.
    const Case cases[] = {
        {{10, 5, 0}, {0, 0}},            // the camera's centre is the screen's centre
        {{12, 5, 0}, {16, 0}},           // 8 pixels a unit
        {{10, 3.5f, 0}, {0, -12}},       //
        {{-10, 16.25f, 0}, {-160, 90}},  // the top-left corner of the view
    };
    RectTransform& root = canvas->GetRectTransform();
    for (const Case& c : cases) {
        Vec2 local;
        ASSERT_TRUE(UIGeometry::WorldToLocalPoint(*camera, c.world, root, local));
        EXPECT_EQ(local, c.inCanvas);
        // And back: the place of that canvas point in the world.
        const Vec3 back = UIGeometry::LocalToWorldPoint(*camera, root, local, 2);
        EXPECT_NEAR(back.x, c.world.x, 1e-4);
        EXPECT_NEAR(back.y, c.world.y, 1e-4);
        EXPECT_EQ(back.z, 2);
    }
    // A balloon placed there stands over the character: its pixels are where the world point is drawn.
    SceneObject* balloon = Element("Balloon", nullptr, {0, 0}, {4, 4});
    Vec2 local;
    UIGeometry::WorldToLocalPoint(*camera, {14, 8, 0}, root, local);
    RectTransform::Of(*balloon)->SetAnchoredPosition(local);
    balloon->AddComponent<UIImage>()->color = Color(1, 0, 0, 1);
    // The pixels below are read from the last frame, so one has to be drawn after the balloon is
    // placed.
    Step();
    const Vec3 screen = camera->WorldToScreenPoint({14, 8, 0});
    EXPECT_EQ(Pixel(int(screen.x), int(screen.y)), Color32(255, 0, 0, 255));
    // The point is (4, 3) units from the camera, so the balloon is centred at screen (192, 114)
    // and reaches 2 pixels each way. Three pixels to the right is past its edge and shows the
    // camera's background colour.
    EXPECT_EQ(Pixel(int(screen.x) + 3, int(screen.y)), Color32(10, 20, 30, 255));
}

}  // namespace
