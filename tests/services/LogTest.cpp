/*
 * Tests the console log, the file log built on the same interface, and the composite formatting
 * that both use. A message passes the minimum level first, then raises the event of its level, and
 * is written as a line with time, level title and formatted text; the console can be held to a
 * stricter level than the log. Most logs here get a fixed clock, so whole lines can be compared.
 * The file tests go on to the set-aside log of the previous run, logs opened at the same moment,
 * and disks that refuse a write.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "ContainerTestFixture.hpp"
#include "engine/FileSystem.hpp"
#include "services/log/EngineEditorLog.hpp"
#include "services/log/InFileLog.hpp"
#include "support/MountedFolder.hpp"

namespace {

using namespace Brem::Services;
using Engine::ConsoleLevel;
using ServicesTest::FixedTime;
using ServicesTest::kFixedStamp;

enum class Place { Title = 2, Gameplay = 5 };
// Found through the enum's own namespace when a Place is given as an argument, so the line shows a
// name and not the number 5.
std::string ToString(Place p) { return p == Place::Title ? "Title" : "Gameplay"; }
// Counts how often it is turned into text.
enum class Room { Hall };
// Shared by the whole program, so a test that counts has to set it to 0 first.
int namedRooms = 0;
std::string ToString(Room) {
    ++namedRooms;
    return "Hall";
}

// Splits at line feeds. A feed at the very end adds no empty line, so "a\nb\n" gives two entries,
// but an empty line in the middle is kept. A last line without a feed is taken up to the end of
// the text.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

class LogTest : public ServicesTest::ServicesFixture {
protected:
    EngineEditorLog log{LogLevel::Debug, [] { return FixedTime(); }};
};

TEST_F(LogTest, LineCarriesUtcTimeLevelAndFormattedText) {
    log.Info("Going to {0} scene", Place::Gameplay);
    log.Info("Going to {0} scene");
    ASSERT_EQ(console.Entries().size(), 2u);
    EXPECT_EQ(console.Entries()[0].text, std::string(kFixedStamp) + "INFO: Going to Gameplay scene");
    EXPECT_EQ(console.Entries()[1].text, std::string(kFixedStamp) + "INFO: Going to {0} scene")
        << "without arguments the text is kept as is";
}

TEST_F(LogTest, LevelsMapToTitlesAndConsoleKinds) {
    struct Case {
        // This pointer type picks the functions that take bare text and no arguments. Debug, Info
        // and Notice share one console kind, so the title is what tells them apart there.
        void (ILogService::*write)(std::string_view);
        const char* title;
        ConsoleLevel console;
    };
    const Case cases[] = {
        {&ILogService::Debug, "DEBUG", ConsoleLevel::Info},   {&ILogService::Info, "INFO", ConsoleLevel::Info},
        {&ILogService::Notice, "NOTICE", ConsoleLevel::Info}, {&ILogService::Warning, "WARNING", ConsoleLevel::Warning},
        {&ILogService::Error, "ERROR", ConsoleLevel::Error},
    };
    for (const Case& c : cases) {
        console.Clear();
        (log.*c.write)("text");
        ASSERT_EQ(console.Entries().size(), 1u) << c.title;
        EXPECT_EQ(console.Entries()[0].text, std::string(kFixedStamp) + c.title + ": text");
        EXPECT_EQ(console.Entries()[0].level, c.console) << c.title;
    }
}

TEST_F(LogTest, MessagesBelowTheMinimumAreDroppedWithTheirEvents) {
    EngineEditorLog warningLog(LogLevel::Warning, [] { return FixedTime(); });
    int events = 0;
    for (LogRequest* e : {&warningLog.OnDebugMessage(), &warningLog.OnInfoMessage(), &warningLog.OnNoticeMessage(),
                          &warningLog.OnWarningMessage(), &warningLog.OnErrorMessage()})
        e->Add([&](std::string_view, LogArgs) { ++events; });
    warningLog.Debug("d");
    warningLog.Info("i");
    warningLog.Notice("n");
    EXPECT_TRUE(console.Entries().empty());
    EXPECT_EQ(events, 0);
    warningLog.Warning("w");
    warningLog.Error("e");
    EXPECT_EQ(console.Entries().size(), 2u);
    EXPECT_EQ(events, 2);
}

TEST_F(LogTest, LinesBelowTheConsoleLevelKeepTheirEventsButStayOffTheConsole) {
    int debugEvents = 0;
    log.OnDebugMessage().Add([&](std::string_view, LogArgs) { ++debugEvents; });
    // Narrows the console alone. The log's own minimum is still Debug, which is why the debug
    // message below goes on raising its event.
    log.SetConsoleLogLevel(LogLevel::Info);
    log.Debug("d");
    log.Info("i");
    ASSERT_EQ(console.Entries().size(), 1u);
    EXPECT_EQ(console.Entries()[0].text, std::string(kFixedStamp) + "INFO: i");
    EXPECT_EQ(debugEvents, 1);

    EngineEditorLog warningLog(LogLevel::Warning, [] { return FixedTime(); });
    warningLog.SetConsoleLogLevel(LogLevel::Debug);
    EXPECT_EQ(warningLog.ConsoleLogLevel(), LogLevel::Warning) << "the console never shows more than the log keeps";
}

TEST_F(LogTest, AFileLogWritesDebugLinesTheConsoleDoesNotShow) {
    InFileLog file(TempDir() / "Quiet", LogLevel::Debug, [] { return FixedTime(); });
    file.SetConsoleLogLevel(LogLevel::Info);
    console.Clear();
    file.Debug("<color=blue>Triggered message:</color> E_Jump");
    file.Info("Going on");
    EXPECT_FALSE(console.Contains("Triggered message"));
    EXPECT_TRUE(console.Contains(std::string(kFixedStamp) + "INFO: Going on"));
    const std::string text = Engine::FileSystem::ReadAllText(file.FilePath());
    EXPECT_NE(text.find(std::string(kFixedStamp) + "DEBUG: <color=blue>Triggered message:</color> E_Jump"),
              std::string::npos);
    EXPECT_NE(text.find("INFO: Going on"), std::string::npos);
}

TEST_F(LogTest, EventsCarryTheUnformattedMessageAndArguments) {
    std::string message;
    std::vector<std::string> args;
    log.OnWarningMessage().Add([&](std::string_view m, LogArgs a) {
        // The message arrives as a view, so it is copied into a string that is still valid after
        // the call.
        message = m;
        for (const LogValue& v : a) args.push_back(v.Format(""));
    });
    log.Warning("{0} of {1}", 3, "five");
    EXPECT_EQ(message, "{0} of {1}");
    EXPECT_EQ(args, (std::vector<std::string>{"3", "five"}));
}

TEST_F(LogTest, MismatchedPlaceholdersAreWrittenAsGivenWithAWarning) {
    // The first text asks for argument 1 when there is only argument 0, and the second never
    // closes its brace. FormatComposite throws on such texts, but logging must not: the line is
    // written unformatted and one warning is added for each.
    EXPECT_NO_THROW(log.Info("Slot {1} saved", 4));
    EXPECT_NO_THROW(log.Error("Broken {0", 4));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Info, std::string(kFixedStamp) + "INFO: Slot {1} saved"));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, std::string(kFixedStamp) + "ERROR: Broken {0"));
    EXPECT_EQ(console.Count("Log message does not match its arguments"), 2u);
}

TEST(LogFormat, CompositeFormatting) {
    struct Case {
        const char* format;
        std::vector<LogValue> args;
        const char* expected;
    };
    // A width after the comma pads to the left, a negative one to the right. D3 counts digits and
    // not the sign, so -7 becomes "-007". In "{{{0}}}" the outer pairs become single braces around
    // the argument, giving "{1}". The float 0.3f must print as "0.3", without the extra digits it
    // would show when widened to double, and an empty value prints as nothing.
    const std::vector<Case> cases = {
        {"{0}-{1}-{0}", {1, "b"}, "1-b-1"},
        {"[{0,4}]", {7}, "[   7]"},
        {"[{0,-4}]", {7}, "[7   ]"},
        {"{0:D3}", {7}, "007"},
        {"{0:D3}", {-7}, "-007"},
        {"{0:X}", {255}, "FF"},
        {"{0:00}", {5}, "05"},
        {"{0:F2}", {1.5}, "1.50"},
        {"{{{0}}}", {1}, "{1}"},
        {"{0} {1}", {true, false}, "True False"},
        {"{0} {1}", {0.3f, 0.25}, "0.3 0.25"},
        {"<{0}>", {LogValue()}, "<>"},
        {"{0}", {Place::Title}, "Title"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatComposite(c.format, c.args), c.expected) << c.format;
}

TEST(LogFormat, MalformedItemsAreFormatErrors) {
    const std::vector<LogValue> one = {1};
    // With one argument, in order: an index past the end, a missing closing brace, a closing brace
    // on its own, no index, an index that is not a number, and a comma without a width.
    for (const char* bad : {"{1}", "{0", "}", "{}", "{a}", "{0,}"})
        EXPECT_THROW(FormatComposite(bad, one), FormatError) << bad;
}

TEST(LogFormat, TimeIsUtcDayMonthYear) {
    EXPECT_EQ(FormatLogTime(FixedTime()), "05/03/2024-07:08:09");
    // A day of 31 cannot be taken for a month, so this date also settles the order of the fields.
    EXPECT_EQ(FormatLogTime(std::chrono::sys_days{std::chrono::year{1999} / 12 / 31} + std::chrono::hours{23} +
                            std::chrono::minutes{59} + std::chrono::seconds{58}),
              "31/12/1999-23:59:58");
}

class InFileLogTest : public ServicesTest::ServicesFixture {
protected:
    std::filesystem::path Base() { return TempDir() / "game"; }
    // The suffix is joined to the path's text, so ".log_Old.log" reads "game.log_Old.log" beside
    // "game.log".
    std::string Read(const std::string& suffix) { return Engine::FileSystem::ReadAllText(Base().string() + suffix); }
    std::unique_ptr<InFileLog> Open(LogLevel min) {
        return std::make_unique<InFileLog>(Base(), min, [] { return FixedTime(); });
    }
};

TEST_F(InFileLogTest, NewFileStartsWithItsCreationAndTheSessionBanner) {
    auto log = Open(LogLevel::Debug);
    log->Info("Going to {0} scene", Place::Title);
    EXPECT_EQ(log->FilePath(), Base().string() + ".log");
    // The file is read while the log still has it open, so a line has to reach it by the time the
    // logging call returns.
    EXPECT_EQ(Lines(Read(".log")),
              (std::vector<std::string>{
                  "File created at 05/03/2024-07:08:09",
                  std::string(kFixedStamp) + "NOTICE: ========================SESSION STARTED========================",
                  std::string(kFixedStamp) + "INFO: Going to Title scene"}));
    EXPECT_FALSE(console.Contains("SESSION STARTED")) << "the banner goes to the file only";
    EXPECT_TRUE(console.Contains("INFO: Going to Title scene"));
}

TEST_F(InFileLogTest, MinimumWarningKeepsOnlyTheCreationLine) {
    auto log = Open(LogLevel::Warning);
    log->Info("dropped");
    // The banner is a NOTICE and falls below the minimum like any other message; the creation line
    // carries no level and is written regardless.
    EXPECT_EQ(Lines(Read(".log")), (std::vector<std::string>{"File created at 05/03/2024-07:08:09"}));
    log->Warning("kept");
    EXPECT_EQ(Lines(Read(".log")).back(), std::string(kFixedStamp) + "WARNING: kept");
}

TEST_F(InFileLogTest, EachRunKeepsOnlyThePreviousRunAsOld) {
    // The log is a temporary that closes at the end of the statement, before the next one opens.
    // The third start therefore sets the second run's file aside and replaces the copy that held
    // the first.
    for (const char* run : {"first", "second", "third"}) Open(LogLevel::Debug)->Info(run);
    EXPECT_NE(Read(".log").find("INFO: third"), std::string::npos);
    std::string old = Read(".log_Old.log");
    EXPECT_NE(old.find("INFO: second"), std::string::npos);
    EXPECT_EQ(old.find("INFO: first"), std::string::npos);
}

TEST_F(InFileLogTest, GamesStartingTogetherEachOpenTheLog) {
    // Two copies of the game started at once set the same previous log aside: the one that
    // finds it already gone must still open its own.
    Open(LogLevel::Debug)->Info("an earlier run");
    // The collision depends on timing, so it is tried many times. The file left by one round is
    // the previous log that all six threads of the next round try to set aside. The failures are
    // counted in an atomic and checked after the threads have joined.
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        std::atomic<int> failed{0};
        std::vector<std::thread> games;
        for (int g = 0; g < 6; ++g)
            games.emplace_back([&] {
                InFileLog log(Base(), LogLevel::Debug);
                if (!log.WritesFile()) ++failed;
            });
        for (std::thread& t : games) t.join();
        ASSERT_EQ(failed.load(), 0);
        EXPECT_TRUE(Engine::FileSystem::Exists(Base().string() + ".log"));
    }
}

// A folder the log cannot write to (missing, or on a read-only disk) costs the file, not the
// log: the lines still reach the console, and a warning names the file.
TEST_F(InFileLogTest, AFileThatCannotBeMadeLeavesTheConsoleLogAndAWarningNamingIt) {
    TestSupport::MountedFolder readOnly(TempDir() / "read-only", 64 * 1024);
    // Made read-only only if the mount worked; otherwise the list of places holds just the missing
    // folder.
    const bool mounted = readOnly.Mounted() && readOnly.MakeReadOnly();
    std::vector<std::filesystem::path> places = {TempDir() / "no-such-folder" / "game"};
    if (mounted) places.push_back(readOnly.Path() / "game");
    for (const std::filesystem::path& place : places) {
        SCOPED_TRACE(place.string());
        console.Clear();
        InFileLog log(place, LogLevel::Debug);
        EXPECT_FALSE(log.WritesFile());
        EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "cannot write the log file " + place.string() + ".log"));
        log.Info("still logged");
        EXPECT_TRUE(console.Contains("INFO: still logged"));
        EXPECT_FALSE(std::filesystem::exists(place.string() + ".log"));
    }
    // Skipping comes last, so the missing folder is tested even on a machine that cannot mount the
    // disk.
    if (!mounted) GTEST_SKIP() << "the read-only disk: " << readOnly.Why();
}

// The disk fills up in the middle of a run: the lines written meanwhile are lost (one warning
// for them all), the file holds only whole lines, and the log writes again once there is room.
TEST_F(InFileLogTest, ALineThatDoesNotFitOnTheDiskCostsThatLineOnly) {
    TestSupport::MountedFolder disk(TempDir() / "small", 64 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
    const std::filesystem::path base = disk.Path() / "game";
    InFileLog log(base, LogLevel::Debug, [] { return FixedTime(); });
    ASSERT_TRUE(log.WritesFile());
    log.Info("before the disk filled up");
    const std::filesystem::path filler = disk.Fill();
    // Cleared after the disk is full, so that the count below covers just the two lost lines,
    // which must share one warning.
    console.Clear();
    // Longer than the room left in the file's last block, so the disk has to give more.
    log.Info("lost " + std::string(9000, 'x'));
    log.Info("lost too " + std::string(9000, 'y'));
    EXPECT_EQ(console.Count("lines are lost, the log file " + base.string() + ".log cannot be written"), 1u);
    EXPECT_TRUE(console.Contains("INFO: lost too")) << "the console still has every line";
    std::filesystem::remove(filler);
    log.Info("after there was room again");
    const std::vector<std::string> lines = Lines(Engine::FileSystem::ReadAllText(base.string() + ".log"));
    // The creation line, the banner and the two short messages. A fragment of a lost line would
    // show up as a further entry or stuck to the front of the last one.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], std::string(kFixedStamp) + "INFO: before the disk filled up");
    EXPECT_EQ(lines[3], std::string(kFixedStamp) + "INFO: after there was room again");
}

// Lines below the minimum level are dropped before any text is made of their arguments.
TEST_F(InFileLogTest, TheArgumentsOfADroppedLineAreNeverTurnedIntoText) {
    auto log = Open(LogLevel::Warning);
    namedRooms = 0;
    log->Debug("dropped {0}", Room::Hall);
    log->Info("dropped {0}", Room::Hall);
    EXPECT_EQ(namedRooms, 0);
    // The creation line alone, as the banner is below Warning too.
    EXPECT_EQ(Lines(Read(".log")).size(), 1u);
    log->Warning("kept {0}", Room::Hall);
    EXPECT_EQ(namedRooms, 1) << "a kept line names it once, for the console and the file";
    EXPECT_EQ(Lines(Read(".log")).back(), std::string(kFixedStamp) + "WARNING: kept Hall");
}

}  // namespace
