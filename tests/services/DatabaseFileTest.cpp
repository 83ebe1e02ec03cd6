/*
 * Checks the save file of BinaryFileDatabase down to its bytes: a length prefix, then the Base64
 * text of a JSON object whose members are the entries. The fixture tests put or write files in a
 * temporary folder, open a database on them and compare loaded values, cached entries, console
 * warnings and the files left behind. Files have to be in place before Open, because opening
 * chooses between the data file and its backup and sets damaged ones aside. A table drives one
 * test body through combinations of data and backup content, and two tests without a fixture call
 * the prefix functions directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DatabaseTestSupport.hpp"
#include "engine/Application.hpp"
#include "engine/Base64.hpp"
#include "services/database/BinaryFileDatabase.hpp"
#include "services/database/SaveFileFormat.hpp"
#include "support/EngineFixture.hpp"

using namespace Brem::Services;
using namespace DatabaseTests;
namespace fs = std::filesystem;

namespace {

class FileDatabase : public TestSupport::EngineFixture {
protected:
    fs::path DataPath() { return TempDir() / "data.sav"; }
    fs::path BackupFile() { return TempDir() / "Backup" / "old_data.sav"; }
    fs::path Corrupted() { return TempDir() / "Backup" / "old_data.sav_corrupted"; }
    std::unique_ptr<BinaryFileDatabase> Open() {
        return std::make_unique<BinaryFileDatabase>(DataPath().string(), false);
    }
    std::string Version() { return Engine::Application::Version(); }

    /// A database file holding only name = value, written by the database itself.
    std::vector<std::uint8_t> FileWith(const std::string& value) {
        // The file is made in a folder of its own, so the data file and backup that the calling
        // test arranges stay untouched. The folder goes away again with whatever the scratch
        // database created in it.
        fs::path scratch = TempDir() / "scratch";
        fs::create_directories(scratch);
        {
            BinaryFileDatabase db((scratch / "data.sav").string(), false);
            db.Set<std::string>("name", value);
            // EXPECT rather than ASSERT, since a fatal assertion returns without a value and so
            // compiles only in void functions.
            EXPECT_TRUE(db.Save());
        }
        auto bytes = ReadBytes(scratch / "data.sav");
        fs::remove_all(scratch);
        return bytes;
    }
    // Zero means the opening was quiet: damage to a file is reported on the console under this
    // prefix.
    size_t FileWarnings() { return console.Count("File Database: "); }
};

TEST_F(FileDatabase, OneIntPersistedIsExactlyThePrefixAndTheBase64OfItsThreeMembers) {
    {
        auto db = Open();
        db->Set<int>("MaxSlots", 9);
        db->Persist();
    }
    // Values are stored as JSON text inside JSON strings, so the int 9 becomes "9" while a string
    // keeps its own escaped quotes. Members are expected in byte order of their keys, which puts
    // the capital M of MaxSlots before the lower-case e of encoding.
    const std::string body =
        R"({"db_MaxSlots":"9","db_encoding":"\"UTF8\"","db_gameversion":"\")" + Version() + R"(\""})";
    const std::string text = Engine::Base64::Encode(body);
    // The single prefix byte built below is right only under 128. The body has 68 characters
    // besides the version, so a version of 25 characters still fits: 93 bytes give 124 Base64
    // characters.
    ASSERT_LT(text.size(), 128u);
    std::vector<std::uint8_t> expected{static_cast<std::uint8_t>(text.size())};
    expected.insert(expected.end(), text.begin(), text.end());
    EXPECT_EQ(ReadBytes(DataPath()), expected);
}

TEST_F(FileDatabase, BodyLongerThan127CharactersGetsATwoBytePrefix) {
    {
        auto db = Open();
        db->Set<std::string>("name", std::string(300, 'x'));
        ASSERT_TRUE(db->Save());
    }
    auto bytes = ReadBytes(DataPath());
    // Two prefix bytes plus 128 characters make 130, so above that size the prefix cannot be one
    // byte and subtracting 2 below is justified.
    ASSERT_GT(bytes.size(), 130u);
    const std::size_t length = bytes.size() - 2;
    // The first byte carries the low seven bits with the continuation bit set, the second the
    // rest. A length of 460 would give 0xCC and 0x03, as 460 = 3 * 128 + 76.
    EXPECT_EQ(bytes[0], static_cast<std::uint8_t>((length & 0x7F) | 0x80));
    EXPECT_EQ(bytes[1], static_cast<std::uint8_t>(length >> 7));
}

TEST(SaveFileFormat, LengthPrefixUsesSevenBitGroupsLeastSignificantFirst) {
    struct Case {
        std::uint32_t length;
        std::vector<std::uint8_t> prefix;
    };
    // The lengths sit on both sides of each step in prefix size. For 300 = 2 * 128 + 44 the low
    // group 44 (0x2C) gets the continuation bit and becomes 0xAC, then 2 follows. The largest
    // value has 31 bits: four full groups and three bits left over, hence the final 0x07.
    const Case cases[] = {
        {0, {0x00}},
        {127, {0x7F}},
        {128, {0x80, 0x01}},
        {300, {0xAC, 0x02}},
        {16383, {0xFF, 0x7F}},
        {16384, {0x80, 0x80, 0x01}},
        {2147483647u, {0xFF, 0xFF, 0xFF, 0xFF, 0x07}},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> out;
        SaveFileFormat::AppendLengthPrefix(out, c.length);
        EXPECT_EQ(out, c.prefix) << c.length;
    }
}

TEST(SaveFileFormat, MalformedPrefixesAndCutTextAreErrors) {
    // The fourth entry differs from the largest valid prefix only in its last byte, 0x0F instead
    // of 0x07, which sets bit 31.
    const std::vector<std::uint8_t> bad[] = {
        {},                                    // nothing at all
        {0x80},                                // ends inside the prefix
        {0x80, 0x80, 0x80, 0x80, 0x80, 0x01},  // six prefix bytes
        {0xFF, 0xFF, 0xFF, 0xFF, 0x0F},        // beyond 2^31 - 1
        {0x05, 'a', 'b'},                      // shorter than announced
    };
    for (const auto& bytes : bad) EXPECT_THROW(SaveFileFormat::ReadPrefixedString(bytes), SaveFileError);
    // Bytes after the announced length are ignored, not treated as damage: the prefix says 2, so
    // "xy" is left unread.
    std::vector<std::uint8_t> trailing{0x02, 'o', 'k', 'x', 'y'};
    EXPECT_EQ(SaveFileFormat::ReadPrefixedString(trailing), "ok");
}

TEST_F(FileDatabase, ReadsAFileWrittenByAnEarlierVersion) {
    fs::copy_file(fs::path(PIXELRUN_TEST_SOURCE_DIR) / "services/data/utf8_tagged.sav", DataPath());
    auto db = Open();
    EXPECT_EQ(Outcome(db->Load<std::string>("name", "")), "Ñandú 日本");
    auto endings = db->Load<std::vector<int>>("Slot_2_unlockedEndingsList", NoDefault);
    ASSERT_TRUE(endings.IsResolved());
    EXPECT_EQ(endings.Value(), (std::vector<int>{3, 7, 12}));
    auto speed = db->Load<float>("textSpeedScale", 0.0f);
    ASSERT_TRUE(speed.IsResolved());
    // Exact comparison works here because 1.5 has an exact binary representation.
    EXPECT_EQ(speed.Value(), 1.5f);
    // The version entry is the running one from the moment the database opens.
    EXPECT_EQ(db->Cache().Data().at("db_gameversion"), "\"" + Version() + "\"");
    EXPECT_EQ(FileWarnings(), 0u);
}

TEST_F(FileDatabase, UntaggedFileReadsBytesAbove127AsQuestionMarksUntilTheNextWrite) {
    fs::copy_file(fs::path(PIXELRUN_TEST_SOURCE_DIR) / "services/data/untagged.sav", DataPath());
    auto db = Open();
    // Each byte above 127 turns into one question mark, so a character of two UTF-8 bytes, such as
    // Ñ, shows up as two.
    EXPECT_EQ(Outcome(db->Load<std::string>("name", "")), "??and??");
    EXPECT_EQ(Outcome(db->Load<int>("MaxSlots", 0)), "9");
    EXPECT_EQ(db->Cache().Data().at("db_encoding"), "ASCII");
    // No entry was set before this call, yet the tag must change: Save does not depend on a
    // pending change, whereas Persist does.
    ASSERT_TRUE(db->Save());
    EXPECT_EQ(db->Cache().Data().at("db_encoding"), "\"UTF8\"");
}

std::string Key(size_t i) {
    std::string key = "t";
    key += std::to_string(i);
    return key;
}

TEST_F(FileDatabase, TextsOutsideAsciiRoundTripThroughTheUtf8Tag) {
    // Covers UTF-8 sequences of two bytes (ñ), three (日) and four (the emoji), alone and mixed.
    // The trailing \xc2\xa0 is a no-break space, which must not be trimmed.
    const std::vector<std::string> texts = {"Ñandú", "日本", "emoji 🎮", "mixed ñ/日/\xc2\xa0"};
    {
        auto db = Open();
        for (size_t i = 0; i < texts.size(); ++i) db->Set<std::string>(Key(i), texts[i]);
        db->Persist();
    }
    auto db = Open();
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(Outcome(db->Load<std::string>(Key(i), "")), texts[i]);
}

TEST_F(FileDatabase, InvalidUtf8NeitherStopsAWriteNorARead) {
    {
        auto db = Open();
        // The byte 0xFF occurs nowhere in valid UTF-8. It comes back as U+FFFD, the bytes EF BF
        // BD, with the letters around it intact.
        db->Set<std::string>("typed",
                             "Jo\xff"
                             "hn");
        ASSERT_TRUE(db->Save());
    }
    {
        auto db = Open();
        EXPECT_EQ(Outcome(db->Load<std::string>("typed", "")), "Jo\xef\xbf\xbdhn");
    }
    // A foreign file tagged UTF-8 whose body holds a broken sequence.
    WriteBytes(DataPath(), HandMadeFile("{\"db_encoding\":\"\\\"UTF8\\\"\",\"db_n\":\"\\\"a\xc3\\\"\"}"));
    auto db = Open();
    // 0xC3 announces a two-byte character, but the backslash of the escaped quote follows. Only
    // the lone byte may be replaced; swallowing the backslash too would break the JSON around it.
    EXPECT_EQ(Outcome(db->Load<std::string>("n", "")), "a\xef\xbf\xbd");
    EXPECT_EQ(FileWarnings(), 0u);
}

TEST_F(FileDatabase, FreshInstallLeavesFourEmptyFilesAndOnlyTheVersionEntry) {
    auto data = Open();
    BinaryFileDatabase options((TempDir() / "options.sav").string(), false);
    // Opening alone creates the data files and their backups, and both databases share one Backup
    // folder, where the prefix "old_" is added to the file name.
    for (const char* name : {"data.sav", "options.sav", "Backup/old_data.sav", "Backup/old_options.sav"}) {
        ASSERT_TRUE(fs::exists(TempDir() / name)) << name;
        EXPECT_EQ(fs::file_size(TempDir() / name), 0u) << name;
    }
    // The encoding tag is absent because it is added by a write, and none has happened yet.
    EXPECT_EQ(data->Cache().Data().size(), 1u);
    EXPECT_EQ(Outcome(data->HasEntry("gameversion")), "true");
    EXPECT_EQ(FileWarnings(), 0u);
}

TEST_F(FileDatabase, AfterTwoWritesTheBackupHoldsTheFirstWritesBytes) {
    auto db = Open();
    db->Set<int>("n", 1);
    ASSERT_TRUE(db->Save());
    auto first = ReadBytes(DataPath());
    db->Set<int>("n", 2);
    ASSERT_TRUE(db->Save());
    EXPECT_EQ(ReadBytes(BackupFile()), first);
    // Shows that the second write stored new content and did not merely copy the old file to the
    // backup.
    EXPECT_NE(ReadBytes(DataPath()), first);
}

// What the database starts with, for each kind of database file and backup.
struct FallbackCase {
    const char* name;
    std::optional<std::string> data;    // nullopt: no file; "good": a readable file
    std::optional<std::string> backup;  // same
    const char* expectedName;           // value of "name" after opening ("" = not there)
    // In every row this equals the number of files set aside. Missing or empty files are not
    // damage and add nothing.
    size_t warnings;
    bool backupSetAside;
    bool dataSetAside;
};

// WithParamInterface adds GetParam to a fixture that already has a test base class.
class FileDatabaseFallback : public FileDatabase, public ::testing::WithParamInterface<FallbackCase> {};

// Turns a kind from the table into file bytes. Only "good" needs the fixture, through a member
// pointer because FileWith is protected and this is a free function.
std::vector<std::uint8_t> Content(FileDatabase& f, const std::string& kind, const std::string& goodValue,
                                  std::vector<std::uint8_t> (FileDatabase::*make)(const std::string&)) {
    if (kind == "good") return (f.*make)(goodValue);
    if (kind == "empty") return {};
    // The prefix is correct for the eight characters after it, so the fault lies solely in '*' and
    // '!', which are outside the Base64 alphabet.
    if (kind == "bad base64") return Text("\x08not*b64!");
    // Announces 0x40 = 64 characters but holds three.
    if (kind == "cut short") return {0x40, 'e', 'y', 'J'};
    if (kind == "json null") return HandMadeFile("null");
    if (kind == "json array") return HandMadeFile("[\"a\"]");
    if (kind == "not json") return HandMadeFile("{\"db_x\":");
    if (kind == "object member") return HandMadeFile("{\"db_x\":{}}");
    // A misspelt kind has to fail loudly, since the empty vector returned below would otherwise
    // pass for the "empty" kind.
    ADD_FAILURE() << "unknown kind " << kind;
    return {};
}

// Never instantiated. The using-declaration makes the protected FileWith nameable from outside,
// while the pointer taken through it still belongs to FileDatabase and so works on any fixture
// derived from it.
class FallbackAccess : public FileDatabase {
public:
    using FileDatabase::FileWith;
};

TEST_P(FileDatabaseFallback, StartsFromTheRightFile) {
    const FallbackCase& c = GetParam();
    auto make = static_cast<std::vector<std::uint8_t> (FileDatabase::*)(const std::string&)>(&FallbackAccess::FileWith);
    fs::create_directories(TempDir() / "Backup");
    if (c.data) WriteBytes(DataPath(), Content(*this, *c.data, "from data", make));
    if (c.backup) WriteBytes(BackupFile(), Content(*this, *c.backup, "from backup", make));
    const auto dataBefore = c.data ? ReadBytes(DataPath()) : std::vector<std::uint8_t>{};
    // Making the "good" files opened databases too; clearing here leaves only the messages of the
    // opening under test.
    console.Clear();

    auto db = Open();
    EXPECT_EQ(Outcome(db->Load<std::string>("name", "")), c.expectedName);
    EXPECT_EQ(FileWarnings(), c.warnings);
    EXPECT_EQ(fs::exists(Corrupted()), c.backupSetAside);
    if (c.backupSetAside) {
        EXPECT_FALSE(fs::exists(BackupFile()));
        EXPECT_EQ(db->Cache().Data().size(), 1u);  // only the version entry
        EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, Corrupted().string())) << "the warning names it";
    }
    // A damaged file is kept, under a name the next write does not replace, and named.
    const fs::path dataAside = TempDir() / "data.sav_corrupted";
    EXPECT_EQ(fs::exists(dataAside), c.dataSetAside);
    if (c.dataSetAside) {
        EXPECT_EQ(ReadBytes(dataAside), dataBefore);
        EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, DataPath().string() + " is damaged"));
        EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, "set aside as " + dataAside.string()));
        db->Set<int>("n", 1);
        ASSERT_TRUE(db->Save());
        EXPECT_EQ(ReadBytes(dataAside), dataBefore) << "a later write leaves it alone";
    } else if (c.data) {
        // Opening a readable or empty data file does not change it, even when the entries come
        // from the backup.
        EXPECT_EQ(ReadBytes(DataPath()), dataBefore);
    }
}

// Read a row as data, backup, then outcome. In CutShortGoodBackup the data file fails to read, is
// set aside with one warning, and "name" comes from the backup. In EmptyDataBadBackup the empty
// file is passed over silently, but the damaged backup is reported and moved.
const FallbackCase kFallbacks[] = {
    {"GoodData", "good", "good", "from data", 0, false, false},
    {"EmptyDataGoodBackup", "empty", "good", "from backup", 0, false, false},
    {"MissingDataGoodBackup", std::nullopt, "good", "from backup", 0, false, false},
    {"BadBase64GoodBackup", "bad base64", "good", "from backup", 1, false, true},
    {"CutShortGoodBackup", "cut short", "good", "from backup", 1, false, true},
    {"JsonNullGoodBackup", "json null", "good", "from backup", 1, false, true},
    {"JsonArrayGoodBackup", "json array", "good", "from backup", 1, false, true},
    {"MalformedJsonGoodBackup", "not json", "good", "from backup", 1, false, true},
    {"ObjectMemberGoodBackup", "object member", "good", "from backup", 1, false, true},
    {"BadDataEmptyBackup", "bad base64", "empty", "", 1, false, true},
    {"BothBad", "bad base64", "cut short", "", 2, true, true},
    {"EmptyDataBadBackup", "empty", "json null", "", 1, true, false},
};

// Row names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Table, FileDatabaseFallback, ::testing::ValuesIn(kFallbacks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileDatabase, AnEarlierCorruptedFileDoesNotBlockStartAndIsKept) {
    fs::create_directories(TempDir() / "Backup");
    WriteBytes(Corrupted(), Text("older corrupt"));
    // The data file has to be damaged as well, otherwise the backup would not be needed. One
    // character is announced and '!' is not Base64.
    WriteBytes(DataPath(), Text("\x01!"));
    WriteBytes(BackupFile(), Text("\x01?"));
    auto db = Open();
    EXPECT_EQ(db->Cache().Data().size(), 1u);
    EXPECT_EQ(ReadBytes(Corrupted()), Text("older corrupt"));
    // The plain name is taken by the older file, so the newly damaged backup gets the suffix _1
    // and neither overwrites the other.
    EXPECT_EQ(ReadBytes(TempDir() / "Backup" / "old_data.sav_corrupted_1"), Text("\x01?"));
}

TEST_F(FileDatabase, WriteAfterFallingBackKeepsTheGoodBackupInPlace) {
    fs::create_directories(TempDir() / "Backup");
    WriteBytes(BackupFile(), FileWith("from backup"));
    const auto goodBackup = ReadBytes(BackupFile());
    WriteBytes(DataPath(), Text("\x05junk!"));
    auto db = Open();
    db->Set<int>("n", 1);
    ASSERT_TRUE(db->Save());
    // The damaged data file must not rotate into the backup's place on this first write, as that
    // would replace the only good save.
    EXPECT_EQ(ReadBytes(BackupFile()), goodBackup);
    // Later writes rotate as usual: the backup is the previous readable file.
    const auto first = ReadBytes(DataPath());
    db->Set<int>("n", 2);
    ASSERT_TRUE(db->Save());
    EXPECT_EQ(ReadBytes(BackupFile()), first);
    db.reset();
    // The value came from the backup at opening and has been carried through both writes into the
    // data file.
    EXPECT_EQ(Outcome(Open()->Load<std::string>("name", "")), "from backup");
}

TEST_F(FileDatabase, PersistWithoutAChangeLeavesTheFileUntouched) {
    auto db = Open();
    int writes = 0;
    // A write reports CreateTemporary once, so adding the comparison's 0 or 1 counts writes.
    db->SetWriteStepHook(
        [&](BinaryFileDatabase::WriteStep s) { writes += s == BinaryFileDatabase::WriteStep::CreateTemporary; });
    db->Persist();
    EXPECT_EQ(writes, 0);
    // The version entry already in the cache does not count as a change; the file stays at zero
    // bytes.
    EXPECT_EQ(fs::file_size(DataPath()), 0u);
    db->Set<int>("n", 1);
    db->Persist();
    EXPECT_EQ(writes, 1);
    const auto written = ReadBytes(DataPath());
    db->Persist();
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(ReadBytes(DataPath()), written);
}

TEST_F(FileDatabase, KeyRemovalWritesAtOnceAndLeavesTheDirtyFlag) {
    auto db = Open();
    db->Set<int>("a", 1);
    db->Set<int>("b", 2);
    ASSERT_TRUE(db->Save());
    db->Set<int>("c", 3);  // dirty again, not written
    db->RemoveFormattedKey("a");
    // The removal wrote the file, but the flag must survive for the change to "c", or a later
    // Persist would skip it.
    EXPECT_TRUE(db->IsDirty());
    {
        // A second database on the same path sees what is on disk, not the first one's cache.
        BinaryFileDatabase reader(DataPath().string(), false);
        EXPECT_EQ(Outcome(reader.HasEntry("a")), "false");
        EXPECT_EQ(Outcome(reader.HasEntry("b")), "true");
    }
    // RemoveKeys takes stored names including "db_", unlike RemoveFormattedKey above, which takes
    // the name as given to Set. An unknown key is tolerated.
    db->RemoveKeys({"db_b", "db_missing"});
    db->Persist();
    EXPECT_FALSE(db->IsDirty());
    db.reset();
    auto reopened = Open();
    EXPECT_EQ(Outcome(reopened->HasEntry("b")), "false");
    EXPECT_EQ(Outcome(reopened->Load<int>("c", 0)), "3");
}

TEST_F(FileDatabase, EncodingAndVersionEntriesReachTheDiskOnlyWithAnotherWrite) {
    fs::copy_file(fs::path(PIXELRUN_TEST_SOURCE_DIR) / "services/data/untagged.sav", DataPath());
    const auto before = ReadBytes(DataPath());
    {
        auto db = Open();
        // Opening has put the running version and the ASCII tag into the cache, but neither marks
        // the database dirty, so Persist has nothing to write.
        db->Persist();
    }
    EXPECT_EQ(ReadBytes(DataPath()), before);
}

}  // namespace
