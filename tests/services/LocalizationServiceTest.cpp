/*
 * Tests the localization service against small English and Japanese tables in a temporary folder
 * and a database kept in memory. A test first prepares the stored language or the table files,
 * then calls ProvideLocalization, since the service reloads the tables and takes up the stored
 * language when it starts. After that the tests look up terms, switch languages and count localize
 * events. The last two follow those events into a component that fits a logo's shadow to the
 * language.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LocalizationTestSupport.hpp"
#include "engine/localization/GlobalParameterSource.hpp"
#include "engine/localization/Localize.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Shadow.hpp"
#include "services/localization/LogoShadowLocalization.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;
using LocalizationTests::LocalizationFixture;

std::string Stored(const MemoryDatabase& db, const std::string& key) {
    std::string value = "<none>";
    db.Load<std::string>(key, std::string("<none>")).Then([&](const std::string& v) { value = v; });
    return value;
}

class LocalizationServiceTest : public LocalizationFixture {};

TEST_F(LocalizationServiceTest, FirstStartSelectsNoLanguageAndUsesTheFirstCode) {
    tables.AddLanguage("xx", "Reset by the service", "");  // the service reloads the tables first
    auto service = ProvideLocalization();
    EXPECT_FALSE(service->IsLanguageSelected());
    EXPECT_EQ(service->CurrentLanguage(), "en");
    EXPECT_EQ(service->GetLanguageCodes(), (std::vector<std::string>{"en", "ja"}));
    EXPECT_FALSE(service->Monolanguage());
    EXPECT_EQ(service->GetLanguageName("ja"), "日本語");
    EXPECT_EQ(Stored(*db, "language"), "<none>") << "loading the language stores nothing";
}

TEST_F(LocalizationServiceTest, AStoredLanguageIsTakenAndCountsAsSelected) {
    db->Set<std::string>("language", "ja");
    auto service = ProvideLocalization();
    EXPECT_TRUE(service->IsLanguageSelected());
    EXPECT_EQ(service->CurrentLanguage(), "ja");
    EXPECT_EQ(service->GetLocalizedString("rooms/village"), "イラクサ村");
}

// Two separate questions are asked of the entry: whether the key exists decides if a language
// counts as selected, and its text decides which one. The number 5 answers the first and not the
// second.
TEST_F(LocalizationServiceTest, AStoredLanguageThatIsNotTextLeavesTheTablesLanguage) {
    db->Set<int>("language", 5);
    auto service = ProvideLocalization();
    EXPECT_EQ(service->CurrentLanguage(), "en");
    EXPECT_TRUE(service->IsLanguageSelected()) << "the entry exists";
}

TEST_F(LocalizationServiceTest, SettingTheLanguageStoresItAndRaisesTheLocalizeEventOnce) {
    auto service = ProvideLocalization();
    int raised = 0;
    service->AddOnLocalizeEvent([&] { ++raised; });
    service->SetCurrentLanguage("ja");
    EXPECT_EQ(service->CurrentLanguage(), "ja");
    EXPECT_TRUE(service->IsLanguageSelected());
    EXPECT_EQ(Stored(*db, "language"), "ja");
    EXPECT_EQ(raised, 1);
    service->SetCurrentLanguage("ja");
    EXPECT_EQ(raised, 1) << "the same language again localizes nothing";
}

// The code is stored before or without being matched to a table, so the database says "xx" while
// lookups go on in English.
TEST_F(LocalizationServiceTest, AnUnknownCodeIsStoredButLeavesTheLanguage) {
    auto service = ProvideLocalization();
    service->SetCurrentLanguage("xx");
    EXPECT_EQ(service->CurrentLanguage(), "en");
    EXPECT_TRUE(service->IsLanguageSelected());
    EXPECT_EQ(Stored(*db, "language"), "xx");
}

TEST_F(LocalizationServiceTest, AnOverrideLanguageIsUsedForOneLookupOnly) {
    db->Set<std::string>("language", "ja");
    auto service = ProvideLocalization();
    EXPECT_EQ(service->GetLocalizedString("rooms/village", "en"), "Nettle Village");
    EXPECT_EQ(service->CurrentLanguage(), "ja");
    EXPECT_EQ(service->GetLocalizedString("rooms/village"), "イラクサ村");
}

// The item becomes the term "items/phishingrod" and the zone "rooms/village". A term missing in
// Japanese is taken from English, and one missing in both gives an empty string.
TEST_F(LocalizationServiceTest, TermsBuiltFromNamesAndMissingTermsFallBack) {
    db->Set<std::string>("language", "ja");
    auto service = ProvideLocalization();
    EXPECT_EQ(service->GetLocalizedItem(ItemTypes::PhishingRod), "釣り竿");
    EXPECT_EQ(service->GetLocalizedCameraZone("village"), "イラクサ村");
    EXPECT_EQ(service->GetLocalizedString("only/english"), "Only in English") << "the fallback language's text";
    EXPECT_EQ(service->GetLocalizedString("no/such/term"), "");
}

// Counts its answers, so the order in which texts are made shows in them.
class CountingSource : public Engine::GlobalParameterSource {
public:
    int calls = 0;
    bool GetParameterValue(std::string_view name, std::string& value) override {
        // Returning false leaves other parameter names unanswered, so they neither get a value nor
        // disturb the count.
        if (name != "N") return false;
        value = std::to_string(++calls);
        return true;
    }
};

TEST_F(LocalizationServiceTest, EndingStringsReadTheirFourTermsHintFirstAndTitleLast) {
    // This replaces the whole English file, and must happen before the service loads it. The four
    // texts share the parameter N, so the digit in each one tells when it was read: 1 for the
    // hint, 4 for the title.
    LocalizationTests::WriteText(tablesDir / "en.txt",
                                 "endings/7/title = T{[N]}\nendings/7/narration = N{[N]}\n"
                                 "endings/7/hint = H{[N]}\nendings/7/nextintro = I{[N]}\n");
    auto service = ProvideLocalization();
    CountingSource counter;
    tables.AddGlobalParameterSource(counter);
    const EndingStrings s = service->GetEndingString(EndingTypes::FallIntoLava);
    EXPECT_EQ(s.hint, "H1");
    EXPECT_EQ(s.narration, "N2");
    EXPECT_EQ(s.nextItroText, "I3");
    EXPECT_EQ(s.title, "T4");
    // The counter is local while the tables belong to the fixture, so it has to be taken out
    // before it goes out of scope.
    tables.RemoveGlobalParameterSource(counter);
}

// A table that lost an ending's texts shows their terms in their place, not a blank record; the
// next-run intro may be left out on purpose, and the no-ending record has no texts at all.
TEST_F(LocalizationServiceTest, AnEndingWhoseTextsAreMissingShowsTheirTerms) {
    // Three states of a text meet here: the title is present, the hint is present but empty, and
    // the narration has no entry. The Japanese table still has a narration, yet English does not
    // borrow it and shows the term.
    LocalizationTests::WriteText(tablesDir / "en.txt", "endings/7/title = Hot Feet\nendings/7/hint =\n");
    auto service = ProvideLocalization();
    const EndingStrings s = service->GetEndingString(EndingTypes::FallIntoLava);
    EXPECT_EQ(s.title, "Hot Feet");
    EXPECT_EQ(s.hint, "") << "a text left empty in the table stays empty";
    EXPECT_EQ(s.narration, "endings/7/narration");
    EXPECT_EQ(s.nextItroText, "");
    const EndingStrings none = service->GetEndingString(EndingTypes::None);
    EXPECT_EQ(none.title, "");
    EXPECT_EQ(none.narration, "");
}

TEST_F(LocalizationServiceTest, LanguageListsOfOneOrNoneAreMonolanguageAndDoNotFail) {
    const struct {
        const char* languages;
        const char* current;
        bool monolanguage;
    } cases[] = {
        {"ja = 日本語\n", "ja", true},
        {"# nothing listed\n", "en", true},  // no code at all: the default language stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.languages);
        // The container is emptied so that the next case builds its service anew; the database is
        // provided again because the reset dropped it too. The list of languages decides what is
        // available, even though both text files are written in both cases.
        Core::Reset();
        Core::Provide<IDataBase>([db = db] { return db; });
        WriteTables(c.languages);
        auto service = ProvideLocalization();
        EXPECT_EQ(service->CurrentLanguage(), c.current);
        EXPECT_EQ(service->Monolanguage(), c.monolanguage);
        EXPECT_FALSE(service->IsLanguageSelected());
    }
}

TEST_F(LocalizationServiceTest, RefreshRaisesTheLocalizeEventOnlyWithListeners) {
    auto service = ProvideLocalization();
    EXPECT_NO_THROW(service->Refresh());
    int raised = 0;
    const EventToken token = service->AddOnLocalizeEvent([&] { ++raised; });
    service->Refresh();
    EXPECT_EQ(raised, 1);
    service->RemoveOnLocalizeEvent(token);
    service->Refresh();
    EXPECT_EQ(raised, 1);
}

// ------------------------------------------------------------------ the logo's shadow

TEST_F(LocalizationServiceTest, TheLogosShadowIsShorterInJapaneseAndFollowsEveryLanguageChange) {
    auto service = ProvideLocalization();
    Engine::SceneObject* logo = world->CreateObject("Logo");
    Engine::RectTransform::Require(*logo);
    logo->AddComponent<Engine::TextLabel>();
    Engine::Shadow* shadow = logo->AddComponent<Engine::Shadow>();
    logo->AddComponent<Engine::Localize>()->SetTerm("rooms/village");
    // Added after the Shadow, because the component looks for one and sets its distance as it
    // wakes.
    logo->AddComponent<LogoShadowLocalization>();
    EXPECT_EQ(shadow->EffectDistance(), Engine::Vec2(8, -8)) << "set when it wakes";
    service->SetCurrentLanguage("ja");
    EXPECT_EQ(shadow->EffectDistance(), Engine::Vec2(5, -5));
    // A value that belongs to neither language; without it, the Refresh below could do nothing and
    // the check would still pass.
    shadow->SetEffectDistance({1, -1});
    service->Refresh();
    EXPECT_EQ(shadow->EffectDistance(), Engine::Vec2(5, -5)) << "set again on every localization";
    service->SetCurrentLanguage("en");
    EXPECT_EQ(shadow->EffectDistance(), Engine::Vec2(8, -8));
}

TEST_F(LocalizationServiceTest, ALogoWithoutAShadowSaysSoAndOneThatGoesStopsListening) {
    auto service = ProvideLocalization();
    Engine::SceneObject* bare = world->CreateObject("Bare");
    bare->AddComponent<Engine::Localize>()->SetTerm("rooms/village");
    bare->AddComponent<LogoShadowLocalization>();
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, "LogoShadowLocalization on 'Bare' finds no Shadow"));
    EXPECT_NO_THROW(service->SetCurrentLanguage("ja"));

    Engine::SceneObject* logo = world->CreateObject("Logo");
    Engine::Shadow* shadow = logo->AddComponent<Engine::Shadow>();
    auto* localize = logo->AddComponent<Engine::Localize>();
    localize->SetTerm("rooms/village");
    auto* fitter = logo->AddComponent<LogoShadowLocalization>();
    EXPECT_EQ(shadow->EffectDistance(), Engine::Vec2(5, -5));
    // The component alone is destroyed, and the logo with its Localize stays. The text turning
    // English proves that the event was raised, and the untouched distance of (1, -1) that the
    // destroyed component no longer answers it.
    world->Destroy(fitter);
    Step();
    shadow->SetEffectDistance({1, -1});
    service->SetCurrentLanguage("en");
    EXPECT_EQ(localize->LocalizedText(), "Nettle Village");
    EXPECT_EQ(shadow->EffectDistance(), Engine::Vec2(1, -1));
}

}  // namespace
