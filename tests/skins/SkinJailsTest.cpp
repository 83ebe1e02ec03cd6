/*
 * Checks the skin cages from the stored list to the freed figure. The provider keeps three places
 * holding a cage id or -1 for empty, the spawner shows cages once they have a skin, and the map
 * shows markers for them. Tests seed the list in the database, build the cages and step the world,
 * then compare the provider, the scene and the calls recorded by the fake skin service. The second
 * half cuts a cage down and follows it through the fall, the opening and the rescue or death of
 * its figure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "JailFixture.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/Resources.hpp"
#include "presentation/balloons/DisplayChat.hpp"
#include "services/database/BinaryFileDatabase.hpp"
#include "skins/jails/HeroJail.hpp"
#include "skins/jails/JailSpawner.hpp"
#include "skins/jails/RescuedNPC.hpp"
#include "skins/jails/SkinJailProvider.hpp"
#include "world/minimap/MinimapController.hpp"
#include "world/minimap/MinimapJail.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;
using SkinsTests::JailFixture;
using SkinsTests::JailSkins;

using SkinJails = JailFixture;

TEST_F(SkinJails, AFreshSaveStoresThreeDistinctCagesEachPersistedBeforeItsSkinIsAsked) {
    UseSaveFile();
    Restart();
    ProvideJails();
    UseJailSkins();
    std::vector<std::vector<int>> onDisk;
    // The hook runs at each request for a new skin, so every entry of onDisk is a snapshot taken
    // at that moment.
    fakes->onRandomNew = [&] {
        // A second database object reads the save file itself, so a list that was changed only in
        // memory would not show up.
        BinaryFileDatabase file(saveFile.string(), false);
        std::vector<int> list;
        file.Load<std::vector<int>>(SkinJailProvider::CURRENT_JAILS_KEY, std::vector<int>{}).Then([&](const std::vector<int>& v) {
            list = v;
        });
        // The list was filled by the callback above, so the snapshot relies on Load settling
        // before it returns.
        onDisk.push_back(list);
    };
    BuildJails(5);
    Step();

    const std::vector<int> stored = Jails().Available();
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(std::set<int>(stored.begin(), stored.end()).size(), 3u) << "three different cages";
    for (int id : stored) EXPECT_TRUE(id >= 0 && id < 5) << id;
    // The places are filled from the last down to the first, each on disk before its skin is asked.
    ASSERT_EQ(onDisk.size(), 3u);
    // (A new cage takes the first empty place of the stored list.)
    EXPECT_EQ(onDisk[0], (std::vector<int>{stored[0], -1, -1}));
    EXPECT_EQ(onDisk[1], (std::vector<int>{stored[0], stored[1], -1}));
    EXPECT_EQ(onDisk[2], stored);
    for (int id : stored) EXPECT_TRUE(Cage(id).Owner().ActiveSelf()) << "cage " << id << " shows with its skin";
    EXPECT_EQ(ActiveCages(), 3);
}

// The refusal comes after the cage is stored, so each visit leaves one more id behind and no
// visible cage. The filled places go 1, 2, 3 and then stay at 3.
TEST_F(SkinJails, WithSkinsRefusedEachVisitStoresOneMoreCageAndShowsNone) {
    UseJailSkins();
    fakes->refuse = true;
    std::vector<std::vector<int>> visits;
    for (int visit = 0; visit < 4; ++visit) {
        BuildJails(4);
        Step();
        visits.push_back(Jails().Available());
        EXPECT_EQ(ActiveCages(), 0) << "visit " << visit;
        // Each visit ends with its spawner destroyed, and the next one builds new cages over the
        // same stored list.
        world->Destroy(spawner);
        Step();
    }
    // An id of 0 is a real cage, so filled places are those with id >= 0 and not merely non-zero
    // ones.
    auto filled = [](const std::vector<int>& v) { return std::count_if(v.begin(), v.end(), [](int id) { return id >= 0; }); };
    EXPECT_EQ(filled(visits[0]), 1);
    EXPECT_EQ(filled(visits[1]), 2);
    EXPECT_EQ(filled(visits[2]), 3);
    EXPECT_EQ(visits[3], visits[2]) << "the places stay as they are once all are filled";
    EXPECT_EQ(visits[1][2], visits[0][2]) << "a stored place keeps its cage";
}

TEST_F(SkinJails, TheStoredListAlwaysHasThreePlaces) {
    struct Case {
        const char* name;
        std::vector<int> stored;
        std::vector<int> expected;
    };
    for (const Case& c : {Case{"five are cut to the first three", {4, 1, 3, 0, 2}, {4, 1, 3}},
                          Case{"one is padded", {2}, {2, -1, -1}},
                          Case{"none", {}, {-1, -1, -1}}}) {
        Database().Set(SkinJailProvider::CURRENT_JAILS_KEY, c.stored);
        // Each case builds its own provider, which has to take up the list just set and write the
        // corrected one back.
        SkinJailProvider provider;
        EXPECT_EQ(provider.Available(), c.expected) << c.name;
        std::vector<int> kept;
        Database().Load<std::vector<int>>(SkinJailProvider::CURRENT_JAILS_KEY, std::vector<int>{}).Then([&](const std::vector<int>& v) {
            kept = v;
        });
        EXPECT_EQ(kept, c.expected) << c.name << ": the trimmed list is what the database holds";
    }
}

TEST_F(SkinJails, IdsWithoutACageAreNeitherShownNorLookedUp) {
    UseJailSkins();
    // With two cages in the scene, ids 0 and 1 exist and 7 does not, though it occupies a stored
    // place.
    Database().Set(SkinJailProvider::CURRENT_JAILS_KEY, std::vector<int>{1, 7, 0});
    BuildJails(2);

    // A map of the level waking before the spawner's first frame, as the pause menu's does.
    Engine::SceneObject* map = world->CreateObject("Map Jails");
    world->BeginBatch();
    auto* markers = map->AddComponent<MinimapJail>();
    markers->jailPrefab = Engine::Resources::Load<Engine::ObjectTemplate>("Characters/Hero/BounceDummy");
    world->EndBatch();
    Step();

    EXPECT_EQ(Errors(), "");
    EXPECT_EQ(Jails().Available(), (std::vector<int>{1, 7, 0})) << "a cage the scene lacks stays stored";
    // Three different misses: -1 is the mark of an empty place, 7 is stored but has no cage, and 2
    // is neither stored nor in the scene.
    for (int id : {-1, 7, 2}) {
        EXPECT_FALSE(Jails().IsSpawned(id)) << id;
        EXPECT_EQ(Jails().GetPosition(id), Engine::Vec2{}) << id;
    }
    EXPECT_TRUE(Jails().IsSpawned(0));
    EXPECT_TRUE(Jails().IsSpawned(1));
    EXPECT_EQ(Jails().GetPosition(1), (Engine::Vec2{2, 4}));
    EXPECT_EQ(fakes->asked, 2) << "no skin is asked for the cage the scene lacks";
    // The map woke before the cages showed; the cage the scene lacks never shows on it.
    Step();
    // The count is checked first because operator[] on the next line would create an empty entry
    // for 7 if there were none.
    ASSERT_EQ(markers->instancedJails.count(7), 1u);
    EXPECT_FALSE(markers->instancedJails[7].Get()->ActiveSelf());
    EXPECT_TRUE(markers->instancedJails[0].Get()->ActiveSelf());
    EXPECT_TRUE(markers->instancedJails[1].Get()->ActiveSelf());
}

// Here the map is built before the cages, when all three places are still -1. It must skip them,
// with neither an error nor a marker.
TEST_F(SkinJails, AFreshSaveWakesTheMapWithoutAnError) {
    UseJailSkins();
    Engine::SceneObject* map = world->CreateObject("Map Jails");
    world->BeginBatch();
    auto* markers = map->AddComponent<MinimapJail>();
    markers->jailPrefab = Engine::Resources::Load<Engine::ObjectTemplate>("Characters/Hero/BounceDummy");
    world->EndBatch();
    BuildJails(3);
    Step();
    EXPECT_EQ(Errors(), "");
    EXPECT_TRUE(markers->instancedJails.empty()) << "the map woke while every place was empty";
}

// Of the cages 0 to 3 the list holds 0, 1 and 2, so 3 is the only replacement possible and the
// result does not depend on chance.
TEST_F(SkinJails, AnOpenedCageHandsItsPlaceToACageNotHeld) {
    UseJailSkins();
    Database().Set(SkinJailProvider::CURRENT_JAILS_KEY, std::vector<int>{0, 1, 2});
    BuildJails(4);
    Step();
    Events::Trigger<SkinJailServiceUtils::Messages::E_OnJailOpened>({1});
    EXPECT_EQ(Jails().Available(), (std::vector<int>{0, 3, 2})) << "the one free cage takes the place";
}

TEST_F(SkinJails, ReplacingAnIdNotHeldIsRefusedAndChangesNothing) {
    SkinJailProvider provider;
    try {
        provider.Replace(4, 2);
        // This line is reached only if Replace returns normally; the expected exception skips it.
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "ID to replace (4) not found");
    }
    EXPECT_EQ(provider.Available(), (std::vector<int>{-1, -1, -1}));
}

TEST_F(SkinJails, TheNullServiceShowsNothing) {
    // The null provider is registered before the cages are built, so the spawner finds no place to
    // fill and asks for no skin.
    Core::Provide<ISkinJailService>([] { return std::make_shared<DummySkinJailProvider>(); });
    UseJailSkins();
    BuildJails(3);
    Step();
    EXPECT_EQ(ActiveCages(), 0);
    EXPECT_EQ(fakes->asked, 0);
    EXPECT_FALSE(Jails().IsSpawned(0));
}

// --- a cage cut down ---

class CutCage : public JailFixture {
protected:
    void SetUp() override {
        UseJailSkins();
        // Only cage 0 is stored, and the scene gets just that one cage, so the other two places
        // cannot bring further cages into these tests.
        Database().Set(SkinJailProvider::CURRENT_JAILS_KEY, std::vector<int>{0, -1, -1});
    }
    /// One cage hanging at x, its rope cut after a frame.
    HeroJail& HangAndCut(float x) {
        BuildJails(1, x);
        // One frame gives the cage its skin and makes it visible, which the check below confirms
        // before the rope is cut.
        Step();
        HeroJail& jail = Cage(0);
        EXPECT_TRUE(jail.Owner().ActiveSelf());
        jail.Owner().SendMessage("OnCut");
        return jail;
    }
    /// Frames until the cage opens (at most `limit` seconds).
    int FramesUntilOpen(HeroJail& jail, float limit) {
        int frames = 0;
        // The limit is counted at 60 frames per second plus two spare frames, so 8 seconds allow
        // 482 steps. A cage that never opens ends the loop there, and the caller's check of the
        // state then fails.
        while (jail.state != HeroJail::JailState::Open && frames < static_cast<int>(limit * 60) + 2) {
            Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(CutCage, ACageThatComesToRestOpensBeforeItsTimeout) {
    HeroJail& jail = HangAndCut(0);
    EXPECT_EQ(jail.state, HeroJail::JailState::Dropped);
    // The skin is subscribed at the cut and not at the opening, so the installation can use the
    // time of the fall.
    EXPECT_EQ(fakes->subscribed, (std::vector<std::uint64_t>{100})) << "the installation starts with the fall";
    ASSERT_NE(jail.rb.Get(), nullptr);
    const int frames = FramesUntilOpen(jail, 8);
    // The bound of 360 frames lies well below the 480 of the timeout, so only the body coming to
    // rest can explain the opening.
    EXPECT_LT(frames, 6 * 60) << "it opened when its body slept";
    EXPECT_EQ(jail.state, HeroJail::JailState::Open);
    EXPECT_EQ(Renderer(jail).sprite, openSprite);
    // The captive inside the cage is hidden, and a separately instantiated figure takes its place.
    EXPECT_FALSE(jail.capturedHero.Get()->ActiveSelf());
    RescuedNPC* figure = jail.instantiatedNPC.Get();
    ASSERT_NE(figure, nullptr);
    EXPECT_TRUE(figure->Owner().ActiveSelf());
    EXPECT_EQ(figure->state, RescuedNPC::RescueState::Subscribed);
    EXPECT_EQ(figure->skin.ID, 100u);
    // The cage's place went on to another cage, and this one left the map.
    EXPECT_EQ(opened, (std::vector<int>{0}));
}

TEST_F(CutCage, ACageThatKeepsFallingOpensAtEightSeconds) {
    HeroJail& jail = HangAndCut(400);  // far beyond the floor
    // 477 frames after the cut the cage must still be falling. Five more make 482, so the opening
    // is pinned to a narrow window around frame 480.
    for (int i = 0; i < 8 * 60 - 3; ++i) Step();
    EXPECT_EQ(jail.state, HeroJail::JailState::Dropped) << "still falling just before the timeout";
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(jail.state, HeroJail::JailState::Open);
}

TEST_F(CutCage, ASecondCutDoesNothing) {
    HeroJail& jail = HangAndCut(0);
    Step();
    // The cut is repeated once during the fall and once after the opening, since both states have
    // to ignore it.
    jail.Owner().SendMessage("OnCut");
    FramesUntilOpen(jail, 8);
    jail.Owner().SendMessage("OnCut");
    Step();
    EXPECT_EQ(fakes->subscribed.size(), 1u) << "one figure, one installation";
    EXPECT_EQ(jail.state, HeroJail::JailState::Open);
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(CutCage, TheFreedFigureGreetsWithTheSkinsNameAndAuthor) {
    HeroJail& jail = HangAndCut(0);
    FramesUntilOpen(jail, 8);
    RescuedNPC* figure = jail.instantiatedNPC.Get();
    ASSERT_NE(figure, nullptr);
    ASSERT_NE(figure->chat.Get(), nullptr);
    // The author "[unknown]" is named by the localized "someone", capitalized.
    EXPECT_EQ(figure->chat.Get()->TextToDisplay(), "Thanks! I am Skin 100, drawn by Someone.");
    EXPECT_EQ(figure->spriteRenderer.Get()->sprite, fakes->stand) << "it wears the skin's standing sprite";
}

// With subscriptions held back, the cage still opens and its figure waits with a placeholder text.
// The kill comes first and the skin second, so the late result must change neither the state nor
// the sprite. Nothing was installed, so nothing may be uninstalled.
TEST_F(CutCage, KillingTheFigureBeforeItsSkinArrivesIgnoresTheSkin) {
    fakes->holdSubscriptions = true;
    HeroJail& jail = HangAndCut(0);
    FramesUntilOpen(jail, 8);
    RescuedNPC* figure = jail.instantiatedNPC.Get();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->state, RescuedNPC::RescueState::WaitingSubscription);
    EXPECT_EQ(figure->chat.Get()->TextToDisplay(), "I am\n error.");
    // The sprite is kept from before the kill, so the comparison at the end shows that the late
    // skin did not replace it.
    const Engine::SpriteRef before = figure->spriteRenderer.Get()->sprite;
    figure->Owner().SendMessage("OnKill");
    ASSERT_EQ(fakes->subscriptions.size(), 1u);
    fakes->subscriptions[0].Resolve(fakes->Skin(100));
    Step();
    EXPECT_EQ(figure->state, RescuedNPC::RescueState::Killed);
    EXPECT_EQ(figure->spriteRenderer.Get()->sprite, before) << "the late skin is not shown";
    EXPECT_TRUE(fakes->unsubscribed.empty()) << "nothing was installed to take back";
}

// The counterpart of the test above: the subscription has already settled when the figure is
// killed, so skin 100 has to be given back.
TEST_F(CutCage, KillingAnInstalledFigureUninstallsItsSkin) {
    HeroJail& jail = HangAndCut(0);
    FramesUntilOpen(jail, 8);
    RescuedNPC* figure = jail.instantiatedNPC.Get();
    ASSERT_NE(figure, nullptr);
    figure->Owner().SendMessage("OnKill");
    EXPECT_EQ(fakes->unsubscribed, (std::vector<std::uint64_t>{100}));
    EXPECT_EQ(figure->state, RescuedNPC::RescueState::Killed);
}

}  // namespace
