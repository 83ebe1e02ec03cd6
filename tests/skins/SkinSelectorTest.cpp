/*
 * Drives the skin selection panel through its service and checks the row of slots, the worn skin,
 * the focus and the opened and closed events. The tests show the panel with TryDisplay, then step
 * the world, because the row is filled one frame later and the sliding and scaling take several
 * more. Moves and presses are handed straight to the row or slot as event data, and the outcome is
 * read from the row, from the skin service and from two counters fed by the event bus.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HeroSkinsFixture.hpp"
#include "engine/SceneObject.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIImage.hpp"
#include "menus/frontend/GlobalCanvasProvider.hpp"
#include "services/events/EventRecords.hpp"
#include "skins/SkinsTypes.hpp"
#include "skins/selector/CharacterListUIController.hpp"
#include "skins/selector/CharactersPanelController.hpp"
#include "skins/selector/SkinSelectorProvider.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;

/// Keys nobody presses: the panel looks the input up and reads nothing from it.
class NoKeys : public IInputService {
public:
    bool AnyKeyDown() const override { return false; }
    bool AnyDown() const override { return false; }
    bool GetKeyDown(std::string_view) const override { return false; }
    KeyboardInputActions KeyboardActions() const override { return {}; }
    // The handler is dropped and the token is a fixed 0, so a subscriber is accepted but no layout
    // change ever reaches it.
    EventToken AddOnKeyboardLayoutChange(std::function<void(const KeyboardInputActions&)>) override { return 0; }
    bool RemoveOnKeyboardLayoutChange(EventToken) override { return false; }
};

/// The shipped panel on the global canvas over the standard skin service, with Bald (1) and
/// Plumber (12) unlocked besides Normal.
class SkinSelector : public SkinsTests::SkinsFixture {
protected:
    void SetUp() override {
        RegisterSkinsTypes();
        UseStandardSkins();
        Core::Provide<IInputService>([] { return std::make_shared<NoKeys>(); });
        Core::Provide<IGlobalCanvasService>([] { return std::make_shared<GlobalCanvasProvider>(); });
        Core::Provide<SkinSelectorService>([] { return std::make_shared<SkinSelectorProvider>(); });
        // Move and the slot press build their event data from EventSystem::Current(), and the
        // focus check reads it too, so one must stand in the world before any test acts.
        world->CreateObject("EventSystem")->AddComponent<Engine::EventSystem>();
        Skins();  // built at start-up, before the endings come
        Progression().UnlockEnding(EndingTypes::GetIntoThePipe);
        Progression().UnlockEnding(EndingTypes::CaughtByOwnBomb);
        Skins().Refresh();
        // Slot numbers in the tests rest on this order: index 0 is id 0, index 1 is id 1 and index
        // 2 is id 12. A failure here keeps the test body from running on a different list.
        ASSERT_EQ(AvailableIds(), (std::vector<std::uint64_t>{0, 1, 12}));
        // Both counters listen before the first display, so they count from the very first
        // opening.
        Listen<E_SkinSelectionOpened>([this](const E_SkinSelectionOpened&) { ++opened; });
        Listen<E_SkinSelectionClosed>([this](const E_SkinSelectionClosed&) { ++closed; });
        Step();
    }

    SkinSelectorService& Selector() { return *Core::Get<SkinSelectorService>(); }
    CharactersPanelController& Panel() {
        // The downcast holds only while SetUp provides a SkinSelectorProvider; providing another
        // implementation there would make it undefined behaviour.
        return static_cast<SkinSelectorProvider&>(Selector()).Controller();
    }
    CharacterListUIController& Row() { return *Panel().characterListUI.Get(); }
    /// The ids shown in the row's slots, in use, in order.
    std::vector<std::uint64_t> Shown() {
        std::vector<std::uint64_t> ids;
        CharacterList* list = Panel().List();
        // With no list the result is empty, so a comparison with the expected ids fails instead of
        // dereferencing null.
        for (int i = 0; list && i < list->Count(); ++i) ids.push_back((*list)[i].ID);
        return ids;
    }
    float RowX() { return Row().scroll.Get()->AnchoredPosition().x; }
    // Calls the row's handler directly, without any key or focus involved, then gives the slide 30
    // frames so that RowX and Worn can be read at rest.
    void Move(Engine::MoveDirection direction) {
        Engine::AxisEventData move(Engine::EventSystem::Current());
        move.moveDir = direction;
        Row().OnMove(move);
        Step(30);
    }
    std::uint64_t Worn() { return Skins().Current().ID; }

    int opened = 0, closed = 0;
};

TEST_F(SkinSelector, OpeningListsTheSkinsCentresTheCurrentOneAfterAFrameAndSaysSo) {
    // The last skin is worn before opening, so a row that just started at its first slot would
    // fail the index check below.
    Skins().Set(HeroSkinTypes::Plumber);
    ASSERT_TRUE(Selector().TryDisplay());
    EXPECT_TRUE(Selector().Active());
    EXPECT_EQ(opened, 0) << "filled one frame later";
    Step();
    // The event comes with the filled row and not with TryDisplay, so a listener may read the
    // slots as soon as it is told.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Shown(), (std::vector<std::uint64_t>{0, 1, 12}));
    EXPECT_EQ(Row().CurrentSelected, 2);
    EXPECT_FLOAT_EQ(RowX(), Row().scrollSelection.GetPosition(2));
    EXPECT_EQ(Worn(), 12u) << "the current skin stays on";
    EXPECT_EQ(Engine::EventSystem::Current()->CurrentSelected(), &Row().Owner()) << "the row has the focus";
    EXPECT_TRUE(Row().highlight.Get()->Owner().ActiveSelf()) << "and shows its highlight";
    EXPECT_EQ(Panel().heroTitle.Get()->text, Skins().Current().Name());
}

TEST_F(SkinSelector, ASecondDisplayIsRefusedAndChangesNothing) {
    ASSERT_TRUE(Selector().TryDisplay());
    Step(30);
    EXPECT_FALSE(Selector().TryDisplay());
    Step(2);
    // Both the refused call and the frames after it must leave the count at 1 and the three slots
    // undoubled.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Shown().size(), 3u);
}

TEST_F(SkinSelector, MovesPutEachSkinOnAndStopAtBothEnds) {
    Selector().TryDisplay();
    Step(30);
    Move(Engine::MoveDirection::Left);
    EXPECT_EQ(Row().CurrentSelected, 0) << "left on the first slot stays";
    EXPECT_EQ(Worn(), 0u);
    Move(Engine::MoveDirection::Right);
    EXPECT_EQ(Worn(), 1u);
    EXPECT_FLOAT_EQ(RowX(), Row().scrollSelection.GetPosition(1)) << "the row slides to the slot";
    Move(Engine::MoveDirection::Right);
    // The first of these two moves goes from index 1 to 2, the second meets the end: there is no
    // wrap to 0.
    Move(Engine::MoveDirection::Right);
    EXPECT_EQ(Row().CurrentSelected, 2) << "right on the last slot stays";
    EXPECT_EQ(Worn(), 12u);
    EXPECT_EQ(Stored<std::uint64_t>("heroSkinSelected", 999), 12u) << "kept in the slot";
    Move(Engine::MoveDirection::Up);
    EXPECT_EQ(Row().CurrentSelected, 2) << "up does nothing";
}

TEST_F(SkinSelector, PressingASlotPutsItsSkinOnAndSlidesTheRowToIt) {
    Selector().TryDisplay();
    Step(30);
    // Index 2 holds id 12 by the order checked in SetUp, which is why the press is expected to put
    // on 12.
    HeroSlot* slot = Panel().List()->Slots()[2].Get();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->Owner().Name(), slot->Data.Name()) << "a slot is named after its skin";
    Engine::PointerEventData press(Engine::EventSystem::Current());
    slot->OnPointerDown(press);
    Step(30);
    EXPECT_EQ(Worn(), 12u);
    EXPECT_EQ(Row().CurrentSelected, 2);
    EXPECT_FLOAT_EQ(RowX(), Row().scrollSelection.GetPosition(2));
}

TEST_F(SkinSelector, ASkinUnlockedWhileOpenGetsASlotAtTheEndOfTheRow) {
    Selector().TryDisplay();
    Step(30);
    Progression().UnlockEnding(EndingTypes::CrushedByOwnStuff);  // Flattened, 55, listed newest first
    ASSERT_EQ(AvailableIds(), (std::vector<std::uint64_t>{0, 55, 1, 12}));
    // The service lists 55 right behind Normal, while the open row keeps its slots where they are
    // and appends. Until the next display, an index in the row is therefore not an index in
    // AvailableIds: index 1 is skin 1 here but 55 there.
    EXPECT_EQ(Shown(), (std::vector<std::uint64_t>{0, 1, 12, 55}));
    Selector().TryHide();
    Step(30);
    Selector().TryDisplay();
    Step(2);
    EXPECT_EQ(Shown(), (std::vector<std::uint64_t>{0, 55, 1, 12})) << "the next display shows the list's order";
}

TEST_F(SkinSelector, HidingRaisesItsEventOnceEvenWhenAskedAgainWhileScalingOut) {
    Selector().TryDisplay();
    Step(30);
    EXPECT_TRUE(Selector().TryHide());
    // The closed event is raised by the call itself, before the panel has scaled out.
    EXPECT_EQ(closed, 1);
    Step(5);
    EXPECT_FALSE(Selector().TryHide()) << "already on its way out";
    EXPECT_EQ(closed, 1);
    Step(30);
    EXPECT_FALSE(Panel().Owner().ActiveSelf()) << "hidden once the scaling completes";
    // This refusal is a different case from the one above: the panel is now fully hidden, not on
    // its way out.
    EXPECT_FALSE(Selector().TryHide());
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(Selector().TryDisplay()) << "and it opens again";
    Step(30);
    EXPECT_TRUE(Panel().Owner().ActiveSelf());
}

TEST_F(SkinSelector, OpeningInASuperFormKeepsItOn) {
    Skins().Set(HeroSkinTypes::Super);
    Selector().TryDisplay();
    Step(30);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Skins().Current().HeroSkinTypesID(), HeroSkinTypes::Super);
    // A super form has no slot, so the index falls back to 0 while the worn skin is left alone.
    // The move right then goes from 0 to 1 and puts on id 1.
    EXPECT_EQ(Row().CurrentSelected, 0);
    Move(Engine::MoveDirection::Right);
    EXPECT_EQ(Worn(), 1u) << "moving puts on a listed skin";
}

TEST_F(SkinSelector, ARefreshWhileOpenEmptiesTheRowAndAppendsTheSkinsAsTheyCome) {
    Selector().TryDisplay();
    Step(30);
    Skins().Refresh();
    Step();
    EXPECT_EQ(Shown(), AvailableIds());
}

TEST_F(SkinSelector, APanelDestroyedWithItsCanvasIsMadeAgainOnTheNextUse) {
    Selector().TryDisplay();
    Step(30);
    // The provider outlives the panel it made. Panel() is asked for afresh each time, since a
    // reference kept from before this point would dangle.
    world->Destroy(&Panel().Owner());
    Step();
    // Asking for the state must work with the panel gone, and must not report the old display as
    // still running.
    EXPECT_FALSE(Selector().Active());
    EXPECT_TRUE(Selector().TryDisplay());
    Step(2);
    EXPECT_EQ(Shown(), (std::vector<std::uint64_t>{0, 1, 12}));
}

}  // namespace
