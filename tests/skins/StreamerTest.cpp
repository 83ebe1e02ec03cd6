/*
 * Covers the streamer features: the null services, the layout switch, the raffle with its pick
 * modes, the hero lists and the chat balloon data. The fixture puts a streamer and an options
 * service with settable fields into the container and keeps pointers to both, so a test changes a
 * setting and the code under test sees it on its next read. Viewers join through TryAdd, a pick
 * returns a name and records it as a previous winner, and gifts, mode changes and joined heroes
 * travel as events. Picks therefore depend on the picks made before them in the same test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SkinsFixture.hpp"
#include "engine/Application.hpp"
#include "engine/localization/Localization.hpp"
#include "engine/text/RichText.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/ui/RectTransform.hpp"
#include "menus/options/TwitchTabController.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/localization/LocalizationLexProvider.hpp"
#include "skins/streamer/HeroLists.hpp"
#include "skins/streamer/RaffleParticipants.hpp"
#include "skins/streamer/StreamerEvents.hpp"
#include "skins/streamer/StreamerInterface.hpp"
#include "skins/streamer/TwitchService.hpp"

namespace {

using namespace Brem;
using Services::RaffleMode;
using Services::StreamChatMessage;

/// A streamer service whose settings the test sets.
class SetStreamer : public Services::DummyStreamerService {
public:
    // The overrides read these fields on every call, so a test may change them between two picks
    // without building the raffle again.
    bool repeat = false;
    RaffleMode mode = RaffleMode::Random;
    bool on = false;
    bool heroRepeat() const override { return repeat; }
    RaffleMode GetRaffleMode() const override { return mode; }
    bool enabled() const override { return on; }
};

/// Options whose streamer-layout switch the test sets.
class SetOptions : public Services::IOptionsService {
public:
    bool switchUI = false;
    bool TwitchSwitchUI() const override { return switchUI; }
    PaletteTypes Palette() const override { return {}; }
    void UnlockAllCharacterCustomization() override {}
    void DisplayOptions() override {}
};

class StreamerTest : public SkinsTest::SkinsFixture {
protected:
    StreamerTest() {
        // The factories capture copies of the shared pointers, so the container and the test work
        // on the same objects. Init comes last, when the container can answer and the raffle has
        // its streamer.
        Core::Provide<Services::IStreamerService>([s = streamer] { return s; });
        Core::Provide<Services::IOptionsService>([o = options] { return o; });
        raffle.SetStreamer(streamer);
        raffle.Init();
    }
    ~StreamerTest() override {
        // The services go before the localization tables they read.
        world.reset();
        Core::Reset();
    }
    static StreamChatMessage Viewer(const std::string& name, const std::string& colour = "") {
        StreamChatMessage m;
        m.userName = name;
        m.userNameColor = colour;
        return m;
    }
    // Returns no value when nobody can be picked. A successful pick also marks the winner, so two
    // calls in a row are two different draws and not a repeated question.
    std::optional<std::string> Raffle() {
        std::optional<std::string> winner;
        raffle.TryPickOne(winner);
        return winner;
    }

    std::shared_ptr<SetStreamer> streamer = std::make_shared<SetStreamer>();
    std::shared_ptr<SetOptions> options = std::make_shared<SetOptions>();
    RaffleParticipants raffle;
    Engine::Localization tables{Engine::Application::ContentPath() / "Localization"};
};

TEST_F(StreamerTest, TheNullServicesAnswerTheirNeutralValuesAndTheChatOneWarnsOnce) {
    Services::DummyStreamerService none;
    // None of the three setters has an effect on the null service: it stays disabled, has an empty
    // channel name and keeps the Random mode.
    none.SetEnabled(true);
    none.SetChannelName("channel");
    none.SetRaffleMode(RaffleMode::Currency);
    EXPECT_FALSE(none.Available());
    EXPECT_FALSE(none.enabled());
    EXPECT_EQ(none.channelName(), "");
    EXPECT_EQ(none.GetRaffleMode(), RaffleMode::Random);
    EXPECT_EQ(none.RequestEmotes({}, [] {}), -1);
    // Two separate instances give the same sprite asset.
    EXPECT_EQ(none.SpriteAsset(), Services::DummyStreamerService().SpriteAsset());
    // This has to be checked before the chat service is used, since that one writes a warning and
    // the count of entries below expects exactly one.
    EXPECT_TRUE(console.Entries().empty());

    TwitchService chat;
    EXPECT_FALSE(chat.HasUserChating());
    // The text is compared as written, spelling included, so changing the message in the service
    // means changing it here.
    EXPECT_EQ(console.Count("You are using TwitchService in incompatible platform! Using DummyStreamerService insthead"),
              1u);
    EXPECT_EQ(console.Entries().size(), 1u);
}

TEST_F(StreamerTest, TheStreamerTabIsHiddenWithEitherNullService) {
    for (const bool twitch : {false, true}) {
        // The second pass provides the service again, and the later factory has to take over. The
        // return type is spelled out because the two branches return pointers to different
        // classes, from which a lambda cannot deduce one type.
        Core::Provide<Services::IStreamerService>([twitch]() -> std::shared_ptr<Services::IStreamerService> {
            if (twitch) return std::make_shared<TwitchService>();
            return std::make_shared<Services::DummyStreamerService>();
        });
        Engine::SceneObject* tab = world->CreateObject("Tab");
        tab->AddComponent<TwitchTabController>();
        Step();
        EXPECT_FALSE(tab->ActiveSelf()) << (twitch ? "TwitchService" : "DummyStreamerService");
    }
}

TEST_F(StreamerTest, TheLayoutIsNormalWhileStreamerModeIsOffAndFollowsTheSwitchAfterwards) {
    // The layout switch is on while streamer mode itself is off, and the panel must still start in
    // the normal layout.
    options->switchUI = true;
    Engine::SceneObject* panel = world->CreateObject("Panel");
    auto* rect = panel->AddComponent<Engine::RectTransform>();
    auto* layout = panel->AddComponent<StreamerModeUISwitcher>();
    layout->normalModePosition = {1, 2};
    layout->normalModeRect = {10, 20};
    layout->streamerModePosition = {5, 6};
    layout->streamerModeRect = {50, 60};
    Step();
    EXPECT_EQ(rect->AnchoredPosition(), (Engine::Vec2{1, 2}));
    EXPECT_EQ(rect->SizeDelta(), (Engine::Vec2{10, 20}));

    // The event alone moves the panel: streamer->on is still false here, and no frame is played
    // before the checks.
    Services::Events::Trigger<Services::E_SwitchStreamerUI>({true});
    EXPECT_EQ(rect->AnchoredPosition(), (Engine::Vec2{5, 6}));
    EXPECT_EQ(rect->SizeDelta(), (Engine::Vec2{50, 60}));

    // The requirement looks at the service on each check, so the same object changes its answer
    // once the streamer is switched on.
    StreammerModeRequirement requirement;
    EXPECT_FALSE(requirement.CheckRequirement());
    streamer->on = true;
    EXPECT_TRUE(requirement.CheckRequirement());
}

TEST_F(StreamerTest, ADuplicateJoinIsKeptOnce) {
    EXPECT_TRUE(raffle.TryAdd(Viewer("ana")));
    // A viewer is identified by name only, so a second ana with another colour is still a
    // duplicate.
    EXPECT_FALSE(raffle.TryAdd(Viewer("ana", "#FF0000")));
    EXPECT_TRUE(raffle.TryAdd(Viewer("bo")));
    EXPECT_EQ(raffle.participants.size(), 2u);
    // The index is the order of joining, counted from 0, and -1 means the name is not in the list.
    EXPECT_EQ(raffle.IndexOf("bo"), 1);
    EXPECT_TRUE(raffle.TryRemove("ana"));
    EXPECT_FALSE(raffle.TryRemove("ana"));
    EXPECT_EQ(raffle.IndexOf("ana"), -1);
}

TEST_F(StreamerTest, PreviousWinnersAreLeftOutUnlessWinnersMayRepeat) {
    // This mode takes the earliest viewer who joined and has not won yet. Winners stay among the
    // participants and are only skipped, so the third pick finds nobody although both are still
    // listed.
    streamer->mode = RaffleMode::First;
    raffle.TryAdd(Viewer("ana"));
    raffle.TryAdd(Viewer("bo"));
    EXPECT_EQ(Raffle(), "ana");
    EXPECT_EQ(Raffle(), "bo");
    EXPECT_EQ(Raffle(), std::nullopt);

    // With repeats allowed the list of winners is ignored and ana, who joined first, wins again.
    streamer->repeat = true;
    EXPECT_EQ(Raffle(), "ana");
    streamer->repeat = false;
    // With repeats off again both viewers count as winners, so without this call the next pick
    // would return nothing.
    raffle.ClearPreviousWinners();
    EXPECT_EQ(Raffle(), "ana");
}

TEST_F(StreamerTest, TheRandomModePicksOnlyAmongTheValidParticipants) {
    raffle.TryAdd(Viewer("ana"));
    raffle.TryAdd(Viewer("bo"));
    // Entered by hand, so ana is barred from the first draw on and bo is the only valid choice.
    raffle.previousWinners.insert("ana");
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Raffle(), "bo");
        // Each pick records bo as a winner, so the name is taken out again to leave a candidate
        // for the next round. A fair draw among both viewers would pass all ten rounds only once
        // in 1024 runs.
        raffle.previousWinners.erase("bo");
    }
}

TEST_F(StreamerTest, TheCurrencyModeSumsADonorsGiftsAndTheTopDonorWinsWithoutJoining) {
    streamer->mode = RaffleMode::Currency;
    // The raffle keeps ownership of the mode, and the cast pointer is only used to read its
    // ranking. A missing entry throws from at, and an entry of another class gives null, which the
    // assertion stops.
    auto* currency = dynamic_cast<CurrencyRaffleMode*>(raffle.pickModes.at(RaffleMode::Currency).get());
    ASSERT_NE(currency, nullptr);
    std::vector<std::vector<BitsDonated>> announced;
    Listen<E_UpdateRankDonators>([&](const E_UpdateRankDonators& e) { announced.push_back(e.sortedDonators); });

    Services::Events::Trigger<Services::E_OnBitsReceived>({"cid", 100});
    Services::Events::Trigger<Services::E_OnBitsReceived>({"dee", 120});
    // The second gift of cid is added to the first: 100 + 50 = 150 passes the 120 of dee, so the
    // order changes. Each of the three gifts announces the ranking once.
    Services::Events::Trigger<Services::E_OnBitsReceived>({"cid", 50});
    EXPECT_EQ(currency->Ranking(), (std::vector<BitsDonated>{{"cid", 150}, {"dee", 120}}));
    ASSERT_EQ(announced.size(), 3u);

    raffle.TryAdd(Viewer("ana"));
    // Neither donor ever joined, yet both win before ana, who did. A winning donor leaves the
    // ranking, and the emptied ranking is announced too, so displays can clear themselves.
    EXPECT_EQ(Raffle(), "cid");
    EXPECT_EQ(Raffle(), "dee");
    EXPECT_TRUE(currency->Ranking().empty());
    EXPECT_EQ(announced.back(), std::vector<BitsDonated>{});
    // No donors left: anyone who joined.
    EXPECT_EQ(Raffle(), "ana");
    // The win of ana is recorded like any other, and with repeats off nobody remains.
    EXPECT_EQ(Raffle(), std::nullopt);
}

TEST_F(StreamerTest, ChatNamesAndColoursNeverReachTheRichTextAsMarkup) {
    // Half of 255 is 127.5, which becomes 128 or hexadecimal 80, hence the FF0080 expected below.
    // This colour goes to dee, who is a previous winner.
    raffle.disabledColor = Engine::Color(1, 0, 0.5f);
    raffle.TryAdd(Viewer("ana", "#00FF00"));
    raffle.TryAdd(Viewer("<b>bo</b>", "#123456"));
    // Put into a colour tag as it stands, this value would close the tag and open a size tag. It
    // is no hash sign with six hexadecimal digits, so the name comes out without any colour tag.
    raffle.TryAdd(Viewer("cid", "red><size=90"));
    raffle.TryAdd(Viewer("dee"));
    raffle.previousWinners.insert("dee");

    const std::vector<std::string> names = raffle.ColouredNames();
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[0], "<color=#00FF00>ana</color>");
    EXPECT_EQ(names[3], "<color=#FF0080>dee</color>");
    Engine::ParsedText parsed;
    // The name is checked by parsing it back and not by its exact escaped form: the tags have to
    // show up as plain characters and must not make the text bold.
    Engine::ParseRichText(names[1], 16, true, parsed);
    EXPECT_EQ(parsed.plain, "<b>bo</b>");
    EXPECT_FALSE(parsed.characters.front().bold);
    Engine::ParseRichText(names[2], 16, true, parsed);
    EXPECT_EQ(parsed.plain, "cid");
    EXPECT_EQ(names[2], "cid");
}

TEST_F(StreamerTest, TheListsShowForTheirModesAndTheRankShowsEachDonor) {
    Engine::SceneObject* firstObject = world->CreateObject("First");
    auto* first = firstObject->AddComponent<FirstHeroList>();
    auto* firstText = world->CreateObject("FirstText")->AddComponent<Engine::TextLabel>();
    first->newHeroText = Engine::Handle<Engine::TextLabel>(firstText);
    Engine::SceneObject* standardObject = world->CreateObject("Standard");
    auto* standard = standardObject->AddComponent<StandardHeroList>();
    auto* counter = world->CreateObject("Counter")->AddComponent<Engine::TextLabel>();
    auto* namesText = world->CreateObject("Names")->AddComponent<Engine::TextLabel>();
    standard->counter = Engine::Handle<Engine::TextLabel>(counter);
    standard->participantsText = Engine::Handle<Engine::TextLabel>(namesText);
    Engine::SceneObject* rankObject = world->CreateObject("Rank");
    auto* rank = rankObject->AddComponent<BitsRank>();
    Engine::SceneObject* placeholder = world->CreateObject("Placeholder");
    rank->placeholder = Engine::Handle<Engine::SceneObject>(placeholder);
    std::vector<RankElement*> elements;
    // There are two rows but the ranking sent later has one donor, so the second row has to stay
    // hidden.
    for (int i = 0; i < 2; ++i) {
        auto* e = world->CreateObject("Element")->AddComponent<RankElement>();
        e->donatorName = Engine::Handle<Engine::TextLabel>(world->CreateObject("Name")->AddComponent<Engine::TextLabel>());
        e->bitsAmount = Engine::Handle<Engine::TextLabel>(world->CreateObject("Bits")->AddComponent<Engine::TextLabel>());
        rank->ranking.emplace_back(e);
        elements.push_back(e);
    }
    // The handles above are set before this first frame, in which the lists pick their visibility
    // from the current mode.
    Step();
    // The null service's mode (Random): only the standard list.
    EXPECT_FALSE(firstObject->ActiveSelf());
    EXPECT_TRUE(standardObject->ActiveSelf());
    EXPECT_FALSE(rankObject->ActiveSelf());
    EXPECT_FALSE(elements[0]->Owner().ActiveSelf());

    // The First list is hidden in this mode but still takes the update: its label, on an object of
    // its own, shows the first name only, while the standard list shows the count and every name.
    Services::Events::Trigger<Services::E_UpdateJoinedHeroes>({{"ana", "bo"}});
    EXPECT_EQ(counter->text, "2");
    EXPECT_EQ(namesText->text, "ana, bo");
    EXPECT_EQ(firstText->text, "ana");

    // Currency shows the rank next to the standard list and does not replace it, unlike the First
    // mode at the end of this test.
    Services::Events::Trigger<E_RaffleModeChanged>({RaffleMode::Currency});
    EXPECT_TRUE(rankObject->ActiveSelf());
    EXPECT_TRUE(standardObject->ActiveSelf());
    Services::Events::Trigger<E_UpdateRankDonators>({{{"cid", 150}}});
    EXPECT_FALSE(placeholder->ActiveSelf());
    EXPECT_TRUE(elements[0]->Owner().ActiveSelf());
    EXPECT_EQ(elements[0]->donatorName.Get()->text, "cid");
    EXPECT_EQ(elements[0]->bitsAmount.Get()->text, "150");
    EXPECT_FALSE(elements[1]->Owner().ActiveSelf());
    // The inner braces are an empty list of donors. The placeholder returns and the row that was
    // in use is hidden again.
    Services::Events::Trigger<E_UpdateRankDonators>({{}});
    EXPECT_TRUE(placeholder->ActiveSelf());
    EXPECT_FALSE(elements[0]->Owner().ActiveSelf());

    Services::Events::Trigger<E_RaffleModeChanged>({RaffleMode::First});
    EXPECT_TRUE(firstObject->ActiveSelf());
    EXPECT_FALSE(standardObject->ActiveSelf());
}

TEST_F(StreamerTest, AChatBalloonMessageCarriesTheChatMessageAndItsText) {
    // The balloon's message reads terms through the localization service.
    Core::Provide<Services::ILocalizationService>(
        [this] { return std::make_shared<Services::LocalizationLexProvider>(tables); });
    // The first argument is null, and the data has to work from the chat message alone.
    StreamChatMessage msg = Viewer("ana");
    msg.message = "hello there";
    LinearCalulatedTimeReadingChatDataWithEmotes data(nullptr, msg, 1.0f, 0.5f, true, ChatImportances::ChatHero);
    EXPECT_TRUE(data.IsTwitchMessage());
    EXPECT_EQ(data.GetMessage().userName, "ana");
    EXPECT_EQ(data.StoredMessage(), "hello there");
    // The reading time is the base plus a share for each character: "hello there" has 11 with the
    // space, so 1.0 + 0.5 * 11 = 6.5.
    EXPECT_FLOAT_EQ(data.TimeReading(), 1.0f + 0.5f * 11);
}

}  // namespace
