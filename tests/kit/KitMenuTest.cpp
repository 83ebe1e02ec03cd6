/*
 * Checks how the basic and scrolling menus lay out rows, move the selection, time their input and
 * carry out item actions. Make builds a menu with counting items, and the test then steps the
 * world so that the rows appear before it sends keys or stick values. Most timing here rests on a
 * 0.2 s cool-down, 12 frames, that starts when the menu is shown and again with each move. The
 * items and menuObject members describe the latest menu made, so a test with two menus keeps its
 * own pointers to the first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KitFixture.hpp"
#include "KitUIFakes.hpp"
#include "engine/Input.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/Resources.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/text/TextTypes.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UITypes.hpp"
#include "kit/menu/UIBasicMenu.hpp"
#include "kit/menu/UIMenuItem.hpp"
#include "kit/menu/UIMenuItemRenderers.hpp"
#include "kit/menu/UIScrollingMenu.hpp"

using namespace Stridekit;
using namespace Stridekit::Extras;
using Engine::KeyCode;
using KitTests::PadInput;

namespace {

/// An item that counts its confirms and can be hidden.
class CountingItem : public UIMenuItem {
public:
    // Confirming only raises this count, so a test can see how often the menu called the item
    // without causing any other effect.
    int confirmed = 0;
    // The menu learns of a change through IsActive when it refreshes, so a test that writes this
    // must call Refresh afterwards.
    bool shown = true;
    bool IsActive() override { return shown; }
    void DoAction() override { ++confirmed; }
};

class KitMenu : public KitTests::KitFixture {
protected:
    KitMenu() {
        world->AddSystem<Engine::InputSystem>();
        Engine::RegisterUITypes();
        Engine::RegisterTextTypes();
        row = Engine::Resources::Load<Engine::ObjectTemplate>("Kit/MenuRow");
    }

    /// A menu of `count` counting items, shown from the start unless `hidden`.
    template <class Menu = UIBasicMenu> Menu* Make(int count, int initial = 0, bool hidden = false) {
        // Items are created before the menu component, so its children are in place when it is
        // added. Nothing is stepped here: rows can be looked up only after the caller has run at
        // least one frame. The initial selection is passed on unchecked, which lets a test hand in
        // one that is out of range.
        menuObject = Object("Menu");
        Engine::SceneObject* rows = Object("Rows");
        Engine::RectTransform::Require(*rows);
        rows->GetTransform().SetParent(&menuObject->GetTransform());
        rows->SetActive(!hidden);
        // Forgets the items of an earlier menu without destroying them; they stay in the world
        // under their own menu object.
        items.clear();
        for (int i = 0; i < count; ++i) {
            Engine::SceneObject* o = Object("Item" + std::to_string(i));
            o->GetTransform().SetParent(&menuObject->GetTransform());
            auto* item = o->AddComponent<CountingItem>();
            item->title = "Item " + std::to_string(i);
            items.push_back(item);
        }
        world->BeginBatch();
        auto* menu = menuObject->AddComponent<Menu>();
        menu->visibleComponent = rows;
        menu->menuItemTemplate = row;
        menu->initialSelection = initial;
        world->EndBatch();
        return menu;
    }
    Engine::ScriptedInput& Keys() { return Engine::Input::Script(); }
    void Tap(KeyCode key) {
        Keys().TapKey(key);
        Step();
    }
    // Takes the index of an item, not of a visible row. With item 1 hidden, index 2 still means
    // the third item, although it is then drawn second.
    float RowY(UIBasicMenu& menu, int item) { return menu.RowFor(*items[item])->GetTransform().LocalPosition().y; }

    std::shared_ptr<Engine::ObjectTemplate> row;
    Engine::SceneObject* menuObject = nullptr;
    std::vector<CountingItem*> items;
};

// Each row lies 16 units below the one before. The text is the title, a space and the item's extra
// info, so a counting item, which gives none, ends in a space.
TEST_F(KitMenu, RowsAreMadeFromTheTemplateOneUnderAnother) {
    UIBasicMenu* menu = Make(3);
    Step();
    ASSERT_EQ(menu->ActiveMenuItems().size(), 3u);
    EXPECT_EQ(menu->RowFor(*items[1])->Name(), "UI_Item 1");
    EXPECT_FLOAT_EQ(RowY(*menu, 0), 0);
    EXPECT_FLOAT_EQ(RowY(*menu, 1), -16);
    EXPECT_FLOAT_EQ(RowY(*menu, 2), -32);
    auto* text = menu->RowFor(*items[0])->GetComponent<Engine::TextLabel>();
    EXPECT_EQ(text->text, "Item 0 ");
}

TEST_F(KitMenu, AHeldArrowKeyMovesOneRowAndNeitherEndWraps) {
    UIBasicMenu* menu = Make(3);
    Step(3 + Frames(0.2f));  // shown, and the cool-down from being shown is over
    ASSERT_TRUE(menu->AcceptingInput());
    Keys().PressKey(KeyCode::DownArrow);
    // One second spans five cool-downs, yet the selection moves once: a held key does not repeat,
    // unlike a held stick.
    Step(60);
    Keys().ReleaseKey(KeyCode::DownArrow);
    Step();
    EXPECT_EQ(menu->CurrentSelection(), 1);

    Tap(KeyCode::UpArrow);
    EXPECT_EQ(menu->CurrentSelection(), 0);
    // The waits of 15 frames, 0.25 s, outlast the cool-down, so a tap that changes nothing was
    // stopped by the end of the list and not by the timing.
    Step(15);
    Tap(KeyCode::UpArrow);
    EXPECT_EQ(menu->CurrentSelection(), 0) << "up on the first row stays";
    EXPECT_GT(menu->InputCoolDown(), 0.15f) << "and still starts the cool-down";
    Step(15);
    Tap(KeyCode::DownArrow);
    Step(15);
    Tap(KeyCode::DownArrow);
    Step(15);
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(menu->CurrentSelection(), 2) << "down on the last row stays";
}

TEST_F(KitMenu, AHeldStickMovesOneRowPerCoolDownOfGameTime) {
    auto* pad = Object("Pad")->AddComponent<PadInput>();
    UIBasicMenu* menu = Make(5);
    Step(3);
    Step(Frames(0.2f));  // the cool-down from being shown is over
    pad->vertical = -1;
    std::vector<int> moves;
    // With a move every 12 frames the selection changes in frames 0, 12, 24 and 36, which brings
    // it from the first of the five rows to the last.
    for (int frame = 0; frame < 40; ++frame) {
        const int before = menu->CurrentSelection();
        Step();
        if (menu->CurrentSelection() != before) moves.push_back(frame);
    }
    ASSERT_EQ(moves.size(), 4u);
    EXPECT_EQ(moves[0], 0);
    EXPECT_EQ(moves[1] - moves[0], Frames(0.2f));
    EXPECT_EQ(moves[2] - moves[1], Frames(0.2f));
}

TEST_F(KitMenu, InAPauseThatStopsTimeAHeldStickStillMovesOneRowPerCoolDownOfRealTime) {
    auto* pad = Object("Pad")->AddComponent<PadInput>();
    UIBasicMenu* menu = Make(5);
    // Time stops before the first step, so showing the menu and the cool-down that follows must
    // also get by without game time.
    Engine::Time::SetTimeScale(0);
    Step(3 + Frames(0.2f));
    pad->vertical = -1;
    // 0.6 s is 36 frames, and the extra one makes room for a move at both ends: frames 0, 12, 24
    // and 36 take the selection from 0 to 4.
    Step(Frames(0.6f) + 1);
    // The time scale is static, so it is put back before the check and does not reach later tests.
    Engine::Time::SetTimeScale(1);
    EXPECT_EQ(menu->CurrentSelection(), 4);
}

// Letting go in the frame right after a move clears the cool-down, so quick taps are not slowed.
// Once the stick has been held for a further frame, the cool-down stays even after a release.
TEST_F(KitMenu, AStickTapReleasedRightAfterItsMoveClearsTheCoolDownAndAHeldOneKeepsIt) {
    auto* pad = Object("Pad")->AddComponent<PadInput>();
    UIBasicMenu* menu = Make(5);
    Step(3 + Frames(0.2f));
    pad->vertical = -1;
    Step();
    pad->vertical = 0;
    Step();
    pad->vertical = -1;
    Step();
    EXPECT_EQ(menu->CurrentSelection(), 2) << "the second tap moves at once";

    pad->vertical = 0;
    Step(Frames(0.2f));
    pad->vertical = -1;
    // The first of the two frames moves to row 3. The push after the release comes only three
    // frames later, inside the 12-frame cool-down, and must not move again.
    Step(2);  // held for two frames
    pad->vertical = 0;
    Step();
    pad->vertical = -1;
    Step();
    EXPECT_EQ(menu->CurrentSelection(), 3) << "a stick held past its move keeps the cool-down";
}

// The cool-down limits movement only. Return and Space both confirm, and each acts in the frame
// right after the previous key, while the wait started by the down key is still running.
TEST_F(KitMenu, ConfirmWorksDuringTheCoolDown) {
    UIBasicMenu* menu = Make(3);
    Step(3 + Frames(0.2f));
    Tap(KeyCode::DownArrow);
    Tap(KeyCode::Return);
    EXPECT_EQ(items[1]->confirmed, 1);
    EXPECT_GT(menu->InputCoolDown(), 0);
    Tap(KeyCode::Space);
    EXPECT_EQ(items[1]->confirmed, 2);
}

TEST_F(KitMenu, NoInputIsTakenInTheFrameTheMenuShowsOrTheFrameAfter) {
    UIBasicMenu* menu = Make(2, 0, true);
    Step(2);
    Engine::SceneObject* rows = menu->visibleComponent.Get();
    ASSERT_FALSE(rows->ActiveSelf());
    menu->Show();
    int shownFrame = -1;
    int confirmedFrame = -1;
    // Confirm is tapped in each frame, and the frame in which the rows appear is measured, not
    // assumed. If that is frame 0, the first confirm may count in frame 2 at the earliest. A
    // confirm that never arrives leaves -1 and fails the check.
    for (int frame = 0; frame < 6 && confirmedFrame < 0; ++frame) {
        Keys().TapKey(KeyCode::Return);
        Step();
        if (shownFrame < 0 && rows->ActiveSelf()) shownFrame = frame;
        if (items[0]->confirmed > 0) confirmedFrame = frame;
    }
    ASSERT_GE(shownFrame, 0);
    EXPECT_GE(confirmedFrame, shownFrame + 2);
    EXPECT_EQ(UIBasicMenu::ActiveMenu(), menu);
}

// The menu has rows 0 to 2, so 7 falls back to 0. The colours show that the row is marked as well:
// yellow for the selected one, white for the others.
TEST_F(KitMenu, AnInitialSelectionOutOfRangeSelectsTheFirstRow) {
    UIBasicMenu* menu = Make(3, 7);
    Step();
    EXPECT_EQ(menu->CurrentSelection(), 0);
    auto* first = menu->RowFor(*items[0])->GetComponent<Engine::TextLabel>();
    auto* second = menu->RowFor(*items[1])->GetComponent<Engine::TextLabel>();
    EXPECT_EQ(first->color, (Engine::Color{1, 1, 0, 1}));
    EXPECT_EQ(second->color, Engine::Color::White());
}

TEST_F(KitMenu, AnItemThatGoesInactiveLeavesAtTheNextRefreshAndCannotBeSelected) {
    UIBasicMenu* menu = Make(3);
    Step();
    items[1]->shown = false;
    // Changing the flag has no effect on the rows until this call. The hidden item keeps its row
    // object, which is only switched off, and the last row moves from -32 to -16.
    menu->Refresh();
    EXPECT_EQ(menu->ActiveMenuItems().size(), 2u);
    EXPECT_FALSE(menu->RowFor(*items[1])->ActiveSelf());
    EXPECT_FLOAT_EQ(RowY(*menu, 2), -16) << "the rows below move up";
    // The request is refused, so the selection stays on the first row.
    menu->Select(*items[1]);
    EXPECT_EQ(menu->CurrentSelection(), 0);
    EXPECT_NE(std::find(Warnings().begin(), Warnings().end(), "Tried to select a menu item that wasn't active."),
              Warnings().end());
}

TEST_F(KitMenu, PlainItemsActOnTheirActionAndActionsForSpecialItemsOnlyWarn) {
    Make(0);
    Step();
    auto plain = [&](UIMenuAction action) {
        auto* item = Object("Plain")->AddComponent<UIMenuItem>();
        item->action = action;
        item->DoAction();
        return item;
    };
    // No supporting object is set, so the item's own object is the one switched off.
    UIMenuItem* hide = plain(UIMenuAction::DEACTIVATE_OBJECT);
    EXPECT_FALSE(hide->Owner().ActiveSelf());
    plain(UIMenuAction::MUSIC_VOLUME);
    EXPECT_NE(std::find(Warnings().begin(), Warnings().end(),
                        "You must use a UIMenuItem_Volume when using the MUSIC_VOLUME action type."),
              Warnings().end());
    EXPECT_FALSE(world->QuitRequested());
}

/// Confirming a plain item with this action ends the game.
class PlainItemQuits : public KitMenu, public testing::WithParamInterface<UIMenuAction> {};

// Each parameter runs in a fixture of its own, so a quit requested for one action cannot make the
// next one pass.
TEST_P(PlainItemQuits, WhenConfirmed) {
    Make(0);
    Step();
    auto* item = Object("Plain")->AddComponent<UIMenuItem>();
    item->action = GetParam();
    item->DoAction();
    EXPECT_TRUE(world->QuitRequested());
}

// On a plain UIMenuItem, SWITCH_INPUT_TYPE and SELECT_PLAYER end the game just as EXIT does, in
// contrast to MUSIC_VOLUME, which leaves it running. Use the special item types for those two.
INSTANTIATE_TEST_SUITE_P(ExitAndActionsWithoutAnotherAnswer, PlainItemQuits,
                         testing::Values(UIMenuAction::EXIT, UIMenuAction::SWITCH_INPUT_TYPE,
                                         UIMenuAction::SELECT_PLAYER, static_cast<UIMenuAction>(42)));

TEST_F(KitMenu, ShowMenuHidesTheItemsMenuAndShowsTheTarget) {
    UIBasicMenu* main = Make(1);
    // Must be saved before the second Make, which points menuObject at the submenu.
    Engine::SceneObject* mainObject = menuObject;
    Step(3);
    auto* sub = Make(2, 0, true);
    Step(3);
    Engine::SceneObject* opener = Object("Opener");
    // Placed under the first menu, because that is the menu the item has to hide. It is added
    // after the rows were made and called directly, so it needs no row of its own.
    opener->GetTransform().SetParent(&mainObject->GetTransform());
    auto* open = opener->AddComponent<UIMenuItem>();
    open->action = UIMenuAction::SHOW_MENU;
    open->supportingObject = menuObject;
    open->DoAction();
    // The old menu stops taking input within the call itself, while hiding it and showing the
    // other are checked three frames later.
    EXPECT_FALSE(main->AcceptingInput());
    Step(3);
    EXPECT_FALSE(main->visibleComponent->ActiveSelf());
    EXPECT_TRUE(sub->visibleComponent->ActiveSelf());
    EXPECT_TRUE(sub->AcceptingInput());
    EXPECT_EQ(UIBasicMenu::ActiveMenu(), sub);
}

TEST_F(KitMenu, AHorizontalScrollingMenuMovesItsContentUntilTheSelectedRowMeetsThePointer) {
    auto* menu = Make<UIScrollingMenu>(5, 0, false);
    // Direction and pointer are set after Make but before the first step, which is early enough
    // for the rows to be placed side by side.
    menu->horizontalMenu = true;
    Engine::SceneObject* pointer = Object("Pointer", {200, 50});
    pointer->GetTransform().SetParent(&menu->visibleComponent->GetTransform());
    menu->pointerImage = pointer;
    Step(3 + Frames(0.2f));
    auto rowX = [&](int i) { return menu->RowFor(*items[i])->GetTransform().Position().x; };
    EXPECT_FLOAT_EQ(rowX(1) - rowX(0), 112) << "rows side by side";
    EXPECT_FLOAT_EQ(rowX(0), pointer->GetTransform().Position().x);
    for (int i = 0; i < 3; ++i) {
        Tap(KeyCode::RightArrow);
        // Gives the content time to finish moving and the cool-down time to end before the next
        // tap.
        Step(Frames(0.2f));
    }
    EXPECT_EQ(menu->CurrentSelection(), 3);
    // With a pitch of 112, three moves shift the content by 336: row 3 now lies at x = 200 and row
    // 0 at -136. The pointer is a child of the visible component and keeps its place, so the rows
    // move and the visible component does not.
    EXPECT_FLOAT_EQ(rowX(3), pointer->GetTransform().Position().x);
    EXPECT_FLOAT_EQ(pointer->GetTransform().Position().x, 200) << "the pointer stays";
}

}  // namespace
