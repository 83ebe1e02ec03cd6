/*
 * Tests the catalogue of ending records that Progression() serves: which records load, their order
 * and numbers, their texts and their pictures. Some tests read the shipped content; others switch
 * to a temporary content folder filled with small JSON templates, so that faults and equal
 * priorities can be set up at will. Records load in file name order and are then sorted by
 * priority, and an ending's number is its place in that sorted list, counted from one. Load
 * problems are checked through the console messages they leave.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "RunFixture.hpp"
#include "engine/Promise.hpp"
#include "engine/serialization/Resources.hpp"

namespace {

using namespace Brem;
using RunTests::RunFixture;

// UseEndings swaps the content folder for a temporary one, Ending writes the JSON for one
// template, and Order reads back the resulting sequence. The names given to UseEndings matter:
// they become file names, and their alphabetical order is the load order that ties and duplicates
// depend on.
class EndingCatalogueTest : public RunFixture {
protected:
    /// A content folder with the shipped localization and the given ending templates.
    void UseEndings(const std::vector<std::pair<std::string, std::string>>& files) {
        const std::filesystem::path folder = TempDir() / "content";
        std::filesystem::create_directories(folder);
        // The new folder takes the place of the shipped content, so the localization has to be
        // copied in along with the templates.
        std::filesystem::copy(Engine::Application::ContentPath() / "Localization", folder / "Localization",
                              std::filesystem::copy_options::recursive);
        for (const auto& [name, text] : files) WriteContent(folder, "Endings/Prefabs/" + name + ".json", text);
        UseContent(folder);
    }
    // The text in `more` is placed right after the closing quote of the ending type, still inside
    // endingData, so it must bring its own leading comma. Ending("HugDragon", ", \"priority\": 5")
    // gives "endingType": "HugDragon", "priority": 5 before the closing brackets.
    static std::string Ending(const std::string& type, const std::string& more = "") {
        return R"({"name": "E", "components": [{"type": "EndingBehaviour", "endingData": {"endingType": ")" + type +
               "\"" + more + "}}]}";
    }
    std::vector<EndingTypes> Order() {
        std::vector<EndingTypes> order;
        for (const auto& r : Progression().GetAllEndings()) order.push_back(r->endingType);
        return order;
    }
};

TEST_F(EndingCatalogueTest, ShippedEndingsComeInPriorityOrderNumberedFromOne) {
    const auto& all = Progression().GetAllEndings();
    ASSERT_EQ(all.size(), 101u);
    std::set<int> priorities;
    std::set<EndingTypes> endings;
    for (size_t i = 0; i < all.size(); ++i) {
        priorities.insert(all[i]->priority);
        endings.insert(all[i]->endingType);
        // A strict comparison of neighbours proves two things at once: the list is sorted, and no
        // two priorities are equal.
        if (i > 0) { EXPECT_LT(all[i - 1]->priority, all[i]->priority) << "priorities are all distinct"; }
        EXPECT_EQ(Progression().GetEndingNumber(all[i]->endingType), static_cast<int>(i) + 1);
    }
    EXPECT_EQ(priorities.size(), 101u);
    // With 101 records and each value from 1 to 101 present, no ending is missing and none appears
    // twice.
    for (int v = 1; v <= 101; ++v) EXPECT_TRUE(endings.count(static_cast<EndingTypes>(v))) << v;
    // The files load in the order of their names, which is not the catalogue's.
    const std::vector<std::string> paths = Engine::Resources::ResourcePaths("Endings/Prefabs");
    // Stops the test here if nothing was found, since calling front() on an empty vector is
    // undefined.
    ASSERT_FALSE(paths.empty());
    // AboardPirateShip comes first by file name while PickupAnvil comes first in the catalogue, so
    // the sort by priority really changes the load order.
    EXPECT_EQ(paths.front(), "Endings/Prefabs/AboardPirateShip");
    EXPECT_EQ(all.front()->endingType, EndingTypes::PickupAnvil);
    EXPECT_EQ(all.back()->endingType, EndingTypes::ThankYouForPlaying);
    EXPECT_EQ(Progression().EndingsEnabled(), 101);
    EXPECT_FALSE(console.Contains(Engine::ConsoleLevel::Error, "Ending catalogue"));
}

TEST_F(EndingCatalogueTest, EveryShippedEndingHasItsFourTextsInEveryLanguage) {
    for (const std::string& language : {std::string("en"), std::string("es")}) {
        Core::Get<Services::ILocalizationService>()->SetCurrentLanguage(language);
        for (const auto& record : Progression().GetAllEndings()) {
            // The same record objects are read under both languages, so their strings are fetched
            // again after each switch before they are looked at.
            record->ForceRefreshStrings();
            const std::string number = std::to_string(static_cast<int>(record->endingType));
            for (const std::string* text :
                 {&record->Title(), &record->Narration(), &record->Hint(), &record->NextIntroText()}) {
                EXPECT_FALSE(text->empty()) << language << " ending " << number;
                // A text can be non-empty and still be wrong: a localization key under endings/
                // standing where its translation belongs fails here.
                EXPECT_EQ(text->find("endings/"), std::string::npos) << language << " ending " << number;
            }
        }
    }
}

// None and an ending without a record are treated differently. None is a caller's mistake and
// throws, while an ending such as PickupAnvil, which has no template here, gives number 0 and a
// null record.
TEST_F(EndingCatalogueTest, NumbersOfNoneAndOfEndingsWithoutRecord) {
    UseEndings({{"a", Ending("FallIntoLava")}, {"b", Ending("HugDragon")}});
    // A plain try block rather than EXPECT_THROW, because the wording of the message is checked as
    // well as its type.
    try {
        Progression().GetEndingNumber(EndingTypes::None);
        FAIL() << "no error";
    } catch (const Engine::ArgumentError& e) { EXPECT_STREQ(e.what(), "Give an ending different from 'None'"); }
    EXPECT_THROW(Progression().HasHint(EndingTypes::None), Engine::ArgumentError);
    // Both templates leave the priority out, so they tie and keep their load order: a is number 1
    // and b number 2.
    EXPECT_EQ(Progression().GetEndingNumber(EndingTypes::FallIntoLava), 1);
    EXPECT_EQ(Progression().GetEndingNumber(EndingTypes::HugDragon), 2);
    EXPECT_EQ(Progression().GetEndingNumber(EndingTypes::PickupAnvil), 0);
    EXPECT_EQ(Progression().GetEndingData(EndingTypes::PickupAnvil), nullptr);
}

// The priority is 10000 when a template leaves it out, so the first file, a, drops behind d with
// its 9999. The two fives keep their load order, which needs a stable sort: b, c, d, a.
TEST_F(EndingCatalogueTest, EqualPrioritiesKeepLoadOrderAndTheDefaultGoesLast) {
    UseEndings({{"a", Ending("FallIntoLava")},
                {"b", Ending("HugDragon", R"(, "priority": 5)")},
                {"c", Ending("StabElder", R"(, "priority": 5)")},
                {"d", Ending("HugBoulder", R"(, "priority": 9999)")}});
    EXPECT_EQ(Order(), (std::vector<EndingTypes>{EndingTypes::HugDragon, EndingTypes::StabElder,
                                                 EndingTypes::HugBoulder, EndingTypes::FallIntoLava}));
}

// One bad template must not cost the others. Of seven files, a and g survive; the rest are a None,
// a duplicate, a number that is no ending, an object without an ending component and a JSON text
// cut short.
TEST_F(EndingCatalogueTest, FaultyRecordsAreReportedAtLoadAndLeftOut) {
    UseEndings(
        {{"a", Ending("FallIntoLava")},
         {"b", Ending("None")},
         {"c", Ending("FallIntoLava", R"(, "priority": 1)")},
         {"d", R"({"name": "E", "components": [{"type": "EndingBehaviour", "endingData": {"endingType": 150}}]})"},
         {"e", R"({"name": "NotAnEnding", "components": []})"},
         {"f", R"({"name": "Broken", "components": [)"},
         {"g", Ending("HugDragon")}});
    EXPECT_EQ(Order(), (std::vector<EndingTypes>{EndingTypes::FallIntoLava, EndingTypes::HugDragon}));
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "'Endings/Prefabs/b': its ending is None"));
    // The record loaded first wins, whatever the priorities say: c asks for priority 1 and would
    // sort ahead of a, yet c is the one left out.
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error,
                                 "'Endings/Prefabs/a' and 'Endings/Prefabs/c' both hold a record of the ending "
                                 "FallIntoLava (7); the one in 'Endings/Prefabs/c' is left out"));
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "'Endings/Prefabs/d': its ending 150 is not an ending"));
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, "'Endings/Prefabs/e' holds no ending"));
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "Endings/Prefabs/f.json"));
    // The session's rebuild asks for the hint of every record: none of them is None.
    EXPECT_NO_THROW(Session().HasAllEndingsUnlockedDiscovered());
    EXPECT_FALSE(Session().IsDiscovered(EndingTypes::HugDragon));
}

// The shipped records, with their picture sheet gone: every record is still there, each with a
// placeholder picture of the size it asked for, and one warning names the missing sheet.
TEST_F(EndingCatalogueTest, AMissingPictureSheetCostsThePicturesNotTheRecords) {
    const std::filesystem::path folder = TempDir() / "content";
    std::filesystem::copy(Engine::Application::ContentPath(), folder, std::filesystem::copy_options::recursive);
    std::filesystem::remove(folder / "Sprites" / "Endings" / "Pictures.png");
    // Drops earlier messages, so that the count of one at the end covers only what is logged from
    // here on.
    console.Clear();
    UseContent(folder);
    const auto& all = Progression().GetAllEndings();
    ASSERT_EQ(all.size(), 101u);
    for (const auto& record : all) {
        // An assertion that ends the test, because the next line reads through the picture.
        ASSERT_TRUE(record->endingPic) << static_cast<int>(record->endingType);
        EXPECT_EQ(record->endingPic->rect.width, 24);
    }
    EXPECT_FALSE(console.Contains(Engine::ConsoleLevel::Error, "Ending catalogue"));
    // One warning for the sheet, not one for each of the 101 records.
    EXPECT_EQ(console.Count("cannot load image 'Sprites/Endings/Pictures.png'"), 1u);
}

TEST_F(EndingCatalogueTest, NoneIsTheOneSharedRecordWithTheDefaults) {
    std::shared_ptr<EndingData> none = Progression().GetEndingData(EndingTypes::None);
    ASSERT_NE(none, nullptr);
    // Compares the pointers, not the contents: repeated requests hand out the same object, and
    // with no ending unlocked yet the last run's ending is that object too.
    EXPECT_EQ(none, Progression().GetEndingData(EndingTypes::None));
    EXPECT_EQ(&Progression().EndingUnlockedInLastRun(), none.get());
    EXPECT_EQ(none->endingType, EndingTypes::None);
    // This default is what sends records without a priority behind those that ask for a smaller
    // one.
    EXPECT_EQ(none->priority, 10000);
    EXPECT_EQ(none->amountOfDaysPassed, 1);
    EXPECT_EQ(none->progressionValue, 1);
    EXPECT_EQ(none->animationDelay, 5.0f);
    EXPECT_FALSE(none->enabled);
    EXPECT_EQ(none->changeSkinMode, ChangeSkinModes::None);
}

// The record is fetched once and held across the switch, so the Spanish texts have to appear in
// the existing object after Refresh, without asking the catalogue for it again.
TEST_F(EndingCatalogueTest, ShownTextsFollowALanguageChange) {
    auto localization = Core::Get<Services::ILocalizationService>();
    localization->SetCurrentLanguage("en");
    std::shared_ptr<EndingData> lava = Progression().GetEndingData(EndingTypes::FallIntoLava);
    ASSERT_NE(lava, nullptr);
    EXPECT_EQ(lava->Title(), "Hot Feet");
    localization->SetCurrentLanguage("es");
    localization->Refresh();
    EXPECT_EQ(lava->Title(), "Pies calientes");
    EXPECT_EQ(lava->Hint(), "Algunos suelos brillan por algo.");
}

// Ending objects hold their data by value, so a copy has to be usable alone: it keeps the skin
// settings and the rename key, and its Title resolves to the same text as the original's.
TEST_F(EndingCatalogueTest, ACopyCarriesTheAuthoredFieldsAndFetchesItsOwnTexts) {
    std::shared_ptr<EndingData> dragon = Progression().GetEndingData(EndingTypes::RoastedByDragon);
    ASSERT_NE(dragon, nullptr);
    EndingData copy = *dragon;
    EXPECT_EQ(copy.endingType, EndingTypes::RoastedByDragon);
    EXPECT_EQ(copy.skinToChange, HeroSkinTypes::Ash);
    EXPECT_EQ(copy.changeSkinMode, ChangeSkinModes::OnNewGame);
    EXPECT_EQ(copy.keyToRenameOnNextRun, "parameters/lonkrenames/toasted");
    EXPECT_EQ(copy.Title(), dragon->Title());
}

}  // namespace
