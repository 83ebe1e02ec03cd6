/*
 * Checks the kit's scores, audio volumes and playback, and level timer by driving live components
 * and reading back their state, events, console messages and stored preferences. Objects are
 * mostly built through two fixture helpers that set fields inside one world batch; the tests then
 * advance whole frames with Step. Scores and volumes are reached through shared instances that
 * keep values in Engine::Preferences, so a test that needs a stored value writes the key before
 * the call that should read it. The timer doubles as the kit's frame clock, and its tests compare
 * elapsed seconds with limits, kills and respawns.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "KitFixture.hpp"
#include "character/common/TimeManager.hpp"
#include "character/persistence/XmlSerializer.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "kit/audio/AudioManager.hpp"
#include "kit/audio/MusicPlayer.hpp"
#include "kit/audio/SoundEffect.hpp"
#include "kit/level/LevelManager.hpp"
#include "kit/level/RespawnPoint.hpp"
#include "kit/level/TimeManagerWithTimer.hpp"
#include "kit/scores/ScoreManager.hpp"

using namespace Stridekit;
using KitTests::Hero;

namespace {

class ScoresAudioTimerTest : public KitTests::KitFixture {
protected:
    static Engine::AudioClipRef Clip(const std::string& name, float seconds) {
        return Engine::AudioClip::Tone(name, 440, seconds);
    }
    static std::string StoredAudio() { return Engine::Preferences::GetString(AudioManager::PLAYER_PREF_NAME); }
    // The by-value std::any_cast throws std::bad_any_cast if the result is empty or of another
    // type, so a test that reads a damaged store fails here and does not go on to compare default
    // volumes.
    static AudioManagerData StoredAudioData() {
        return std::any_cast<AudioManagerData>(XmlSerializer::Deserialize(typeid(AudioManagerData), StoredAudio()));
    }

    /// An object with an audio source (volume `volume`) and the component T on it.
    template <class T> T* WithSource(const std::string& name, float volume = 1, std::function<void(T&)> setUp = {}) {
        Engine::SceneObject* o = Object(name);
        // The source is added before T, and setUp runs before the batch ends, so T is fully
        // configured by the time EndBatch returns.
        world->BeginBatch();
        auto* source = o->AddComponent<Engine::AudioSource>();
        source->volume = volume;
        // With this off, a source found playing was started by the component under test and not by
        // itself.
        source->playOnAwake = false;
        T* t = o->AddComponent<T>();
        // An empty std::function converts to false; calling it unguarded would throw
        // std::bad_function_call.
        if (setUp) setUp(*t);
        world->EndBatch();
        return t;
    }

    // Limit and maximum are written as given, without correction, so a test can hand over values
    // out of range. The default maximum of 0 lies below the limit in the tests that omit it.
    TimeManagerWithTimer* Timer(float limit, float max = 0) {
        world->BeginBatch();
        auto* t = Object("Clock")->AddComponent<TimeManagerWithTimer>();
        t->timeLimit = limit;
        t->maxTime = max;
        world->EndBatch();
        return t;
    }
};

TEST_F(ScoresAudioTimerTest, ScoreChangesAreAnnouncedWithTheirChangeAndTotal) {
    ScoreManager* coins = ScoreManager::GetInstanceForType("coins");
    EXPECT_EQ(ScoreManager::GetInstanceForType("coins"), coins);
    EXPECT_NE(ScoreManager::GetInstanceForType("gems"), coins);
    // Each pair holds the change first and the resulting total second.
    std::vector<std::pair<int, int>> events;
    coins->ScoreChanged.Add([&](ScoreManager& sender, const ScoreEventArgs& e) {
        EXPECT_EQ(&sender, coins);
        EXPECT_EQ(e.ScoreType, "coins");
        events.emplace_back(e.Change, e.Current);
    });
    coins->AddScore(5);
    coins->ResetScore();
    // From 0, adding 5 reports {5, 5}. The reset is announced as a change too: minus the whole
    // total, giving {-5, 0}.
    EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{5, 5}, {-5, 0}}));
    EXPECT_FALSE(Engine::Preferences::HasKey("SK_SCOREMANAGERcoins")) << "not kept unless asked";
}

TEST_F(ScoresAudioTimerTest, AKeptScoreIsStoredAndPicksUpWhereItWas) {
    // Written before the manager is first asked for, so the score of 0 below shows that the stored
    // 40 is ignored, not that it is absent.
    Engine::Preferences::SetInt("SK_SCOREMANAGERstars", 40);
    ScoreManager* stars = ScoreManager::GetInstanceForType("stars");
    EXPECT_EQ(stars->Score(), 0) << "made without persistence, it reads nothing";
    ScoreManager::PersistScores("stars", true);
    EXPECT_EQ(stars->Score(), 40) << "turning persistence on reads the stored score";
    stars->AddScore(2);
    // 40 + 2 gives 42. Had turning persistence on not loaded the old score, 2 would be stored
    // here.
    EXPECT_EQ(Engine::Preferences::GetInt("SK_SCOREMANAGERstars"), 42) << "added to, not overwritten";
    stars->ResetScore();
    // The fallback of -1 tells a stored 0 from a missing key: a reset writes 0 and leaves the key
    // in place.
    EXPECT_EQ(Engine::Preferences::GetInt("SK_SCOREMANAGERstars", -1), 0);
    ScoreManager::PersistScores("stars", false);
    stars->AddScore(7);
    // The 7 points reach the score but not the store, which still holds the 0 from the reset.
    EXPECT_EQ(Engine::Preferences::GetInt("SK_SCOREMANAGERstars", -1), 0);
}

TEST_F(ScoresAudioTimerTest, WithNothingStoredTheVolumesAreTheDefaults) {
    AudioManager* audio = AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->Owner().Name(), "AudioManager");
    EXPECT_EQ(audio->MusicVolume(), 0.33f);
    EXPECT_EQ(audio->SfxVolume(), 1.0f);
    EXPECT_FALSE(audio->Data().muted);
    EXPECT_EQ(audio->Owner().SceneHandle(), -1) << "kept across scene loads";
}

TEST_F(ScoresAudioTimerTest, StoredVolumesAreClampedAndReachEverySource) {
    MusicPlayer* music1 = WithSource<MusicPlayer>("Music 1");
    MusicPlayer* music2 = WithSource<MusicPlayer>("Music 2");
    // Both effects start from a source volume of 0.5 and differ only in multiplyVolume, so the
    // later results show what that flag does.
    SoundEffect* scaled = WithSource<SoundEffect>("Scaled", 0.5f);
    SoundEffect* plain = WithSource<SoundEffect>("Plain", 0.5f, [](SoundEffect& s) { s.multiplyVolume = false; });
    Step();
    // One frame is enough for a player to replace its source's 1.0 with the music volume, while
    // the scaled effect keeps 0.5 × 1.0 = 0.5.
    EXPECT_EQ(music1->Source()->volume, 0.33f);
    EXPECT_EQ(scaled->Source()->volume, 0.5f);

    AudioManager* audio = AudioManager::Instance();
    audio->SetMusicVolume(1.5f);
    EXPECT_EQ(audio->MusicVolume(), 1.0f);
    EXPECT_EQ(StoredAudioData().musicVolume, 1.0f) << "stored clamped";
    // No Step comes between the setter and these checks: the new volume must reach the existing
    // players during the call itself.
    EXPECT_EQ(music1->Source()->volume, 1.0f);
    EXPECT_EQ(music2->Source()->volume, 1.0f);

    audio->SetSfxVolume(0.6f);
    EXPECT_EQ(StoredAudioData().sfxVolume, 0.6f);
    // 0.5 × 0.6 is a product and may be off by a rounding step, hence the tolerant comparison. The
    // plain effect takes 0.6 over unchanged and can be compared exactly.
    EXPECT_FLOAT_EQ(scaled->Source()->volume, 0.3f) << "times the source's own volume";
    EXPECT_EQ(plain->Source()->volume, 0.6f);
    audio->SetSfxVolume(-2);
    EXPECT_EQ(plain->Source()->volume, 0.0f);
}

TEST_F(ScoresAudioTimerTest, VolumesOutOfRangeOrUnreadableInTheStoreAreNotTaken) {
    struct Case {
        std::string text;
        float music, sfx;
        bool warns;
    };
    // The braces fill sound effects first and music second: {0.6, 0.5} is expected back as music
    // 0.5 and effects 0.6. In the second row -1 becomes 0 and 7 becomes 1 without a warning. Text
    // that cannot be read gives the defaults, 0.33 and 1.0, together with a warning.
    const Case cases[] = {
        {XmlSerializer::Serialize(AudioManagerData{0.6f, 0.5f, true}), 0.5f, 0.6f, false},
        {XmlSerializer::Serialize(AudioManagerData{-1.0f, 7.0f, false}), 1.0f, 0.0f, false},
        {"<AudioManagerData><musicVolume>half</musicVolume></AudioManagerData>", 0.33f, 1.0f, true},
        {"not xml at all", 0.33f, 1.0f, true},
    };
    for (const Case& c : cases) {
        Engine::Preferences::SetString(AudioManager::PLAYER_PREF_NAME, c.text);
        console.Clear();
        AudioManager* audio = AudioManager::Instance();
        // Load is called explicitly so that a manager already made for an earlier row reads the
        // text just stored.
        audio->Load();
        EXPECT_EQ(audio->MusicVolume(), c.music) << c.text;
        EXPECT_EQ(audio->SfxVolume(), c.sfx) << c.text;
        EXPECT_EQ(console.Contains(Engine::ConsoleLevel::Warning, "AudioManager could not read"), c.warns) << c.text;
    }
}

TEST_F(ScoresAudioTimerTest, TheMusicPlayerPlaysItsPlaylistAndGoesOnByItself) {
    MusicPlayer* player = WithSource<MusicPlayer>("Music", 1, [&](MusicPlayer& p) {
        p.playlist = {{"intro", Clip("intro", 0.5f)}, {"loop", Clip("loop", 2)}};
        p.playOnStart = true;
        p.autoPlayNextSong = true;
    });
    Step();
    Engine::AudioSource* source = player->Source();
    EXPECT_EQ(source->Clip()->Name(), "intro");
    EXPECT_TRUE(source->IsPlaying());
    // The intro lasts 0.5 s and counts as finished at 0.4 s. Looking at 0.45 s falls between the
    // two, so the change cannot have come from the clip running out.
    Step(Frames(0.45f));
    EXPECT_EQ(source->Clip()->Name(), "loop") << "0.1 s before its end a song counts as finished";
    EXPECT_EQ(player->currentSong, 1);

    player->Play("intro");
    EXPECT_EQ(source->Clip()->Name(), "intro");
    EXPECT_EQ(player->currentSong, 1) << "playing by name leaves the playlist position";
    console.Clear();
    player->Play("finale");
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, "Song 'finale' not found"));
    EXPECT_EQ(source->Clip()->Name(), "intro");
    EXPECT_TRUE(source->IsPlaying()) << "what played goes on";

    // The step is taken from currentSong, not from the song being heard: 1 + 1 is past the end of
    // two songs and becomes 0. Counting from the playing intro would have given 1.
    player->PlayNext();
    EXPECT_EQ(player->currentSong, 0) << "wraps after the last";
}

TEST_F(ScoresAudioTimerTest, FadesRunOnScaledTimeAndKeepPlaying) {
    MusicPlayer* player = WithSource<MusicPlayer>("Music", 1, [&](MusicPlayer& p) {
        p.playlist = {{"song", Clip("song", 30)}};
        p.playOnStart = true;
    });
    Step();
    Engine::AudioSource* source = player->Source();
    player->FadeOut(1);
    Step(Frames(0.5f));
    // Halfway through a one-second fade from 0.33 the volume is 0.165. The tolerance allows for a
    // frame of difference.
    EXPECT_NEAR(source->volume, 0.165f, 0.01f);
    Step(Frames(0.6f));
    // 1.1 s have now passed, so the fade has ended at exactly 0 and has not run below it. A silent
    // song keeps playing, which lets FadeIn bring it back without a restart.
    EXPECT_EQ(source->volume, 0.0f);
    EXPECT_TRUE(source->IsPlaying());
    player->FadeIn(2);
    Step(Frames(2.1f));
    EXPECT_EQ(source->volume, 0.33f) << "up to the music volume, not beyond";
}

TEST_F(ScoresAudioTimerTest, MissingAudioSourcesAreReported) {
    Object("Mute music")->AddComponent<MusicPlayer>();
    // Play is called with no source on the object, so the effect has to cope with finding none as
    // well as warn about it.
    Object("Mute sound")->AddComponent<SoundEffect>()->Play();
    Step();
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, "No audio source found on the music player."));
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, "No audio source found on the sound effect."));
}

TEST_F(ScoresAudioTimerTest, ASoundEffectGivesItsClipToTheSourceAndPlaysItOnce) {
    Engine::AudioClipRef jump = Clip("jump", 0.2f);
    SoundEffect* sound = WithSource<SoundEffect>("Jump", 1, [&](SoundEffect& s) { s.clip = jump; });
    sound->Play();  // before its first frame: the source is found then
    Engine::AudioSource* source = sound->GetComponent<Engine::AudioSource>();
    EXPECT_EQ(source->Clip(), jump);
    EXPECT_TRUE(source->IsPlaying());
    // 0.3 s is past the end of the 0.2 s clip; a looping source would still be playing.
    Step(Frames(0.3f));
    EXPECT_FALSE(source->IsPlaying()) << "a one-shot, not a loop";
}

TEST_F(ScoresAudioTimerTest, ATimeLimitBelowOneSecondBecomesOne) {
    TimeManagerWithTimer* timer = Timer(0);
    EXPECT_EQ(timer->timeLimit, 1.0f);
    EXPECT_EQ(timer->CurrentTime(), 1.0f);
    // The maximum was passed as 0 and also comes out as 1, so it does not stay below the corrected
    // limit. No frame is run, so all this is in place once the batch ends.
    EXPECT_EQ(timer->maxTime, 1.0f);
    EXPECT_EQ(TimeManager::Instance(), timer) << "it is the kit's frame clock";
}

TEST_F(ScoresAudioTimerTest, AddedTimeIsCappedAtTheMaximumAndNotBelowZero) {
    TimeManagerWithTimer* timer = Timer(100, 100);
    Step(Frames(5));
    EXPECT_NEAR(timer->CurrentTime(), 95, 0.05f);
    // AddTime returns the time after clamping: 95 + 10 would be 105 and is cut to 100, then 100 -
    // 500 stops at 0.
    EXPECT_EQ(timer->AddTime(10), 100.0f);
    EXPECT_EQ(timer->AddTime(-500), 0.0f);
}

TEST_F(ScoresAudioTimerTest, ExpiryKillsEveryCharacterOnceAndARespawnStartsItAgain) {
    world->BeginBatch();
    auto* point = Object("Start")->AddComponent<RespawnPoint>();
    point->isDefaultStartingPoint = true;
    world->EndBatch();
    // Each comes back through the level manager half a second after it dies.
    Hero a = MakeHero({0, 0}, 3, /*respawn*/ true, "A");
    Hero b = MakeHero({2, 0}, 3, /*respawn*/ true, "B");
    // Indexing entry 0 relies on MakeHero having added a death action, which it is asked for
    // through the respawn argument.
    a.health->deathActions[0].delay = 0.5f;
    b.health->deathActions[0].delay = 0.5f;
    TimeManagerWithTimer* timer = Timer(2);
    std::vector<std::string> deaths;
    for (Hero* h : {&a, &b}) {
        // h is captured by value because the loop variable changes on each pass; the heroes it
        // points to live until the test ends.
        h->health->Died.Add([&deaths, h](Engine::Component&, const DamageInfoEventArgs& e) {
            EXPECT_EQ(e.GetDamageInfo()->GetDamageType(), DamageType::TIME_EXPIRED);
            deaths.push_back(h->object->Name());
        });
    }
    Step(Frames(1.9f));
    EXPECT_TRUE(deaths.empty());
    Step(Frames(0.2f));
    EXPECT_EQ(deaths, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(timer->KillSent());
    // This reaches 2.4 s, before the respawns due at about 2.5 s. The time is used up and both
    // heroes are still dead, so a repeated kill would show here.
    Step(Frames(0.3f));
    EXPECT_EQ(deaths.size(), 2u) << "once until the next reset";

    Step(Frames(0.3f));  // the respawns start it again
    EXPECT_FALSE(timer->KillSent());
    // The respawns at about 2.5 s set the timer back to 2, and by 2.7 s some 0.2 s have run off
    // again, hence the wide tolerance.
    EXPECT_NEAR(timer->CurrentTime(), 2.0f, 0.25f);
    Step(Frames(2.1f));
    EXPECT_EQ(deaths, (std::vector<std::string>{"A", "B", "A", "B"})) << "and the next expiry kills again";
}

TEST_F(ScoresAudioTimerTest, ADeathThatRespawnsAtOnceKeepsTheTimerRunning) {
    world->BeginBatch();
    auto* point = Object("Start")->AddComponent<RespawnPoint>();
    point->isDefaultStartingPoint = true;
    world->EndBatch();
    Hero hero = MakeHero({0, 0}, 3, /*respawn*/ true);
    TimeManagerWithTimer* timer = Timer(1);
    int deaths = 0;
    hero.health->Died.Add([&](Engine::Component&, const DamageInfoEventArgs&) { ++deaths; });
    // With no delay set on the death action the respawn happens inside the kill. If the timer
    // marked the kill as sent after that reset, the flag would stay set and the second death would
    // never come.
    Step(Frames(1.1f));
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(timer->KillSent()) << "the respawn inside the kill reset the timer";
    Step(Frames(1.1f));
    EXPECT_EQ(deaths, 2);
}

TEST_F(ScoresAudioTimerTest, ThePausedKitHoldsTheTimer) {
    TimeManagerWithTimer* timer = Timer(10);
    Step(Frames(1));
    timer->Pause(false);
    Step(Frames(3));
    // Only the first of the four seconds counts: 10 - 1 = 9. After the pause one more second gives
    // 8.
    EXPECT_NEAR(timer->CurrentTime(), 9, 0.05f);
    timer->UnPause(false);
    Step(Frames(1));
    EXPECT_NEAR(timer->CurrentTime(), 8, 0.05f);
}

TEST_F(ScoresAudioTimerTest, ASecondTimeManagerIsReportedAndTakesOver) {
    // Fetched before Timer adds its own, so a manager is already known when the second one
    // appears. Afterwards the pointer is only compared, not followed.
    TimeManager* plain = TimeManager::Instance();
    TimeManagerWithTimer* timer = Timer(5);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "More than one TimeManager found in the scene."));
    EXPECT_EQ(TimeManager::Instance(), timer);
    EXPECT_NE(plain, timer);
}

}  // namespace
