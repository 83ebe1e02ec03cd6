/*
 * Exercises Localization against real table files: loading, choosing a language, looking up terms
 * with override and fallback, the localize event, and filling in {[NAME]} parameters. The fixture
 * writes and loads a small English and Spanish set for each test; a test that needs other content
 * overwrites or adds files and calls Reload again. Reload returns a fault count, which is checked
 * together with the console messages. A current or fallback language is chosen by its code, while
 * an override goes by the display name.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/FileSystem.hpp"
#include "engine/localization/Localization.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

/// Tables in a temporary folder: English and Spanish, with a disabled French.
class LocalizationTables : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        // The leading minus disables French. No fr.txt is written, yet Reload must return 0, so a
        // disabled language needs no table.
        Write("languages.txt", "# order of the menu\nen = English\nes = Español\n-fr = Français\n");
        Write("en.txt",
              "greeting = Hello\nfarewell = Goodbye\nonlyEnglish = Only in English\n"
              "emptyInSpanish = Filled in English\nhero = {[HERO_NAME]} wins\n");
        // Spanish differs from English in three ways that the lookups rely on: it lacks
        // onlyEnglish, has onlySpanish, and defines emptyInSpanish with an empty text.
        Write("es.txt", "greeting = Hola\nfarewell = Adiós\nemptyInSpanish =\nonlySpanish = Solo en español\n");
        tables.SetSourceFolder(TempDir());
        ASSERT_EQ(tables.Reload(), 0);
    }
    void Write(const std::string& file, const std::string& text) { FileSystem::WriteAllText(TempDir() / file, text); }

    // Built with an empty path; SetUp gives it the temporary folder before the first Reload.
    Localization tables{std::filesystem::path{}};
};

TEST_F(LocalizationTables, ListsEnabledLanguagesInOrderAndStartsWithTheFirst) {
    EXPECT_EQ(tables.GetLanguageCodes(), (std::vector<std::string>{"en", "es"}));
    EXPECT_EQ(tables.GetLanguageName("es"), "Español");
    // A disabled language is treated like an unknown one and has an empty name. The next check
    // shows that codes are case-sensitive.
    EXPECT_EQ(tables.GetLanguageName("fr"), "");
    EXPECT_EQ(tables.GetLanguageName("ES"), "");
    EXPECT_EQ(tables.CurrentLanguage(), "en");
    EXPECT_EQ(tables.FallbackLanguage(), "en");
}

TEST_F(LocalizationTables, SetsOnlyALanguageItLists) {
    struct Case {
        const char* code;
        bool accepted;
        const char* after;
    };
    // The cases build on each other: after 'es' is accepted, the three refused codes must leave it
    // current until 'en' is set.
    for (const Case& c : {Case{"es", true, "es"}, Case{"fr", false, "es"}, Case{"ES", false, "es"},
                          Case{"", false, "es"}, Case{"en", true, "en"}}) {
        EXPECT_EQ(tables.SetCurrentLanguage(c.code), c.accepted) << c.code;
        EXPECT_EQ(tables.CurrentLanguage(), c.after) << c.code;
    }
}

TEST_F(LocalizationTables, TranslatesWithOverrideAndFallback) {
    struct Case {
        const char* current;
        const char* term;
        const char* overrideName;
        bool useFallback;
        bool found;
        const char* text;
    };
    // With fallback on, an empty text counts as missing and the English one is used; with it off,
    // the term is found and its text is empty. An override that names no loaded language skips the
    // current language too: "Klingon" under Spanish gives the fallback's "Hello", not "Hola", and
    // "Français" without fallback finds nothing although English is current.
    const Case cases[] = {
        {"en", "greeting", "", true, true, "Hello"},
        {"es", "greeting", "", true, true, "Hola"},
        {"es", "greeting", "English", true, true, "Hello"},
        {"en", "greeting", "Español", true, true, "Hola"},
        {"es", "onlyEnglish", "", true, true, "Only in English"},
        {"es", "onlyEnglish", "", false, false, ""},
        {"es", "emptyInSpanish", "", true, true, "Filled in English"},
        {"es", "emptyInSpanish", "", false, true, ""},
        {"en", "onlySpanish", "", true, false, ""},
        {"en", "missing", "", true, false, ""},
        {"es", "greeting", "Klingon", true, true, "Hello"},
        {"en", "greeting", "Français", false, false, ""},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(tables.SetCurrentLanguage(c.current));
        // Filled beforehand so that the cases that find nothing prove that TryTranslate empties
        // the output rather than leaving old text in it.
        std::string text = "left over";
        TranslateOptions options;
        options.overrideLanguage = c.overrideName;
        options.useFallback = c.useFallback;
        EXPECT_EQ(tables.TryTranslate(c.term, text, options), c.found)
            << c.current << " " << c.term << " " << c.overrideName;
        EXPECT_EQ(text, c.text) << c.current << " " << c.term << " " << c.overrideName;
        EXPECT_EQ(tables.CurrentLanguage(), c.current) << "an override must not change the language";
    }
}

TEST_F(LocalizationTables, FallbackLanguageCanBeChosen) {
    tables.SetFallbackLanguage("es");
    // English is still current and lacks this term, so the text can only come from the newly
    // chosen fallback.
    EXPECT_EQ(tables.Translate("onlySpanish"), "Solo en español");
    tables.SetFallbackLanguage("xx");  // not loaded: the first language again
    EXPECT_EQ(tables.FallbackLanguage(), "en");
}

TEST_F(LocalizationTables, ReloadKeepsTheCurrentLanguageOnlyWhileItIsListed) {
    tables.SetCurrentLanguage("es");
    EXPECT_EQ(tables.Reload(), 0);
    EXPECT_EQ(tables.CurrentLanguage(), "es");
    // es.txt stays on disk; leaving Spanish out of the list is enough to unload it and move the
    // selection to the first language.
    Write("languages.txt", "en = English\n");
    EXPECT_EQ(tables.Reload(), 0);
    EXPECT_EQ(tables.CurrentLanguage(), "en");
    EXPECT_EQ(tables.LanguageCount(), 1u);
}

TEST_F(LocalizationTables, FaultsInTheLanguageListAreReportedAndSkipped) {
    Write("languages.txt",
          "en = English\nno name here\nbad code! = Bad\nen = English again\nde = Deutsch\nes = Español\n");
    // Drops what was captured up to here, so that the messages checked below come from this
    // Reload.
    console.Clear();
    EXPECT_EQ(tables.Reload(), 4);
    EXPECT_EQ(tables.GetLanguageCodes(), (std::vector<std::string>{"en", "es"}));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "languages.txt:2:"));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "languages.txt:3:"));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "languages.txt:4: language 'en'"));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "languages.txt:5: the table of 'de' cannot be read"));
}

TEST_F(LocalizationTables, GroupsOfTermsInSubFoldersJoinTheirLanguage) {
    std::filesystem::create_directories(TempDir() / "Endings");
    std::filesystem::create_directories(TempDir() / "Rooms");
    // 'greeting' is already in en.txt, so this second definition is the one fault that Reload has
    // to count.
    Write("Endings/en.txt", "endings/7/title = Hot Feet\ngreeting = Hello again\n");
    Write("Endings/es.txt", "endings/7/title = Pies calientes\n");
    Write("Rooms/en.txt", "rooms/cave = Drip Cave\n");
    console.Clear();
    EXPECT_EQ(tables.Reload(), 1);
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "Endings/en.txt:2: term 'greeting' is already defined"));
    // Five terms from en.txt plus endings/7/title and rooms/cave; the refused duplicate adds none.
    EXPECT_EQ(tables.FindLanguage("en")->Size(), 7u);
    EXPECT_EQ(*tables.FindLanguage("en")->Find("greeting"), "Hello") << "the language's own file comes first";
    EXPECT_EQ(*tables.FindLanguage("en")->Find("rooms/cave"), "Drip Cave");
    EXPECT_EQ(*tables.FindLanguage("es")->Find("endings/7/title"), "Pies calientes");
    EXPECT_FALSE(tables.FindLanguage("es")->Contains("rooms/cave")) << "a folder without the language adds nothing";
}

// An emptied table is a fault naming the file; one cut short (fewer terms than the same file of
// the other language) is warned of, naming the file and a term it lacks. Both keep the others.
TEST_F(LocalizationTables, AnEmptyOrCutShortTableIsReportedNamingTheFile) {
    std::filesystem::create_directories(TempDir() / "Endings");
    Write("Endings/en.txt", "endings/7/title = Hot Feet\nendings/7/narration = It was warm\nendings/8/title = Cold\n");
    // The last line is cut before its equals sign, which makes it the single fault. One term is
    // left, so 2 of the 3 English ones are lacking: endings/7/narration and endings/8/title. That
    // warning does not add to the fault count.
    Write("Endings/es.txt", "endings/7/title = Pies calientes\nendings/7/narr");
    console.Clear();
    EXPECT_EQ(tables.Reload(), 1) << "the cut line";
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning,
                                 "Localization: Endings/es.txt lacks 2 of the 3 terms of the other languages (the "
                                 "first is 'endings/7/narration')"));
    Write("Endings/es.txt", "");
    console.Clear();
    // Here the emptied file itself is the fault, although its message has the level of a warning.
    EXPECT_EQ(tables.Reload(), 1);
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "Localization: Endings/es.txt holds no terms"));
    EXPECT_EQ(*tables.FindLanguage("es")->Find("greeting"), "Hola");
}

TEST_F(LocalizationTables, WithoutLanguagesTheDefaultLanguageStandsIn) {
    // Two ways to end up without any language: a folder that does not exist, and a list whose only
    // entry has no table file.
    for (bool listExists : {false, true}) {
        SCOPED_TRACE(listExists ? "list naming a missing table" : "no list");
        Localization empty(TempDir() / (listExists ? "onlyMissing" : "nothing"));
        if (listExists) {
            FileSystem::CreateDirectory(empty.SourceFolder());
            FileSystem::WriteAllText(empty.SourceFolder() / "languages.txt", "ja = 日本語\n");
        }
        EXPECT_GT(empty.Reload(), 0);
        EXPECT_TRUE(empty.GetLanguageCodes().empty());
        EXPECT_EQ(empty.CurrentLanguage(), Localization::DefaultLanguage);
        EXPECT_EQ(empty.FirstLanguageCode(), Localization::DefaultLanguage);
        // The default code stands in as the current language without a table behind it, so there
        // is nothing to fall back to, and its name is empty as well.
        EXPECT_EQ(empty.FallbackLanguage(), "");
        EXPECT_FALSE(empty.SetCurrentLanguage("ja"));
        std::string text;
        EXPECT_FALSE(empty.TryTranslate("greeting", text));
        EXPECT_EQ(empty.GetLanguageName(Localization::DefaultLanguage), "");
    }
}

TEST_F(LocalizationTables, CodeBuiltLanguageReplacesOneOfTheSameCode) {
    // The replacement keeps the place of the old 'es' in the order and is found by its new display
    // name.
    EXPECT_EQ(tables.AddLanguage("es", "Castellano", "greeting = Buenas"), 0);
    EXPECT_EQ(tables.GetLanguageCodes(), (std::vector<std::string>{"en", "es"}));
    TranslateOptions castellano;
    castellano.overrideLanguage = "Castellano";
    EXPECT_EQ(tables.Translate("greeting", castellano), "Buenas");
}

TEST_F(LocalizationTables, NewestInstanceIsCurrent) {
    EXPECT_EQ(&Localization::Current(), &tables);
    {
        // A new instance takes over as current while it lives; when it is destroyed at the end of
        // the block, the earlier one is current again.
        Localization inner{std::filesystem::path{}};
        EXPECT_EQ(&Localization::Current(), &inner);
    }
    EXPECT_EQ(&Localization::Current(), &tables);
}

// ---------------------------------------------------------------- localize-all event

TEST_F(LocalizationTables, LocalizeEventFollowsLanguageChanges) {
    int raised = 0;
    auto id = tables.AddLocalizeListener([&] { ++raised; });
    struct Step {
        const char* code;
        int raisedAfter;
    };
    // Only a real change raises the event: setting 'es' twice raises it once, the refused 'fr'
    // adds nothing, and 'en' makes it two.
    for (const Step& s : {Step{"es", 1}, Step{"es", 1}, Step{"fr", 1}, Step{"en", 2}}) {
        tables.SetCurrentLanguage(s.code);
        EXPECT_EQ(raised, s.raisedAfter) << s.code;
    }
    // A direct call raises the event without a language change; once the listener is removed, the
    // same call leaves the count at 3.
    tables.LocalizeAll(true);
    EXPECT_EQ(raised, 3);
    tables.RemoveLocalizeListener(id);
    tables.LocalizeAll(true);
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(tables.LocalizeListenerCount(), 0u);
}

TEST_F(LocalizationTables, ListenerMayRemoveItselfOrAskForAnotherPass) {
    std::vector<std::string> calls;
    Localization::ListenerId self = 0;
    // The id is known only after registration, so the lambda captures the variable by reference
    // and reads it when the event is raised.
    self = tables.AddLocalizeListener([&] {
        calls.push_back("once");
        tables.RemoveLocalizeListener(self);
    });
    bool asked = false;
    tables.AddLocalizeListener([&] {
        calls.push_back("asks");
        if (!asked) {
            asked = true;
            tables.LocalizeAll();  // from inside a pass: runs after it
            calls.push_back("asked");
        }
    });
    tables.LocalizeAll();
    // "asked" comes before the second "asks", so the request made inside the pass waited for that
    // pass to end. "once" is missing from the second pass because that listener had removed
    // itself.
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "asks", "asked", "asks"}));
}

TEST_F(LocalizationTables, ListenersThatAlwaysAskAgainDoNotHang) {
    int passes = 0;
    tables.AddLocalizeListener([&] {
        ++passes;
        tables.LocalizeAll();
    });
    tables.LocalizeAll();
    // Every pass asks for another, so a limit has to end the loop: one outer call runs four passes
    // and then warns.
    EXPECT_EQ(passes, 4);
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "keep asking"));
}

// ---------------------------------------------------------------- global parameters

class MapSource : public GlobalParameterSource {
public:
    // The transparent comparer lets find take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> values;
    std::vector<std::string> asked;
    // Returning false means that this source does not know the name and leaves value untouched; an
    // empty value with true is a valid answer.
    bool GetParameterValue(std::string_view name, std::string& value) override {
        asked.emplace_back(name);
        auto it = values.find(name);
        if (it == values.end()) return false;
        value = it->second;
        return true;
    }
};

TEST_F(LocalizationTables, ParameterPassReplacesTokensItCanAnswer) {
    MapSource names;
    // The value of FOOD is itself a term, so it is translated before it goes into the text:
    // "greeting" becomes "Hello", or "Hola" under Spanish.
    names.values = {{"HERO_NAME", "Tarn"}, {"EMPTY", ""}, {"FOOD", "greeting"}};
    tables.AddGlobalParameterSource(names);
    struct Case {
        const char* in;
        const char* out;
    };
    // Tokens without an answer stay as written, while an empty answer removes the token. In "{[A
    // {[HERO_NAME]}" the second opening starts the token anew, so the text before it is kept and
    // only the inner token is replaced.
    const Case cases[] = {
        {"Hi {[HERO_NAME]}!", "Hi Tarn!"},
        {"{[HERO_NAME]}{[HERO_NAME]}", "TarnTarn"},
        {"no tokens at all", "no tokens at all"},
        {"{[NOPE]} stays", "{[NOPE]} stays"},
        {"{[]} stays", "{[]} stays"},
        {"unclosed {[HERO_NAME", "unclosed {[HERO_NAME"},
        {"{[A {[HERO_NAME]}", "{[A Tarn"},
        {"[{HERO_NAME}] is not a token", "[{HERO_NAME}] is not a token"},
        {"gone:{[EMPTY]}.", "gone:."},
        {"{[FOOD]}, a term", "Hello, a term"},
    };
    for (const Case& c : cases) {
        std::string text = c.in;
        tables.ApplyGlobalParameters(text);
        EXPECT_EQ(text, c.out) << c.in;
    }
    tables.SetCurrentLanguage("es");
    std::string text = "{[FOOD]}";
    tables.ApplyGlobalParameters(text);
    EXPECT_EQ(text, "Hola") << "a value that is a term follows the current language";
}

TEST_F(LocalizationTables, SourcesAreAskedInRegistrationOrder) {
    MapSource first, second;
    first.values = {{"A", "from first"}};
    second.values = {{"A", "from second"}, {"B", "only second"}};
    tables.AddGlobalParameterSource(first);
    tables.AddGlobalParameterSource(second);
    // Both sources know A and the one registered first wins; B passes on to the second because the
    // first returns false.
    std::string text = "{[A]} / {[B]}";
    tables.ApplyGlobalParameters(text);
    EXPECT_EQ(text, "from first / only second");

    tables.RemoveGlobalParameterSource(first);
    tables.RemoveGlobalParameterSource(second);
    // With both sources removed nobody answers, so the token has to stay in the text.
    text = "{[A]}";
    tables.ApplyGlobalParameters(text);
    EXPECT_EQ(text, "{[A]}");
}

TEST_F(LocalizationTables, RegisteringASourceLocalizesEverythingAgain) {
    int raised = 0;
    tables.AddLocalizeListener([&] { ++raised; });
    MapSource names;
    tables.AddGlobalParameterSource(names);
    EXPECT_EQ(raised, 1);
}

/// Answers by translating terms that themselves hold tokens, as the game's parameter source
/// does.
class TranslatingSource : public GlobalParameterSource {
public:
    explicit TranslatingSource(Localization& tables) : tables_(tables) {}
    bool GetParameterValue(std::string_view name, std::string& value) override {
        if (name == "HERO_NAME") value = "Tarn";
        else if (name == "OUTER") value = tables_.Translate("hero");
        else if (name == "SELF") value = "again {[SELF]}";
        else return false;
        // Calls back into the pass that asked for this value, so tokens inside a value are filled
        // in before it is returned. SELF uses this to nest without end.
        tables_.ApplyGlobalParameters(value);
        return true;
    }

private:
    Localization& tables_;
};

TEST_F(LocalizationTables, ParameterValuesMayHoldTokensButCannotRecurseForever) {
    TranslatingSource source(tables);
    tables.AddGlobalParameterSource(source);
    std::string text = "[{[OUTER]}]";
    tables.ApplyGlobalParameters(text);
    // OUTER becomes the text of 'hero', whose own token becomes "Tarn"; the plain square brackets
    // around the token are kept.
    EXPECT_EQ(text, "[Tarn wins]");

    text = "{[SELF]}";
    tables.ApplyGlobalParameters(text);
    // Four nested calls each replace the token with another "again"; the fifth is refused with a
    // warning and leaves its token in place.
    EXPECT_EQ(text, "again again again again {[SELF]}");
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "nest too deep"));
}

}  // namespace
