/*
 * Checks the typewriter reveal of a text label frame by frame. WriteText() is a routine that adds
 * speed times frame time to a position on each step, and the position rounded up is the number of
 * characters the label may show. The first step already runs inside Start(), so the expected
 * counts begin before the first Step() of the test. After the last character shows, the routine
 * needs one more frame to end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/TextLabel.hpp"
#include "services/util/SmallComponents.hpp"
#include "services/util/TextWriter.hpp"
#include "support/EngineFixture.hpp"

namespace {

using Brem::CharWroteRule;
using Brem::TextWriter;

class TextWriterTest : public TestSupport::EngineFixture {
protected:
    TextWriterTest() {
        dt = 0.05f;
        Engine::SceneObject* o = world->CreateObject("Narration");
        label = o->AddComponent<Engine::TextLabel>();
        host = o->AddComponent<Brem::DummyBehaviour>();
        Step();  // the first step of a reveal reads the frame time of the frame it starts in
    }
    void Start(TextWriter& writer, const std::string& text, float firstSpeed) {
        running = host->StartRoutine(writer.WriteText(text, firstSpeed));
    }
    // Counts the routines of the whole world, so it answers for the narration only while nothing
    // else runs one.
    bool Running() const { return world->RunningRoutineCount() > 0; }

    Engine::TextLabel* label = nullptr;
    Brem::DummyBehaviour* host = nullptr;
    Engine::RoutineId running = 0;
};

TEST_F(TextWriterTest, WorkedExampleSlowsDownAfterTheComma) {
    TextWriter writer(label, {{u',', 2, {}}}, 15);
    Start(writer, "a,bc", 15);
    // At speed 15 a step of 0.05 s adds 0.75. The comma shows at step 2, and step 4 moves at its
    // speed of 2, adding 0.1: 2.25 becomes 2.35, which still rounds up to 3. Step 5 adds 0.75
    // again.
    const std::vector<float> positions = {0.75f, 1.5f, 2.25f, 2.35f, 3.1f};
    const std::vector<int> counts = {1, 2, 3, 3, 4};
    for (size_t step = 0; step < positions.size(); ++step) {
        SCOPED_TRACE(step + 1);
        if (step > 0) Step();
        EXPECT_NEAR(writer.Position(), positions[step], 1e-5);
        EXPECT_EQ(label->maxVisibleCharacters, counts[step]);
        EXPECT_TRUE(Running());
    }
    Step();
    EXPECT_FALSE(Running()) << "ends on the frame after the fifth step";
    EXPECT_EQ(label->text, "a,bc");
}

TEST_F(TextWriterTest, RichTextTagsTakeNoTimeAndRulesSeeTheShownCharacters) {
    // The worked example above with markup around its characters: the same frames, the same
    // counts, and the comma's rule still applies although a tag stands before it in the text.
    TextWriter writer(label, {{u',', 2, {}}}, 15);
    Start(writer, "<b>a</b>,<color=red>bc</color>", 15);
    const std::vector<int> counts = {1, 2, 3, 3, 4};
    for (size_t step = 0; step < counts.size(); ++step) {
        SCOPED_TRACE(step + 1);
        if (step > 0) Step();
        EXPECT_EQ(label->maxVisibleCharacters, counts[step]);
        EXPECT_TRUE(Running());
    }
    Step();
    EXPECT_FALSE(Running()) << "ends when the four visible characters show, not the markup's length";

    Start(writer, "<i>long tagged text</i>", 15);
    // The 16 characters between the tags count, not the 23 of the marked-up text.
    writer.SkipNarration();
    EXPECT_EQ(label->maxVisibleCharacters, 16) << "a skip shows every visible character";
    Step();
    ASSERT_FALSE(Running());

    label->richText = false;  // a plain label shows the tags as text, so they are typed
    // Speed 1000 adds 50 units in one step, which is clamped to the 8 characters of the text, tags
    // included.
    Start(writer, "<b>a</b>", 1000);
    Step();
    EXPECT_EQ(label->maxVisibleCharacters, 8);
}

TEST_F(TextWriterTest, RulesApplyAfterTheirCharacterUnlessTheNextOneIsIgnored) {
    TextWriter writer(label, TextWriter::NarrationRules(), 15);
    // GetSpeed() looks at the last shown character, at index shown - 1, and at the one after it.
    // With 2 shown of "1.0" these are '.' and '0', so the base speed of 15 stays.
    const struct {
        std::u16string text;
        int shown;
        float speed;
    } cases[] = {
        {u"1.0", 2, 15},                 // '.' before '0': not slowed
        {u"a. b", 2, 1},                 // full stop and space: slowed
        {u"a, b", 2, 2}, {u"a?", 2, 1},  // the last character: nothing follows to ignore it
        {u"a!b", 1, 15},                 // the rule waits until its character is shown
        {u"a!b", 0, 15},
    };
    for (const auto& c : cases) {
        // Each UTF-16 unit is narrowed to one char, which is exact here because the texts are
        // plain ASCII.
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()) + " at " + std::to_string(c.shown));
        EXPECT_FLOAT_EQ(writer.GetSpeed(c.text, c.shown), c.speed);
    }
    // Goes against its name: the result is true when the character is not in the ignore list,
    // which is when the rule applies.
    EXPECT_TRUE((CharWroteRule{u'.', 1, {}}).IsInIgnoredNextChar(u'0'));
    EXPECT_FALSE((CharWroteRule{u'.', 1, {u'0'}}).IsInIgnoredNextChar(u'0'));
}

TEST_F(TextWriterTest, CurrentIndexRoundsUpAndClampsToTheText) {
    const struct {
        float time;
        // 1.0000001f is the next float above 1. A plain rounding up would give 2, so a small
        // tolerance must absorb the error that adding frame times builds up.
        int index;
    } cases[] = {{-1, 0}, {0, 0}, {0.1f, 1}, {1, 1}, {1.0000001f, 1}, {2.5f, 3}, {9, 4}};
    for (const auto& c : cases) EXPECT_EQ(TextWriter::GetCurrentIndex(u"abcd", c.time), c.index) << c.time;
    EXPECT_EQ(TextWriter::GetCurrentIndex(u"", 5), 0);
}

TEST_F(TextWriterTest, FifteenPerSecondAtSixtyFramesShowsOneCharacterEveryFourthFrame) {
    dt = 1.0f / 60.0f;
    // Makes the new frame time current before Start() reads it. Without this step the first reveal
    // would still use 0.05 s.
    Step();
    TextWriter writer(label, 15);
    Start(writer, "abcd", 15);
    std::vector<int> counts{label->maxVisibleCharacters};
    for (int i = 0; i < 12; ++i) {
        Step();
        counts.push_back(label->maxVisibleCharacters);
    }
    // Each frame adds 15 / 60 = 0.25. Frames 1 to 4 reach 0.25 to 1.0 and show one character,
    // frame 5 reaches 1.25 and shows two, and frame 13 reaches 3.25 and shows the fourth.
    EXPECT_EQ(counts, (std::vector<int>{1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4}));
}

TEST_F(TextWriterTest, ASkipShowsEverythingAndEndsWithoutHidingAgain) {
    TextWriter writer(label, 15);
    Start(writer, "hello there", 15);
    Step();
    ASSERT_EQ(label->maxVisibleCharacters, 2);
    writer.SkipNarration();
    EXPECT_EQ(label->maxVisibleCharacters, 11);
    // The skip also switches the label's alignment flag on, which stays off when there is no text
    // to skip.
    EXPECT_TRUE(label->alignByVisibleDescender);
    Step();
    EXPECT_FALSE(Running());
    EXPECT_EQ(label->maxVisibleCharacters, 11);
}

TEST_F(TextWriterTest, ASkipBeforeAnyTextOnlySetsTheFlagUntilTheNextText) {
    TextWriter writer(label, 15);
    writer.SkipNarration();
    EXPECT_TRUE(writer.Skipped());
    EXPECT_EQ(label->maxVisibleCharacters, Engine::TextLabel::NoLimit);
    EXPECT_FALSE(label->alignByVisibleDescender);
    Start(writer, "abc", 15);
    // Starting a text clears the earlier skip, so the reveal begins at one character instead of
    // showing all three.
    EXPECT_FALSE(writer.Skipped());
    EXPECT_EQ(label->maxVisibleCharacters, 1);
}

TEST_F(TextWriterTest, APausedGameShowsNoFurtherCharacters) {
    TextWriter writer(label, 15);
    Start(writer, "abcdef", 15);
    Step();
    const int shown = label->maxVisibleCharacters;
    // The reveal runs on scaled time: at scale 0 the position stays at 1.5 while the routine keeps
    // running. The first step after the pause takes it to 2.25 and shows the third character.
    world->GetTime().timeScale = 0;
    Step(10);
    EXPECT_EQ(label->maxVisibleCharacters, shown);
    EXPECT_TRUE(Running());
    world->GetTime().timeScale = 1;
    Step();
    EXPECT_GT(label->maxVisibleCharacters, shown);
}

TEST_F(TextWriterTest, AnEmptyTextEndsAfterOneStepWithALimitOfZero) {
    TextWriter writer(label, 15);
    Start(writer, "", 15);
    EXPECT_TRUE(Running());
    // The limit is a real 0 here, not NoLimit, which the label has before any text is written.
    EXPECT_EQ(label->maxVisibleCharacters, 0);
    Step();
    EXPECT_FALSE(Running());
    EXPECT_EQ(label->maxVisibleCharacters, 0);
}

TEST_F(TextWriterTest, CjkTextRevealsOneCharacterPerStepAndAPairTakesTwoUnits) {
    TextWriter writer(label, 20);  // one unit per 0.05 s step
    Start(writer, "日本語です", 20);
    std::vector<int> counts{label->maxVisibleCharacters};
    for (int i = 0; i < 4; ++i) {
        Step();
        counts.push_back(label->maxVisibleCharacters);
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5}));
    Step();
    EXPECT_FALSE(Running());

    Start(writer, "a\U00020B9Fb", 20);  // a character beyond the basic plane: two units
    // The limit counts UTF-16 units: one for 'a', two for the surrogate pair and one for 'b'.
    // After the first Step() the limit of 2 falls between the halves of the pair.
    EXPECT_EQ(label->VisibleCharacterCount(), 4);
    Step();
    EXPECT_EQ(label->maxVisibleCharacters, 2);
    Step(2);
    EXPECT_EQ(label->maxVisibleCharacters, 4);
}

TEST_F(TextWriterTest, MakingAWriterClearsItsLabel) {
    label->SetText("old");
    TextWriter writer(label, 15);
    EXPECT_EQ(label->text, "");
    writer.SetSpeed(30);
    EXPECT_FLOAT_EQ(writer.Speed(), 30);
}

TEST_F(TextWriterTest, TheIncreaseFactorIsKeptAndChangesNothingOfTheReveal) {
    label->SetText("old");
    // Both writers are made before either starts, because making a writer empties the label they
    // share.
    TextWriter plain(label, TextWriter::NarrationRules(), 15);
    TextWriter withFactor(label, TextWriter::NarrationRules(), 15, 4);
    EXPECT_EQ(label->text, "");
    EXPECT_FLOAT_EQ(withFactor.InputPressIncreaseFactor(), 4);
    EXPECT_FLOAT_EQ(plain.InputPressIncreaseFactor(), 0);
    EXPECT_EQ(withFactor.Rules().size(), plain.Rules().size());
    std::vector<int> shown[2];
    TextWriter* writers[2] = {&plain, &withFactor};
    for (int w = 0; w < 2; ++w) {
        Start(*writers[w], "Hi, you!", 15);
        while (Running()) {
            Step();
            // The count shown inside Start() is left out for both writers alike, so the two lists
            // stay comparable.
            shown[w].push_back(label->maxVisibleCharacters);
        }
    }
    EXPECT_EQ(shown[0], shown[1]);
}

}  // namespace
