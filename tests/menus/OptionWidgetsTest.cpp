/*
 * Drives the option rows and the tab strip on small objects built in code, without the shipped
 * menu around them. MakeRow and MakeStrip wire the public fields a scene would fill; the tests
 * then move, select or hide things and read back the row's index, its shown text, the raised
 * elements or the neighbour a move would reach. Focus goes through one event system, which tells
 * rows and tabs that they were selected. Results that settle in an update need a Step before they
 * are read, so the place of the Step calls matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenusFixture.hpp"
#include "engine/SceneObject.hpp"
#include "engine/localization/Localize.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "menus/options/OptionNumberLevels.hpp"
#include "menus/options/OptionSelectable.hpp"
#include "menus/options/OptionTabs.hpp"
#include "menus/options/OptionsController.hpp"
#include "menus/options/ResolutionOptionSelectable.hpp"
#include "menus/options/StandaloneOptionsProvider.hpp"

namespace {

using namespace Brem;

// Builds an element with a literal text and a flag; its other values keep their defaults, which is
// enough where a test tells elements apart by text or by bool.
OptionElement Bool(bool v, const std::string& text) {
    OptionElement e;
    e.text = text;
    e.boolValue = v;
    return e;
}

// Adds an event system to the fixture's world, since selection and move events need one, and
// builds rows whose children are wired by hand.
class OptionWidgetsTest : public MenusTest::MenusFixture {
protected:
    OptionWidgetsTest() { system = world->CreateObject("EventSystem")->AddComponent<Engine::EventSystem>(); }

    Engine::SceneObject* Object(const std::string& name, Engine::SceneObject* parent = nullptr) {
        // Without a parent the object becomes a root of the world. The transform pointer is taken
        // only when there is a parent to take it from.
        Engine::SceneObject* o = world->CreateObject(name, parent ? &parent->GetTransform() : nullptr);
        o->AddComponent<Engine::RectTransform>();
        return o;
    }
    /// A row with its label, its value text (with a localize component, off) and two arrows.
    template <class Row> Row* MakeRow(std::vector<OptionElement> elements = {}) {
        Engine::SceneObject* o = Object("Row");
        // The row is added before its texts and arrows exist, and they are assigned right after.
        // Tests that depend on its start-up call Step once the row is complete.
        Row* row = o->AddComponent<Row>();
        row->elements = std::move(elements);
        row->optionText = Object("Label", o)->AddComponent<Engine::TextLabel>();
        Engine::SceneObject* value = Object("Value", o);
        row->optionSelectedText = value->AddComponent<Engine::TextLabel>();
        value->AddComponent<Engine::Localize>()->SetEnabled(false);
        row->left = Object("Left", o)->AddComponent<Engine::Button>();
        row->right = Object("Right", o)->AddComponent<Engine::Button>();
        return row;
    }
    // Hands the move straight to the row, so it steps whether or not the row has the focus.
    void Move(OptionSelectable& row, Engine::MoveDirection dir) {
        Engine::AxisEventData e(system);
        e.moveDir = dir;
        row.OnMove(e);
    }
    std::string Value(OptionSelectable& row) { return row.optionSelectedText->text; }

    Engine::EventSystem* system = nullptr;
};

// Three elements and the start at the last one put both ends within one step: right from 2 goes to
// 0, and left from 0 goes back to 2.
TEST_F(OptionWidgetsTest, StepsWrapAtBothEndsAndRaiseTheNewElement) {
    auto* row = MakeRow<OptionSelectable>({Bool(false, "a"), Bool(false, "b"), Bool(true, "c")});
    std::vector<std::string> raised;
    // The listener is added before the first Step, so anything the row raised while starting up
    // would show in the list as well. The expected list has just the three later changes.
    row->onValueChanged.AddListener([&](OptionElement* e) { raised.push_back(e->text); });
    Step();
    row->SetElement(2, false);
    Move(*row, Engine::MoveDirection::Right);
    EXPECT_EQ(row->currentIndex, 0);
    EXPECT_EQ(Value(*row), "a");
    Move(*row, Engine::MoveDirection::Left);
    EXPECT_EQ(row->currentIndex, 2);
    EXPECT_EQ(Value(*row), "c");
    EXPECT_EQ(raised, (std::vector<std::string>{"c", "a", "c"}));
    // A position outside the list wraps too, and says it was outside.
    EXPECT_FALSE(row->SetElement(3, true));
    EXPECT_EQ(row->currentIndex, 0);
    EXPECT_FALSE(row->SetElement(-1, true));
    EXPECT_EQ(row->currentIndex, 2);
    EXPECT_EQ(raised.size(), 3u) << "preventInvoke raises nothing";
}

// The typed SetElement compares one field of each element, picked by the template type. A hit
// returns true and takes the first match: false is in the bool field of all three elements, so
// index 0 wins. A miss returns false and still moves the row, to its last element.
TEST_F(OptionWidgetsTest, TypedSelectionFindsTheFirstEqualValueOrShowsTheLastElement) {
    auto* row = MakeRow<OptionSelectable>();
    OptionElement slow, normal, fast;
    slow.text = "slow", slow.floatValue = 0.8f, slow.intValue = 4, slow.stringValue = "s";
    normal.text = "normal", normal.floatValue = 1.2f, normal.intValue = 5, normal.stringValue = "n";
    fast.text = "fast", fast.floatValue = 2.0f, fast.intValue = 6, fast.stringValue = "f";
    row->elements = {slow, normal, fast};
    struct Case {
        const char* name;
        std::function<bool()> select;
        bool found;
        int index;
    };
    // 1.21 lies close to the 1.2 of "normal" but is not equal to it, so the float search misses
    // and ends on index 2. A nearest-value search would have stopped on 1.
    const std::vector<Case> cases = {
        {"int", [&] { return row->SetElement<int>(5, true); }, true, 1},
        {"float exact", [&] { return row->SetElement<float>(0.8f, true); }, true, 0},
        {"float near is not equal", [&] { return row->SetElement<float>(1.21f, true); }, false, 2},
        {"string", [&] { return row->SetElement<std::string>("n", true); }, true, 1},
        {"string missing", [&] { return row->SetElement<std::string>("x", true); }, false, 2},
        {"bool true, none has it", [&] { return row->SetElement<bool>(true, true); }, false, 2},
        {"bool false", [&] { return row->SetElement<bool>(false, true); }, true, 0},
    };
    for (const Case& c : cases) {
        // Each case starts from the middle element. A miss that left the row where it was would
        // then show 1 instead of the expected 2.
        row->SetElement(1, true);
        EXPECT_EQ(c.select(), c.found) << c.name;
        EXPECT_EQ(row->currentIndex, c.index) << c.name;
    }
}

// For an empty list -1 is the one valid position and means no element. Asking for -1 therefore
// succeeds, while asking for 2 leaves the row at -1 instead of wrapping within a list of size
// zero.
TEST_F(OptionWidgetsTest, AnEmptyListKeepsNoElementAndRaisesNothing) {
    auto* row = MakeRow<OptionSelectable>();
    int raised = 0;
    row->onValueChanged.AddListener([&](OptionElement*) { ++raised; });
    Step();
    EXPECT_TRUE(row->SetElement(-1, false));
    row->SetElement(2, false);
    EXPECT_EQ(row->currentIndex, -1);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(row->CurrentElement(), nullptr);
    // The message ends with the name of the row's object, "Row" from MakeRow, which lets a reader
    // of the log find the unfilled row.
    EXPECT_TRUE(console.Contains("Elements not populated Row"));
}

TEST_F(OptionWidgetsTest, LevelRowsShowTheirLevelTimesTheFactorAndStoreTheLevel) {
    struct Case {
        float factor;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {1, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        {10, {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}},
        {0.5f, {"0", "0.5", "1", "1.5", "2", "2.5", "3", "3.5", "4", "4.5", "5"}},
    };
    for (const Case& c : cases) {
        auto* row = MakeRow<OptionNumberLevels>();
        row->levelsData = std::make_shared<OptionNumberLevelsData>();
        row->levelsData->levelFactor = c.factor;
        // The elements come from levelsData, which is set only after the row was made. No frame
        // passes in between, so SetElement itself has to fill the list before it picks from it.
        row->SetElement(7, true);
        // Eleven elements are levels 0 to 10, both ends included. The check stops the test here on
        // another size, as the loop below indexes c.shown by the same position.
        ASSERT_EQ(row->elements.size(), 11u);
        for (size_t i = 0; i < row->elements.size(); ++i) {
            EXPECT_EQ(row->elements[i].text, c.shown[i]) << c.factor;
            EXPECT_EQ(row->elements[i].intValue, static_cast<int>(i));
        }
        EXPECT_EQ(Value(*row), c.shown[7]);
    }
}

TEST_F(OptionWidgetsTest, TheResolutionRowWritesEachModeWithItsIndex) {
    // The mode is set before LoadData, because the display handler hands out whatever displayMode
    // holds when it is asked.
    displayMode = {1920, 1080, 60};
    auto service = std::make_shared<StandaloneOptionsProvider>();
    Core::Provide<Services::IOptionsService>([service] { return service; });
    service->LoadData();
    auto* row = MakeRow<ResolutionOptionSelectable>();
    row->SetElement(0, true);
    ASSERT_EQ(row->elements.size(), 1u);
    // The trailing space belongs to the text the row writes, so the comparison has to keep it.
    EXPECT_EQ(row->elements[0].text, "1920 x 1080, 60Hz ");
    // intValue holds the mode's index in the list, the same kind of number the options store as
    // resolutionIndex.
    EXPECT_EQ(row->elements[0].intValue, 0);
}

// An element has either a literal text or a localization term. The row shows the first as written,
// and passes the second to the Localize component on its value text, which follows the language.
TEST_F(OptionWidgetsTest, AnElementWithoutTextShowsItsTermsTranslationAndFollowsTheLanguage) {
    auto localization = Core::Get<Services::ILocalizationService>();
    localization->SetCurrentLanguage("en");
    OptionElement on;
    on.localizedText = "ui/options/on";
    on.boolValue = true;
    // Asked directly, the element does not translate: it returns its term behind a [KEY]/ marker.
    // The translation appears only on the row's label.
    EXPECT_EQ(on.Text(), "[KEY]/ui/options/on");
    auto* row = MakeRow<OptionSelectable>({Bool(false, "Nope"), on});
    Step();
    row->SetElement<bool>(true, true);
    // The label is read after a frame, here and after each language change, to give the
    // localization time to write its text.
    Step();
    EXPECT_EQ(Value(*row), "On");
    localization->SetCurrentLanguage("es");
    Step();
    EXPECT_EQ(Value(*row), "Sí");
    // Going from a term to a literal must also stop the Localize component from writing, or the
    // next language change would overwrite "Nope".
    row->SetElement<bool>(false, true);
    Step();
    EXPECT_EQ(Value(*row), "Nope") << "a literal text is written as it is";
    localization->SetCurrentLanguage("en");
    Step();
    EXPECT_EQ(Value(*row), "Nope") << "and stays when the language changes";
}

// Selecting the row's object through the event system is what switches the arrows and the colour;
// no call is made on the row itself.
TEST_F(OptionWidgetsTest, ArrowsShowOnlyWhileTheRowIsSelectedAndTheLabelTurnsYellow) {
    auto* row = MakeRow<OptionSelectable>({Bool(false, "a"), Bool(true, "b")});
    Step();
    system->SetSelected(&row->Owner());
    EXPECT_TRUE(row->Selected());
    EXPECT_TRUE(row->left->Owner().ActiveSelf());
    EXPECT_GT(row->optionText->color.r, 0.9f);
    EXPECT_LT(row->optionText->color.b, 0.1f) << "yellow";
    system->ClearSelection();
    EXPECT_FALSE(row->Selected());
    EXPECT_FALSE(row->right->Owner().ActiveSelf());
    EXPECT_EQ(row->optionText->color, Engine::Color::White());
}

// Keeps what follows the last slash and puts it in lower case. A name without a slash is kept
// whole, and one that ends in a slash, such as "a/b/", leaves an empty name.
TEST_F(OptionWidgetsTest, SimplifiedNamesKeepTheLastPartOfALinkInLowerCase) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"MyChannel", "mychannel"},
        {"https://www.example.tv/Some/Path/MyChannel", "mychannel"},
        {"a/b/", ""},
        {"", ""},
    };
    for (const auto& [typed, kept] : cases) EXPECT_EQ(OptionsController::SimplifyName(typed), kept) << typed;
}

// --- tabs ---

class OptionTabsTest : public OptionWidgetsTest {
protected:
    /// A strip of `count` tabs, each with three rows.
    void MakeStrip(int count) {
        // The strip collects its tabs when it wakes, as the menu's template has them all by then.
        stripObject = Object("Tabs");
        // While the strip is inactive its components do not wake, so the tabs can be added in a
        // loop. Waking it earlier would make it collect an incomplete set.
        stripObject->SetActive(false);
        std::vector<Engine::SceneObject*> tabObjects;
        for (int i = 0; i < count; ++i) {
            // The content is a root object and not a child of the tab, so hiding a tab does not by
            // itself hide its rows; tabContent links the two.
            Engine::SceneObject* content = Object("Content " + std::to_string(i));
            std::vector<Engine::Selectable*> tabRows;
            for (int r = 0; r < 3; ++r)
                tabRows.push_back(Object("Row " + std::to_string(r), content)->AddComponent<OptionSelectable>());
            rows.push_back(tabRows);
            Engine::SceneObject* t = world->CreateObject("Tab " + std::to_string(i), &stripObject->GetTransform());
            t->AddComponent<Engine::RectTransform>();
            t->AddComponent<OptionTabContent>()->tabContent = content;
            tabObjects.push_back(t);
        }
        strip = stripObject->AddComponent<OptionTabs>();
        // Tab elements come after the strip component, because an element that finds no OptionTabs
        // in its parents removes itself.
        for (Engine::SceneObject* t : tabObjects) tabs.push_back(t->AddComponent<OptionTabElement>());
        stripObject->SetActive(true);
        Step();
        strip->RefreshNavigation();
    }
    Engine::Selectable* RightOf(int i) { return tabs[static_cast<size_t>(i)]->FindSelectableOnRight(); }
    Engine::Selectable* LeftOf(int i) { return tabs[static_cast<size_t>(i)]->FindSelectableOnLeft(); }

    Engine::SceneObject* stripObject = nullptr;
    OptionTabs* strip = nullptr;
    std::vector<OptionTabElement*> tabs;
    std::vector<std::vector<Engine::Selectable*>> rows;
};

// Neighbours are looked up among the shown tabs only. With tab 1 hidden, 0 and 2 are each other's
// neighbours on both sides, and tab 1 returns to its place as soon as it is shown, without a call
// to RefreshNavigation.
TEST_F(OptionTabsTest, MovesSideways_SkipAHiddenTabAndWrapAround) {
    MakeStrip(3);
    tabs[1]->Owner().SetActive(false);
    EXPECT_EQ(RightOf(0), tabs[2]);
    EXPECT_EQ(RightOf(2), tabs[0]);
    EXPECT_EQ(LeftOf(0), tabs[2]);
    EXPECT_EQ(LeftOf(2), tabs[0]);
    tabs[1]->Owner().SetActive(true);
    EXPECT_EQ(RightOf(0), tabs[1]);
}

// Wrapping round a single shown tab ends on that tab, so a sideways move keeps the focus instead
// of finding nothing.
TEST_F(OptionTabsTest, ASingleShownTabIsItsOwnNeighbourBothWays) {
    MakeStrip(3);
    tabs[0]->Owner().SetActive(false);
    tabs[2]->Owner().SetActive(false);
    EXPECT_EQ(RightOf(1), tabs[1]);
    EXPECT_EQ(LeftOf(1), tabs[1]);
}

TEST_F(OptionTabsTest, DownGoesToTheFirstShownRowOfTheTab) {
    MakeStrip(2);
    // The tab's content has to be on display first, since the target of a downward move is its
    // first shown row.
    strip->DisplayTab(0);
    EXPECT_EQ(tabs[0]->FindSelectableOnDown(), rows[0][0]);
    rows[0][1]->Owner().SetActive(false);
    EXPECT_EQ(tabs[0]->FindSelectableOnDown(), rows[0][0]) << "a later row leaves it";
    rows[0][0]->Owner().SetActive(false);
    EXPECT_EQ(tabs[0]->FindSelectableOnDown(), rows[0][2]) << "hiding the first row moves it";
    rows[0][0]->Owner().SetActive(true);
    EXPECT_EQ(tabs[0]->FindSelectableOnDown(), rows[0][0]) << "showing it again brings it back";
}

// DisplayTab wraps positions outside the strip. With three tabs, -1 becomes 2 and 4 becomes 4 - 3
// = 1.
TEST_F(OptionTabsTest, SelectingATabShowsItsRowsOnly) {
    MakeStrip(3);
    system->SetSelected(&tabs[2]->Owner());
    EXPECT_EQ(strip->CurrentSeletedTab(), 2);
    // A row's parent is the content object of its tab, so its own active flag tells whether the
    // tab's rows are on display.
    EXPECT_TRUE(rows[2][0]->Owner().GetTransform().Parent()->Owner().ActiveSelf());
    EXPECT_FALSE(rows[0][0]->Owner().GetTransform().Parent()->Owner().ActiveSelf());
    strip->DisplayTab(-1);
    EXPECT_EQ(strip->CurrentSeletedTab(), 2) << "-1 is the last tab";
    strip->DisplayTab(4);
    EXPECT_EQ(strip->CurrentSeletedTab(), 1);
}

TEST_F(OptionTabsTest, SelectingTheStripWhileItsTabIsHiddenSelectsTabZero) {
    MakeStrip(3);
    system->SetSelected(&tabs[2]->Owner());
    tabs[2]->Owner().SetActive(false);
    system->SetSelected(stripObject);
    // The focus is sent on from the strip to a tab in a later update and not inside SetSelected,
    // so the result is read after two frames.
    Step(2);
    EXPECT_EQ(system->CurrentSelected(), &tabs[0]->Owner());
    EXPECT_EQ(strip->CurrentSeletedTab(), 0);
}

TEST_F(OptionTabsTest, ATabOutsideAStripIsRefusedWithAnError) {
    Engine::SceneObject* lone = Object("Lonely Tab");
    lone->AddComponent<OptionTabElement>();
    Step();
    EXPECT_TRUE(console.Contains("Lonely Tab: OptionTabElement can't be placed unless you put a OptionTabs in parent"));
    // Besides logging, the tab destroys its object, so no unusable tab is left in the world.
    EXPECT_EQ(world->Find("Lonely Tab"), nullptr) << "it takes itself away";
}

}  // namespace
