/*
 * Checks how console text is escaped and how its colour markup is rendered, first on the text
 * functions alone and then through a real echo. The two table tests only compare strings. The two
 * echo tests point descriptor 2 at a temporary file, log one message, put the descriptor back and
 * compare the file with what a ConsoleCapture recorded. Descriptor 2 and the echo setting belong
 * to the whole process, so both are restored before the results are compared.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Console.hpp"

using namespace Engine;

namespace {

TEST(Console, EchoedTextKeepsValidUtf8AndEscapesWhatIsNot) {
    struct Case {
        const char* name;
        std::string text;
        std::string shown;
    };
    // Bytes that do not form valid UTF-8 are escaped one by one in lower-case hex. The bytes c2 9b
    // are valid and decode to the control U+009B, so that case shows the code point instead of two
    // bytes. The NUL case passes a length of 3 because a string built from the bare literal would
    // end after "a".
    const Case cases[] = {
        {"plain text, tabs and line feeds", "a\tb\nc", "a\tb\nc"},
        {"letters outside ASCII", "Sch\xc3\xb6n \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x98\x80",
         "Sch\xc3\xb6n \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x98\x80"},
        {"a lone byte above 127", "bad \xff byte", "bad \\xff byte"},
        {"a sequence cut short", "cut \xe6\x97", "cut \\xe6\\x97"},
        {"a continuation byte alone", "\x80x", "\\x80x"},
        {"an overlong form of '/'", "\xc0\xaf", "\\xc0\\xaf"},
        {"a surrogate half", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        {"terminal controls", "red \x1b[31m bell \x07 back\r", "red \\x1b[31m bell \\x07 back\\x0d"},
        {"delete and an 8-bit control", "\x7f \xc2\x9b", "\\x7f \\u009b"},
        {"a NUL inside", std::string("a\0b", 3), "a\\x00b"},
    };
    for (const Case& c : cases) EXPECT_EQ(Console::Printable(c.text), c.shown) << c.name;
}

TEST(Console, AWarningWithBytesFromAFileReachesTheTerminalEscapedAndTheCaptureAsWritten) {
    // The process id keeps test processes running at the same time from writing to one file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("pixelrun-console-" + std::to_string(getpid()) + ".txt");
    std::fflush(stderr);
    // Keeps the original standard error open under a second descriptor, because dup2 below closes
    // what 2 refers to.
    const int saved = dup(2);
    FILE* out = std::fopen(file.c_str(), "w");
    ASSERT_NE(out, nullptr);
    dup2(fileno(out), 2);
    const bool echo = Console::Echo();
    Console::SetEcho(true);
    ConsoleCapture capture;
    Console::Warning("Scenes/X.json: malformed JSON: last read: '\xff\xfe\x1b]0;title\x07'");
    // Any buffered text must leave while 2 still refers to the file.
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::fclose(out);
    Console::SetEcho(echo);

    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::filesystem::remove(file);
    EXPECT_EQ(text.str(), "Warning: Scenes/X.json: malformed JSON: last read: '\\xff\\xfe\\x1b]0;title\\x07'\n");
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].text, "Scenes/X.json: malformed JSON: last read: '\xff\xfe\x1b]0;title\x07'");
}

TEST(Console, MarkupIsColouredOnATerminalAndStrippedElsewhere) {
    struct Case {
        const char* name;
        std::string text;
        std::string coloured;
        std::string plain;
    };
    // A style change writes a reset followed by the whole style still in force. In the nested
    // case, closing the colour therefore gives 0;1, which brings bold back.
    const Case cases[] = {
        {"an event line", "<color=blue>Triggered message:</color> E_Jump",
         "\x1b[0;38;2;0;0;255mTriggered message:\x1b[0m E_Jump", "Triggered message: E_Jump"},
        {"no markup", "plain < text > here", "plain < text > here", "plain < text > here"},
        {"unknown tags stay as text", "<blink>x</blink> a<b", "<blink>x</blink> a<b", "<blink>x</blink> a<b"},
        {"a colour left open is closed at the line's end", "<color=#ff8000>hot",
         "\x1b[0;38;2;255;128;0mhot\x1b[0m", "hot"},
        {"nested styles come back in order", "<b><color=red>r</color>b</b>n",
         "\x1b[0;1m\x1b[0;1;38;2;255;0;0mr\x1b[0;1mb\x1b[0mn", "rbn"},
        {"size, space and sprites only vanish", "<size=20>big</size><space=4><sprite name=\"a\">.",
         "\x1b[0mbig\x1b[0m\x1b[0m\x1b[0m.", "big."},
        {"terminal controls inside stay escaped", "<color=red>\x1b[2J</color>", "\x1b[0;38;2;255;0;0m\\x1b[2J\x1b[0m",
         "\\x1b[2J"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Console::Rendered(c.text, true), c.coloured) << c.name;
        EXPECT_EQ(Console::Rendered(c.text, false), c.plain) << c.name;
    }
}

TEST(Console, EchoToAFileStripsMarkupAndTheCaptureKeepsIt) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("pixelrun-console-markup-" + std::to_string(getpid()) + ".txt");
    std::fflush(stderr);
    const int saved = dup(2);
    FILE* out = std::fopen(file.c_str(), "w");
    ASSERT_NE(out, nullptr);
    dup2(fileno(out), 2);
    const bool echo = Console::Echo();
    Console::SetEcho(true);
    // With no forced choice the console decides by itself, so Colour() has to be read while
    // descriptor 2 is still the file.
    Console::SetColour(std::nullopt);
    const bool colourOnAFile = Console::Colour();
    ConsoleCapture capture;
    Console::Info("<color=blue>Triggered message:</color> E_Jump");
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::fclose(out);
    Console::SetEcho(echo);

    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::filesystem::remove(file);
    EXPECT_FALSE(colourOnAFile) << "standard error is a file, not a terminal";
    EXPECT_EQ(text.str(), "Triggered message: E_Jump\n");
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].text, "<color=blue>Triggered message:</color> E_Jump");
}

}  // namespace
