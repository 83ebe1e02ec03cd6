/*
 * Puts Localize components on text labels and checks the label text as the term, language,
 * parameters or enabled state change. Setting a term or enabling a component localizes it at once,
 * while a language change or LocalizeAll reaches the components from the tables' side. No test
 * hands the tables to a component: the two find each other through shared state, and a newer
 * Localization takes over from the fixture's. Parameter sources are local to a test, so they are
 * removed before they go out of scope.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/localization/Localization.hpp"
#include "engine/localization/Localize.hpp"
#include "engine/text/TextLabel.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

// Answers for one parameter and returns false for other names, leaving value untouched. The hero
// text is public so that a test can change it between two passes.
class NameSource : public GlobalParameterSource {
public:
    std::string hero = "Tarn";
    bool GetParameterValue(std::string_view name, std::string& value) override {
        if (name != "HERO_NAME") return false;
        value = hero;
        return true;
    }
};

class LocalizeComponent : public TestSupport::EngineFixture {
protected:
    LocalizeComponent() {
        // Each line is a term, an equals sign and its text, and {[NAME]} marks a parameter. The
        // term englishOnly is left out of the Spanish table so that the fallback can be tested.
        tables.AddLanguage("en", "English",
                           "title = The Keep\nwelcome = Welcome, {[HERO_NAME]}\nenglishOnly = Only English");
        tables.AddLanguage("es", "Español", "title = La Fortaleza\nwelcome = Bienvenido, {[HERO_NAME]}");
    }

    /// A label with a Localize component for `term`; the label starts with `authored`.
    Localize* MakeLabel(const std::string& term, const std::string& authored = "authored") {
        SceneObject* o = world->CreateObject("Label");
        label = o->AddComponent<TextLabel>();
        // Set before SetTerm, which localizes straight away; this text is what remains when the
        // term is not found.
        label->text = authored;
        Localize* l = o->AddComponent<Localize>();
        l->SetTerm(term);
        return l;
    }

    Localization tables{std::filesystem::path{}};
    // Points to the label of the latest MakeLabel call, so a test that needs an earlier one must
    // copy the pointer first.
    TextLabel* label = nullptr;
};

TEST_F(LocalizeComponent, ShowsTheTermWhenEnabledAndFollowsTheLanguage) {
    MakeLabel("title");
    EXPECT_EQ(label->text, "The Keep");
    tables.SetCurrentLanguage("es");
    EXPECT_EQ(label->text, "La Fortaleza");
}

TEST_F(LocalizeComponent, PrefixAndSuffixFrameTheTranslationInEveryLanguage) {
    Localize* l = MakeLabel("title");
    l->termPrefix = "[";
    l->termSuffix = "]";
    l->SetTerm("title");  // the same term: the new prefix and suffix still show
    EXPECT_EQ(label->text, "[The Keep]");
    // LocalizedText gives the bare translation; prefix and suffix are only added to what the label
    // shows.
    EXPECT_EQ(l->LocalizedText(), "The Keep");
    tables.SetCurrentLanguage("es");
    EXPECT_EQ(label->text, "[La Fortaleza]");
    l->termPrefix.clear();
    l->termSuffix.clear();
    // Clearing the fields changes neither term nor language, so the test asks for the update
    // itself.
    l->OnLocalize();
    EXPECT_EQ(label->text, "La Fortaleza");
}

TEST_F(LocalizeComponent, LabelAddedAfterTheComponentIsStillFound) {
    SceneObject* o = world->CreateObject("Late");
    Localize* l = o->AddComponent<Localize>();
    // Written to the field directly, not through SetTerm, and before any label exists. The forced
    // pass below must find the label that was added later.
    l->term = "title";
    TextLabel* late = o->AddComponent<TextLabel>();
    tables.LocalizeAll(true);
    EXPECT_EQ(late->text, "The Keep");
}

TEST_F(LocalizeComponent, MissingTermShowsTheFallbackOrKeepsTheText) {
    MakeLabel("englishOnly");
    tables.SetCurrentLanguage("es");
    EXPECT_EQ(label->text, "Only English");

    // Empties the log so that the count covers only what follows. The term is then looked up by
    // MakeLabel and again by the forced pass, but warns once.
    console.Clear();
    MakeLabel("nowhere");
    EXPECT_EQ(label->text, "authored");
    tables.LocalizeAll(true);
    EXPECT_EQ(console.Count("term 'nowhere' not found"), 1u) << "warned once per term";

    MakeLabel("nowhere/else", "");
    EXPECT_EQ(label->text, "nowhere/else") << "a label with no text of its own shows the term, not a blank";
}

TEST_F(LocalizeComponent, ParametersAreFilledAndRefreshedByAForcedPass) {
    NameSource names;
    tables.AddGlobalParameterSource(names);
    MakeLabel("welcome");
    EXPECT_EQ(label->text, "Welcome, Tarn");

    names.hero = "Brim";
    tables.LocalizeAll();  // same term, same language: not forced, nothing to do
    EXPECT_EQ(label->text, "Welcome, Tarn");
    tables.LocalizeAll(true);
    EXPECT_EQ(label->text, "Welcome, Brim");
    // The tables are a fixture member and outlive this local source, so it has to be taken out
    // before the test ends.
    tables.RemoveGlobalParameterSource(names);
}

TEST_F(LocalizeComponent, RegisteringASourceFillsTextsAlreadyShown) {
    MakeLabel("welcome");
    // With no source to answer, the placeholder stays in the text as written.
    EXPECT_EQ(label->text, "Welcome, {[HERO_NAME]}");
    NameSource names;
    tables.AddGlobalParameterSource(names);
    EXPECT_EQ(label->text, "Welcome, Tarn");
    tables.RemoveGlobalParameterSource(names);
}

TEST_F(LocalizeComponent, RaisesItsEventEachTimeItLocalizes) {
    Localize* l = MakeLabel("title");
    int raised = 0;
    // Added after MakeLabel, so the first localization is not counted. The language change makes
    // 1, the forced pass 2, and the unforced pass adds nothing.
    auto id = l->AddLocalizeListener([&] { ++raised; });
    tables.SetCurrentLanguage("es");
    tables.LocalizeAll(true);
    tables.LocalizeAll();  // nothing changed: skipped
    EXPECT_EQ(raised, 2);
    l->RemoveLocalizeListener(id);
    tables.LocalizeAll(true);
    EXPECT_EQ(raised, 2);
}

TEST_F(LocalizeComponent, DisabledOrDestroyedComponentIsLeftOut) {
    Localize* l = MakeLabel("title");
    l->SetEnabled(false);
    // The disabled component misses this change, so its label stays English until it is enabled
    // and catches up with the current language.
    tables.SetCurrentLanguage("es");
    EXPECT_EQ(label->text, "The Keep");
    l->SetEnabled(true);
    EXPECT_EQ(label->text, "La Fortaleza") << "enabling localizes again";

    // The next MakeLabel call overwrites label, so the first one is kept here to reach its owner
    // for Destroy.
    TextLabel* first = label;
    MakeLabel("title");
    world->Destroy(&first->Owner());
    Step();
    tables.SetCurrentLanguage("en");  // must not reach the destroyed component
    EXPECT_EQ(label->text, "The Keep");
}

TEST_F(LocalizeComponent, ComponentOutlivingItsTablesIsHarmless) {
    std::string text;
    {
        // Built after the fixture's tables, it becomes the one that components use: the label
        // shows "Short" and not "The Keep". It is destroyed at the end of the block while the
        // component is still enabled.
        Localization shortLived{std::filesystem::path{}};
        shortLived.AddLanguage("en", "English", "title = Short");
        MakeLabel("title");
        text = label->text;
    }
    EXPECT_EQ(text, "Short");
    label->Owner().GetComponent<Localize>()->SetEnabled(false);  // unregisters from nothing
    EXPECT_EQ(label->text, "Short");
}

}  // namespace
