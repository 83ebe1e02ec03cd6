/*
 * Checks how a text script of input events is parsed, refused and written back. Parse turns lines
 * such as "3 down Left Shift" into events that carry a frame, a key, pad button or finger, and the
 * source line. Line turns one event back into text, so the tests can send events through both and
 * compare. Bad text and an unreadable file are reported through InputScriptError, whose line
 * number and message are compared with the expected ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/InputScript.hpp"

namespace {

using Engine::InputScript;
using Engine::InputScriptError;
using Engine::InputScriptEvent;

// SDL's numbers of the keys and buttons used here.
constexpr int kRight = 0x4000004f;
constexpr int kLeftShift = 0x400000e1;
constexpr int kZ = 'z';
constexpr int kPadA = 0;

TEST(InputScript, ReadsKeysAndPadButtonsSkippingBlankAndCommentLines) {
    const InputScript s = InputScript::Parse(
        "# up and away\n"
        "\n"
        "0 down Right\r\n"
        "  12   down   Left Shift  \n"
        "12 up Right\n"
        "\t# an indented comment\n"
        "40 down pad:a\n"
        "41 up pad:dpleft\n"
        "50 down z");
    const auto& e = s.Events();
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[0].frame, 0);
    EXPECT_TRUE(e[0].down);
    EXPECT_EQ(e[0].code, kRight);
    EXPECT_EQ(e[0].line, 3);
    EXPECT_EQ(e[1].code, kLeftShift) << "a key name may hold a blank";
    EXPECT_EQ(e[1].frame, 12);
    EXPECT_FALSE(e[2].down);
    EXPECT_TRUE(e[3].pad);
    EXPECT_EQ(e[3].code, kPadA);
    EXPECT_FALSE(e[4].down);
    EXPECT_EQ(e[5].code, kZ) << "SDL reads key names in any case";
    EXPECT_EQ(e[5].line, 9);
    EXPECT_TRUE(s.UsesPad());
    EXPECT_EQ(s.LastFrame(), 50);
}

TEST(InputScript, AnEmptyScriptHasNoEventsAndNoLastFrame) {
    const InputScript s = InputScript::Parse("# nothing\n\n");
    EXPECT_TRUE(s.Events().empty());
    // Frame 0 is a real frame, as the first event of the test above shows, so an empty script
    // needs a value below it.
    EXPECT_EQ(s.LastFrame(), -1);
    EXPECT_FALSE(s.UsesPad());
}

TEST(InputScript, RefusesTheFirstLineItCannotPlayWithItsNumber) {
    struct Case {
        const char* text;
        int line;
        const char* says;
    };
    // Each row gives the line that fails and a part of the message. Banana stands after two empty
    // lines and so gives 3. Events may share a frame but not go back in time, so 15 after 20 is
    // refused.
    const Case cases[] = {
        {"0 down Z\n5 press Z\n", 2, "expected 'FRAME down NAME'"},
        {"five down Z\n", 1, "'five' is not a whole number"},
        {"-1 down Z\n", 1, "not a whole number"},
        {"3x down Z\n", 1, "not a whole number"},
        {"# c\n7 down\n", 2, "no key or button"},
        {"7\n", 1, "expected"},
        {"\n\n4 down Banana\n", 3, "unknown key 'Banana'"},
        {"4 down pad:banana\n", 1, "unknown controller button 'pad:banana'"},
        {"4 down pad:\n", 1, "unknown controller button"},
        {"10 down Z\n20 up Z\n15 down X\n", 3, "frame 15 comes after frame 20"},
        // SDL knows it, the game reads no such key: it would be dropped on the way in.
        {"1 down AudioPlay\n", 1, "unknown key"},
        {"1 move Z\n", 1, "only a finger moves"},
        {"1 down touch:x 0.5 0.5\n", 1, "the finger 'x' is not a whole number"},
        {"1 down touch:10 0.5 0.5\n", 1, "from 0 to 9"},
        {"1 down touch:0 1.5 0.5\n", 1, "two fractions of the window"},
        {"1 down touch:0 0.5\n", 1, "two fractions of the window"},
        {"1 down touch:0 0.5 0.5 0.5\n", 1, "two fractions of the window"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            (void)InputScript::Parse(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const InputScriptError& e) {
            EXPECT_EQ(e.Line(), c.line);
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST(InputScript, AnEventsLineReadsBackAsTheSameEvent) {
    const InputScript s =
        InputScript::Parse("3 down Left Shift\n4 up Return\n5 down pad:dpleft\n6 up Space\n7 down X\n");
    // The event's line number is left out of the comparison, since the text parsed again is a
    // single line and would be numbered 1.
    for (const InputScriptEvent& e : s.Events()) {
        SCOPED_TRACE(InputScript::Line(e));
        const InputScript again = InputScript::Parse(InputScript::Line(e));
        ASSERT_EQ(again.Events().size(), 1u);
        EXPECT_EQ(again.Events()[0].frame, e.frame);
        EXPECT_EQ(again.Events()[0].down, e.down);
        EXPECT_EQ(again.Events()[0].pad, e.pad);
        EXPECT_EQ(again.Events()[0].code, e.code);
    }
    EXPECT_EQ(InputScript::Line(s.Events()[0]), "3 down Left Shift");
    EXPECT_EQ(InputScript::Line(s.Events()[2]), "5 down pad:dpleft");
}

TEST(InputScript, ReadsFingersThatGoDownMoveAndGoUpAndWritesThemBack) {
    const InputScript s = InputScript::Parse("600 down touch:0 0.9 0.85\n604 move touch:0 0.75 0.85\n610 up touch:1 0 1\n");
    const auto& e = s.Events();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_TRUE(e[0].touch && e[0].down && !e[0].move);
    EXPECT_EQ(e[0].finger, 0);
    EXPECT_FLOAT_EQ(e[0].x, 0.9f);
    EXPECT_FLOAT_EQ(e[0].y, 0.85f);
    EXPECT_TRUE(e[1].touch && e[1].move);
    EXPECT_FLOAT_EQ(e[1].x, 0.75f);
    EXPECT_TRUE(e[2].touch && !e[2].down && !e[2].move);
    EXPECT_EQ(e[2].finger, 1);
    EXPECT_FALSE(s.UsesPad());
    // Coordinates are written in their short form: 0.9 has no exact float, yet it comes back as
    // 0.9, and whole values as 0 and 1.
    EXPECT_EQ(InputScript::Line(e[0]), "600 down touch:0 0.9 0.85");
    EXPECT_EQ(InputScript::Line(e[1]), "604 move touch:0 0.75 0.85");
    EXPECT_EQ(InputScript::Line(e[2]), "610 up touch:1 0 1");
}

TEST(InputScript, AFileThatCannotBeReadIsRefusedWithoutALine) {
    try {
        (void)InputScript::Load("no/such/script.input");
        ADD_FAILURE() << "accepted";
    } catch (const InputScriptError& e) {
        // Lines count from 1, so 0 says that no line is to blame; the message names the file
        // instead.
        EXPECT_EQ(e.Line(), 0);
        EXPECT_NE(std::string(e.what()).find("script.input"), std::string::npos) << e.what();
    }
}

}  // namespace
