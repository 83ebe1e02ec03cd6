/*
 * Checks the character names that the player can change and how they reach the shown texts. A
 * names service keeps a name and an optional rename prefix for the hero, stores them in the
 * current save slot and answers the tokens inside localized terms through a scene object. Changes
 * of language, slot or name have to flow through to labels that are already on screen. The fixture
 * wires up the slot, campaign, killed-developers and localization services, and builds the names
 * service on the first call to Names(), so a test can prepare slots or tables before that. The
 * last test checks the index arithmetic of the circular parameter on its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LocalizationTestSupport.hpp"
#include "services/contracts/NullRunServices.hpp"
#include "engine/localization/Localize.hpp"
#include "engine/text/TextLabel.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "services/database/SaveSlotProvider.hpp"
#include "services/localization/GlobalLocalizationParameters.hpp"
#include "services/localization/LocalizationParametersProvider.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;
using Key = LocalizationParameterKeys;

class FakeKilledDevs : public Brem::Services::DummyKilledDevsProvider {
public:
    // Set by a test before the names service is built; it decides where the list of excuses
    // starts.
    int count = 0;
    int Count() const override { return count; }
};

class CharacterNameTest : public LocalizationTests::LocalizationFixture {
protected:
    CharacterNameTest() {
        // The list of slots that can't be saved is static and outlives a test, so it is cleared
        // both here and in the destructor.
        SaveSlotProvider::ClearNotSaveableSlots();
        slots = std::make_shared<SaveSlotProvider>(db);
        // The lambdas copy the shared pointers, so the container hands out the same objects the
        // test holds and can change directly.
        Core::Provide<ISaveSlotService>([s = slots] { return s; });
        Core::Provide<IKilledDevsService>([k = killed] { return k; });
        Core::Provide<ICardGameCampaignService>([] { return std::make_shared<DummyCardGameCampaignProvider>(); });
        localization = ProvideLocalization();
    }
    ~CharacterNameTest() override { SaveSlotProvider::ClearNotSaveableSlots(); }

    /// The names service, and a scene object that answers the text tokens.
    LocalizationParametersProvider& Names() {
        // Builds the service once and returns the same one afterwards. Tests must call this before
        // they use the names member, which is null until then.
        if (!names) {
            names = std::make_shared<LocalizationParametersProvider>();
            Core::Provide<ILocalizationParametersService>([n = names] { return n; });
            world->CreateObject("Parameters")->AddComponent<GlobalLocalizationParameters>();
        }
        return *names;
    }
    /// A label showing the term through a localize component.
    Engine::TextLabel* Label(const std::string& term) {
        // The label goes on the object before the Localize component, which writes the translated
        // text into it. The text is there as soon as SetTerm returns; the tests read it without
        // stepping a frame.
        Engine::SceneObject* o = world->CreateObject("Label " + term);
        auto* label = o->AddComponent<Engine::TextLabel>();
        o->AddComponent<Engine::Localize>()->SetTerm(term);
        return label;
    }
    std::string InSlot(int slot, const std::string& id) {
        std::string value = "<none>";
        slots->Load<std::string>(slot, id, std::string("<none>")).Then([&](const std::string& v) { value = v; });
        return value;
    }

    std::shared_ptr<SaveSlotProvider> slots;
    std::shared_ptr<FakeKilledDevs> killed = std::make_shared<FakeKilledDevs>();
    std::shared_ptr<LocalizationLexProvider> localization;
    // Stays null until Names() is called.
    std::shared_ptr<LocalizationParametersProvider> names;
};

TEST_F(CharacterNameTest, AnEmptySlotShowsTheDefaultNamesAndFollowsTheLanguage) {
    Names();
    Engine::TextLabel* greeting = Label("greeting");
    EXPECT_EQ(greeting->text, "Hello Lonk");
    EXPECT_EQ(names->Item(Key::princess), "Ysolde");
    int changes = 0;
    // Registered after the label is made and before the language switch, so the count covers the
    // switch alone: one change, not one for each name.
    names->AddOnParametersChanged([&] { ++changes; });
    localization->SetCurrentLanguage("ja");
    EXPECT_EQ(greeting->text, "こんにちはロンク") << "the texts show the names of the new language";
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(names->Item(Key::villain), "モルヴァス");
}

TEST_F(CharacterNameTest, TheDefaultNameTypedInFollowsTheDefaultInEveryLanguage) {
    // Typing exactly the default name counts as using the default. The hero is then not pinned to
    // "Lonk" and turns into "ロンク" with the language.
    Names().SetItem(Key::hero, "Lonk");
    EXPECT_TRUE(names->Find(Key::hero)->isUsingDefault);
    localization->SetCurrentLanguage("ja");
    EXPECT_EQ(names->Item(Key::hero), "ロンク");

    names->SetItem(Key::hero, "Bob");
    localization->SetCurrentLanguage("en");
    EXPECT_EQ(names->Item(Key::hero), "Bob") << "a name of the player's own stays in every language";
}

TEST_F(CharacterNameTest, SettingANameRemovesThePrefixAndStoresBoth) {
    Names().SetPrefixKey(Key::hero, "bald");
    ASSERT_EQ(names->Item(Key::hero), "Lonk the Bald");
    EXPECT_EQ(InSlot(0, "hero_prefixKey"), "bald");

    // SetItem drops the prefix. Without that the hero would now read "Bob the Bald".
    names->SetItem(Key::hero, "Bob");
    EXPECT_EQ(names->Item(Key::hero), "Bob");
    EXPECT_EQ(InSlot(0, "hero"), "Bob");
    EXPECT_EQ(InSlot(0, "hero_prefixKey"), "");
}

TEST_F(CharacterNameTest, APrefixWrapsTheNameThroughItsPattern) {
    Names();
    Engine::TextLabel* greeting = Label("greeting");
    // The name has to be set before the prefix, because SetItem removes the prefix.
    names->SetItem(Key::hero, "Bob");
    names->SetPrefixKey(Key::hero, "bald");
    EXPECT_EQ(greeting->text, "Hello Bob the Bald");
    localization->SetCurrentLanguage("ja");
    // The prefix is stored as a key and not as finished text, so the new language supplies its own
    // pattern. In Japanese the added words come before the name, while "Bob" stays as typed.
    EXPECT_EQ(greeting->text, "こんにちはハゲのBob") << "the prefix is translated again";

    names->RemovePrefix(Key::hero);
    EXPECT_EQ(greeting->text, "こんにちはBob");
}

TEST_F(CharacterNameTest, PrefixesThatAreMissingOrWholeNames) {
    const struct {
        const char* prefix;
        const char* shown;
    } cases[] = {
        {"hugger", "Sir Huggington"},  // no {0}: a whole new name
        {"nosuchrename", "Bob"},       // no term: the name alone
    };
    Names().SetItem(Key::hero, "Bob");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        // Replaces the prefix of the previous round, while the stored name stays "Bob" throughout.
        names->SetPrefixKey(Key::hero, c.prefix);
        EXPECT_EQ(names->Item(Key::hero), c.shown);
    }
    names->SetPrefixKey(Key::princess, "bald");
    EXPECT_EQ(names->Item(Key::princess), "Ysolde") << "only the hero has rename prefixes";
}

TEST_F(CharacterNameTest, SetParameterByKeyKeepsThePrefixAndTakesTheRenameText) {
    Names().SetPrefixKey(Key::hero, "bald");
    // Unlike SetItem, this keeps the prefix. The text of the rename "hugger" becomes the name
    // itself, and "bald" is then wrapped around it: "Sir Huggington" gives "Sir Huggington the
    // Bald".
    names->SetParameterByKey(Key::hero, "hugger");
    EXPECT_EQ(names->Find(Key::hero)->GetParameter(), "Sir Huggington");
    EXPECT_EQ(names->Item(Key::hero), "Sir Huggington the Bald");
    EXPECT_EQ(InSlot(0, "hero"), "Sir Huggington");
    EXPECT_EQ(InSlot(0, "hero_prefixKey"), "bald");
}

TEST_F(CharacterNameTest, ASlotChangeLoadsThatSlotsNamesAndRaisesTheChangeAfterTheTexts) {
    // Slot 2 is filled while slot 0 is current and before the names service exists, so its names
    // can only come from the later slot change.
    slots->Save<std::string>(2, "hero", "Zed");
    slots->Save<std::string>(2, "hero_prefixKey", "bald");
    Names().SetItem(Key::hero, "Bob");
    Engine::TextLabel* greeting = Label("greeting");
    std::vector<std::string> seen;
    // Records what the label shows at the moment the change is raised. If the event came before
    // the texts were updated, the last entry would still hold the old name.
    names->AddOnParametersChanged([&] { seen.push_back(greeting->text); });

    slots->SetCurrentSlot(2);
    EXPECT_EQ(names->Item(Key::hero), "Zed the Bald");
    ASSERT_FALSE(seen.empty());
    // Only the last entry is compared, so the event may be raised more than once during a slot
    // change.
    EXPECT_EQ(seen.back(), "Hello Zed the Bald") << "the texts were localized before the change was raised";

    slots->SetCurrentSlot(0);
    // The name set earlier was stored in slot 0 and comes back on return; slot 2 has not
    // overwritten it.
    EXPECT_EQ(names->Item(Key::hero), "Bob");
    EXPECT_EQ(names->Item(Key::Undefined), "PARAM ERROR") << "the marker of unknown tokens survives slot changes";
}

TEST_F(CharacterNameTest, AnUnknownTokenShowsTheErrorNameAndLogsEachOccurrence) {
    // The same unknown token stands twice in the term, to show that each occurrence is resolved
    // and logged separately.
    LocalizationTests::WriteText(tablesDir / "en.txt",
                                 std::string(LocalizationTests::kEnglish) + "broken = {[NOPE]} and {[NOPE]}\n");
    // The localization service is made again after the table file was written, so that it reads
    // the added term.
    localization = ProvideLocalization();
    Names();
    console.Clear();
    EXPECT_EQ(localization->GetLocalizedString("broken"), "PARAM ERROR and PARAM ERROR");
    EXPECT_EQ(console.Count("ERROR: Localization parameter NOPE not found"), 2u);
}

TEST_F(CharacterNameTest, TheOtherTokensAnswerFromTheTablesAndTheServices) {
    // Set before Names() builds the service, so the starting excuse takes this count into account.
    killed->count = 2;
    Names();
    auto* source = world->FindObjectOfType<GlobalLocalizationParameters>();
    ASSERT_NE(source, nullptr);
    // Tokens are asked for by their bare names, without the braces and brackets used inside the
    // tables.
    EXPECT_EQ(source->GetParameterValue("ITEM_TYPICALFOOD"), "pizza");
    EXPECT_EQ(source->GetParameterValue("LAST_KILLED_DEV"), "Quessan");
    EXPECT_EQ(source->GetParameterValue("VILLAIN_NAME"), "Morvath");
    // Two developers killed: the excuses start at the second one and go round.
    std::vector<std::string> excuses;
    // Each read moves on to the next excuse. Four reads over three excuses return to the first one
    // read, so merely asking for this token changes what the next caller gets.
    for (int i = 0; i < 4; ++i) excuses.push_back(source->GetParameterValue("DEV_RESPONSIBILITY"));
    EXPECT_EQ(excuses, (std::vector<std::string>{"feedingcats", "installingmallware", "sequel", "feedingcats"}));
}

TEST_F(CharacterNameTest, AKeyWithoutARecordFailsWithItsName) {
    Names();
    // A key value that has no record. The error text shows its number, and both reading and
    // writing must throw instead of creating an entry.
    const auto unknown = static_cast<Key>(9);
    try {
        (void)names->Item(unknown);
        FAIL() << "no error";
    } catch (const std::out_of_range& e) { EXPECT_STREQ(e.what(), "9 key not registered"); }
    EXPECT_THROW(names->SetItem(unknown, "x"), std::out_of_range);
}

TEST(CircularValueParameter, StartsAtTheIndexModuloTheTermsAndGoesRound) {
    const struct {
        int start;
        int terms;
        int current;
    } cases[] = {{0, 3, 0}, {4, 3, 1}, {-1, 3, 2}, {5, 0, 5}};
    // The start is wrapped into the range of the terms: 4 over 3 gives 1. A negative start wraps
    // to the end, so -1 over 3 gives 2, where the plain C++ remainder would be -1. With no terms
    // there is nothing to divide by and the start, 5, is kept.
    for (const auto& c : cases) {
        std::vector<std::string> keys(static_cast<size_t>(c.terms), "k");
        CircularValueLocalizationParameter p(nullptr, c.start, keys);
        EXPECT_EQ(p.Current(), c.current) << c.start << " over " << c.terms;
    }
}

}  // namespace
