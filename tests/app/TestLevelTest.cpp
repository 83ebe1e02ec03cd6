/*
 * These tests play the test level through simulated keyboard and controller input and check what
 * the hero, the level's pieces and the drawn picture do. The fixture builds the whole game for
 * each test, loads the level and runs one frame, so test bodies begin with a started world. A
 * typical test places the hero, holds keys while stepping frames, and compares positions, the
 * movement in control, the animation state shown or sound counts with the level's own bounds. Keys
 * stay down until released, and counts of sounds, hits and lives carry on through a test, so the
 * order of its steps matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSystems.hpp"
#include "app/ProviderList.hpp"
#include "app/TypeList.hpp"
#include "app/testlevel/ToneSound.hpp"
#include "app/testlevel/TrainingDummy.hpp"
#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "character/core/Platform.hpp"
#include "character/health/CharacterHealth.hpp"
#include "character/health/CharacterHurtBox.hpp"
#include "character/input/RemapInputWrapper.hpp"
#include "character/movements/air/AirMovement_Variable.hpp"
#include "character/movements/ground/GroundMovement_DigitalWithRun.hpp"
#include "character/movements/special/Breath.hpp"
#include "character/movements/special/SpecialMovement_HangFromCeiling.hpp"
#include "character/movements/special/SpecialMovement_Swim.hpp"
#include "character/movements/wallclimb/ClimbMovement_Rope.hpp"
#include "character/movements/wallclimb/LadderMovement_Digital.hpp"
#include "character/movements/wallclimb/WallMovement_WallJump.hpp"
#include "engine/Application.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/JsonSceneSource.hpp"
#include "engine/serialization/Resources.hpp"
#include "kit/enemies/Enemy.hpp"
#include "kit/items/ItemManager.hpp"
#include "kit/level/LevelManager.hpp"
#include "kit/level/TimeManagerWithTimer.hpp"
#include "services/container/Core.hpp"
#include "services/container/GameInitializer.hpp"
#include "support/EngineFixture.hpp"

namespace {

using namespace Engine;
using Stridekit::AnimationState;

// The shipped test level, run as the executable runs it: every type registered, the project's
// physics layers, the game's systems (input through the input map, physics, silent audio), the
// start-up, then the level named in the build list. The hero is driven through the keyboard and
// a controller as a player would.
class TestLevel : public TestSupport::EngineFixture {
protected:
    // The Core state outlives a single fixture, so it is cleared before SetUp fills it and again
    // on destruction; otherwise one test would start with what another had left there.
    TestLevel() { Brem::Core::Reset(); }
    ~TestLevel() override { Brem::Core::Reset(); }
    void SetUp() override {
        // Saves and the log go to the test's own folder, never the player's (tests run side by side).
        Engine::Application::SetPersistentDataPath(TempDir());
        // The types, the layer settings, the systems and the scene source are all in place before
        // the level is loaded, because loading creates objects that depend on them.
        App::RegisterAllTypes();
        App::ApplyPhysicsSettings();
        Resources::ClearCache();
        systems = App::AddGameSystems(*world, nullptr, AudioOutput::Silent);
        world->SetSceneSource(std::make_shared<JsonSceneSource>());
        world->SetBuildList(JsonSceneSource::LoadBuildList());
        // A failed ASSERT here leaves SetUp at once, and googletest then skips the test body but
        // still runs TearDown. Test bodies can therefore use the hero, health and animator
        // pointers without checking them.
        ASSERT_TRUE(Brem::GameInitializer::Load(
            Brem::ProviderList::AddTo, Brem::Services::Bootstrapper::SelectorEnvironment{{}, [] { return false; }}));
        // The load is finished when this call returns, which is why the hero can be looked up on
        // the next line without stepping a frame.
        world->LoadSceneImmediate("Scenes/TestLevel");
        SceneObject* o = world->Find("Hero");
        ASSERT_NE(o, nullptr);
        hero = o->GetComponent<Stridekit::Character>();
        health = o->GetComponent<Stridekit::CharacterHealth>();
        ASSERT_NE(hero, nullptr);
        ASSERT_NE(health, nullptr);
        animator = o->GetComponentInChildren<Animator>();
        ASSERT_NE(animator, nullptr);
        // This frame counts towards the time that has passed in the world: a test that steps 120
        // frames has a level that is 121 frames old.
        Step();  // everything has started
    }
    void TearDown() override {
        // These settings are global to the process, so they are put back for whatever test runs
        // next.
        Engine::Application::SetPersistentDataPath({});
        Resources::ClearCache();
        LayerMask::ResetToDefaults();
    }

    // The script holds state: a pressed key stays down through every following step until it is
    // released, so keys pressed one after another are held together.
    ScriptedInput& Keys() { return systems.input->State().Script(); }
    /// Presses a key for a number of frames, then lets it go.
    void Press(KeyCode key, int frames = 1) {
        // The release is not followed by a step, so the game sees the key go up only in the next
        // frame the caller runs. With the default of 1 the key is down for exactly one frame.
        Keys().PressKey(key);
        Step(frames);
        Keys().ReleaseKey(key);
    }
    Vec2 At() const { return hero->GetTransform().Position2D(); }
    /// Puts the hero somewhere (at rest) and lets it settle.
    void Place(Vec2 where, int settle = 10) {
        // Clearing the velocity keeps a fall or a run from before the move from carrying on at the
        // new place. With `settle` 0 no frame runs, so the caller's own first step is the first to
        // see the hero there.
        hero->GetTransform().SetPosition(Vec3(where));
        hero->SetVelocity({});
        Step(settle);
    }
    // This is the state the animator is really showing on layer 0, as opposed to the state the
    // character asks for through GetAnimationState; several tests compare both.
    std::string Shown() const { return std::string(animator->GetCurrentStateInfo(0).name); }
    App::ToneSound* Sound(const std::string& name) const {
        // The result is null when the hero has no sound object of that name.
        SceneObject* o = world->Find("Hero/Sounds/" + name);
        return o ? o->GetComponent<App::ToneSound>() : nullptr;
    }
    /// The highest the hero gets while the key is held for `heldFrames` frames after a press.
    float JumpPeak(KeyCode key, int heldFrames) {
        // The height is measured from where the hero stands at the call, so the result is a rise
        // and not a level coordinate.
        const float ground = At().y;
        float peak = ground;
        Keys().PressKey(key);
        // All 90 frames are run whatever the hero does, so that the jump can also end inside this
        // call and callers can check the landing straight afterwards.
        for (int i = 0; i < 90; ++i) {
            // The release comes before the step of the same index, so the key is down for exactly
            // `heldFrames` steps: with 1, step 0 sees it down and step 1 sees it up. A value of 90
            // or more would leave the key pressed on return.
            if (i == heldFrames) Keys().ReleaseKey(key);
            Step();
            peak = std::max(peak, At().y);
        }
        return peak - ground;
    }
    bool GroundInControl() const {
        // A dynamic_cast of a null pointer gives null, so having no active movement simply counts
        // as false. InControl below relies on the same rule.
        return dynamic_cast<Stridekit::GroundMovement_DigitalWithRun*>(hero->ActiveMovement()) != nullptr;
    }
    /// Where the hero is and what it does, for failure messages.
    std::string Where() const {
        // The movement may be null, and the message then says "nothing" in place of a type name.
        const Stridekit::Movement* m = hero->ActiveMovement();
        return "at (" + std::to_string(At().x) + ", " + std::to_string(At().y) + ") in " +
               std::string(Stridekit::AsString(hero->GetAnimationState())) + " under " +
               (m ? m->TypeName() : std::string("nothing"));
    }
    template <class T> bool InControl() const { return dynamic_cast<T*>(hero->ActiveMovement()) != nullptr; }
    Vec2 PositionOf(const std::string& path) const { return world->Find(path)->GetTransform().Position2D(); }
    // The path must name an existing object with a collider, since neither lookup is checked here.
    Bounds BoundsOf(const std::string& path) const {
        return world->Find(path)->GetComponent<Collider2D>()->GetBounds();
    }
    /// Steps until `done` holds (at most `frames` frames); whether it did.
    template <class F> bool StepUntil(F&& done, int frames) {
        // The condition is tested before each step and once more after the last, so a condition
        // that already holds costs no frame. With `frames` 75 there are at most 75 steps and 76
        // tests.
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    /// Nothing went wrong: no errors and no warnings (a state shown without frames, a hit box
    /// without its owner, ...).
    void ExpectNoErrors() const {
        // The console keeps entries from the start-up and the level load as well, so a warning
        // from before the test body fails the test too.
        for (const ConsoleEntry& e : console.Entries()) {
            EXPECT_NE(e.level, ConsoleLevel::Error) << e.text;
            EXPECT_NE(e.level, ConsoleLevel::Warning) << e.text;
        }
    }

    App::GameSystems systems;
    // These three point into objects owned by the world and are found again in SetUp for each
    // test.
    Stridekit::Character* hero = nullptr;
    Stridekit::CharacterHealth* health = nullptr;
    Animator* animator = nullptr;
};

TEST_F(TestLevel, LoadsFromTheBuildListWithTheLevelsPiecesOnTheirLayers) {
    EXPECT_GE(world->ActiveScene().buildIndex, 0) << "the level is in the build list";
    ASSERT_NE(Camera::Main(), nullptr);
    // The tag has a default, so a row names one only where it differs; "Level/Wall 3" is the only
    // row that does.
    struct Piece {
        const char* path;
        const char* layer;
        bool trigger;
        const char* tag = "Untagged";
    };
    const Piece pieces[] = {
        {"Level/Ground 1", "Ground", false},
        {"Level/Slope 1", "Ground", false},
        {"Level/Platform 1", "Platforms", false},
        {"Level/Wall 3", "Ground", false, "Wall"},
        {"Level/Ceiling 1", "Ceilings", false},
        {"Level/Ladder 1", "Ladders", true},
        {"Level/Rope 1/Piece 2", "Ladders", true},
        {"Level/Spikes 1", "Hazards", true},
        {"Level/Pool", "Water", true},
        {"Dummy", "Enemies", true},
        {"Respawn 1", "Triggers", true},
        {"Hero/HurtBox", "Player", true},
        {"Hero/Art/Fist", "Player", true},
    };
    for (const Piece& p : pieces) {
        SCOPED_TRACE(p.path);
        SceneObject* o = world->Find(p.path);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->Layer(), LayerMask::NameToLayer(p.layer));
        EXPECT_EQ(o->Tag(), p.tag);
        const Collider2D* c = o->GetComponent<Collider2D>();
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->IsTrigger(), p.trigger);
        // The path is turned into a std::string because comparing two const char pointers would
        // compare addresses and not text. The fist passes whether or not it is in the simulation;
        // every other piece has to be in it.
        EXPECT_TRUE(c->IsInSimulation() || p.path == std::string("Hero/Art/Fist")) << "the fist is on only to hit";
    }
    // The hero's rays stand on the ground and ceilings, pass up through the platforms and see
    // ladders (and ropes), and nothing else; walls are ground with a tag.
    EXPECT_EQ(hero->geometryLayerMask, LayerMask::GetMask("Ground", "Ceilings"));
    EXPECT_EQ(hero->passthroughLayerMask, LayerMask::GetMask("Platforms"));
    // The comparison is exact, so a layer too many fails as well as one too few. This mask is the
    // two masks above joined, with the ladders added.
    EXPECT_EQ(hero->layerMask, LayerMask::GetMask("Ground", "Ceilings", "Platforms", "Ladders"));
    EXPECT_EQ(hero->ladderLayerOrTagName, "Ladders");
    EXPECT_TRUE(hero->detectWallsByTag);
    EXPECT_EQ(hero->wallLayerOrTagName, "Wall");
    EXPECT_NE(dynamic_cast<Stridekit::Wrappers::RemapInputWrapper*>(hero->GetInput()), nullptr)
        << "the hero reads the game's input map";
    Step(3);
    ExpectNoErrors();
}

TEST_F(TestLevel, TheHeroStandsGroundedAtRestAndTheCameraFollowsIt) {
    Step(30);
    EXPECT_NEAR(At().y, 0.0f, 1e-4f);
    EXPECT_TRUE(hero->Grounded());
    EXPECT_TRUE(GroundInControl());
    // Compared exactly: at rest no trace of gravity may be left in the vertical speed.
    EXPECT_EQ(hero->Velocity().y, 0.0f);
    EXPECT_EQ(hero->GetAnimationState(), AnimationState::IDLE);
    EXPECT_EQ(Shown(), "IDLE");

    // Far along the level the view is centred on the hero (on whole pixels).
    Place({70, 0});
    Step(60);
    const Vec2 camera = Camera::Main()->GetTransform().Position2D();
    // Positions on an eighth of a unit are 0.125 apart, so the tolerance of 0.13 allows the view
    // to be one such step away from the hero and no more.
    EXPECT_NEAR(camera.x, At().x, 0.13f);
    EXPECT_GT(camera.y, At().y) << "the view looks over the hero";
    // Multiplying by 8 gives a whole number only on eighths of a unit: 70.125 gives 561 and
    // passes, while 70.1 gives 560.8 and fails.
    EXPECT_EQ(camera.x * 8, std::round(camera.x * 8));
    ExpectNoErrors();
}

TEST_F(TestLevel, ArrowsAndLettersWalkTheHeroAndRunIsFaster) {
    struct Case {
        std::vector<KeyCode> keys;
        float speed;  // signed, units per second
        AnimationState state;
    };
    const Case cases[] = {
        {{KeyCode::RightArrow}, 5, AnimationState::WALK},
        {{KeyCode::D}, 5, AnimationState::WALK},
        {{KeyCode::LeftArrow}, -5, AnimationState::WALK},
        {{KeyCode::A}, -5, AnimationState::WALK},
        {{KeyCode::RightArrow, KeyCode::LeftShift}, 8.5f, AnimationState::RUN},
    };
    // Each key set starts again from the same spot, with the keys of the previous one released, so
    // the distances can be compared.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.keys[0]));
        Place({14, 0});
        for (KeyCode k : c.keys) Keys().PressKey(k);
        Step();  // the press is seen
        // The start is taken after the first frame, so that any delay in noticing the press stays
        // out of the measured distance.
        const float x0 = At().x;
        Step(50);
        // The hero must be at full speed for all 50 frames. At speed 5 the expected distance is
        // 250 times dt and at 8.5 it is 425 times dt, negative when walking left.
        EXPECT_NEAR(At().x - x0, c.speed * dt * 50, 1e-3f);
        EXPECT_NEAR(At().y, 0.0f, 1e-4f);
        EXPECT_EQ(hero->GetAnimationState(), c.state);
        EXPECT_EQ(Shown(), Stridekit::AsString(c.state));
        EXPECT_EQ(hero->LastFacedDirection(), c.speed > 0 ? 1 : -1);
        EXPECT_EQ(world->Find("Hero/Art")->GetTransform().LocalScale().x, c.speed > 0 ? 1 : -1)
            << "the sprite faces the way it walks";
        for (KeyCode k : c.keys) Keys().ReleaseKey(k);
        // Two frames are allowed for the release to be seen and for the state to return to idle.
        Step(2);
        EXPECT_EQ(hero->GetAnimationState(), AnimationState::IDLE);
    }
    ExpectNoErrors();
}

TEST_F(TestLevel, AHeldJumpRisesHigherThanATapAndEachJumpSounds) {
    App::ToneSound* jump = Sound("Jump");
    ASSERT_NE(jump, nullptr);
    Place({6, 0});
    // The two jumps use different keys, so the test also shows that both Z and Space make the hero
    // jump.
    const float tapped = JumpPeak(KeyCode::Z, 1);
    EXPECT_TRUE(hero->Grounded());
    EXPECT_NEAR(At().y, 0.0f, 1e-4f) << "back on the floor";
    EXPECT_EQ(jump->Plays(), 1);
    const float held = JumpPeak(KeyCode::Space, 40);
    EXPECT_EQ(jump->Plays(), 2);
    auto* air = world->Find("Hero")->GetComponent<Stridekit::AirMovement_Variable>();
    // The limits come from the movement's own settings, so tuning the jump does not break the test
    // by itself. If the minimum height were 2, a tap would have to reach at least 1.8 and stay
    // below 3.
    EXPECT_GE(tapped, air->minJumpHeight * 0.9f);
    EXPECT_LT(tapped, air->minJumpHeight * 1.5f);
    EXPECT_GT(held, tapped + 1.5f);
    EXPECT_LE(held, air->maxJumpHeight + 0.25f);
    ExpectNoErrors();
}

TEST_F(TestLevel, AControllerWalksAndJumpsTheHero) {
    Keys().ConnectJoystick(0);
    Place({6, 0});
    Keys().SetJoystickAxis(0, 1, 1.0f);  // the left stick pushed right
    // As with the keyboard, one frame passes before the start is noted. The 25 frames measured at
    // walking speed 5 then give 125 times dt.
    Step();
    const float x0 = At().x;
    Step(25);
    EXPECT_NEAR(At().x - x0, 5 * dt * 25, 1e-3f);
    // The stick is centred before the button goes down, so what follows is a jump without a walk.
    Keys().SetJoystickAxis(0, 1, 0.0f);
    Keys().PressJoystickButton(0, 0);  // the bottom face button
    Step(10);
    EXPECT_GT(At().y, 1.0f);
    EXPECT_FALSE(hero->Grounded());
    Keys().ReleaseJoystickButton(0, 0);
    Step(60);
    EXPECT_TRUE(hero->Grounded());
    ExpectNoErrors();
}

TEST_F(TestLevel, JumpingUpThroughAOneWayPlatformLandsOnIt) {
    SceneObject* platform = world->Find("Level/Platform 1");
    ASSERT_NE(platform, nullptr);
    const Bounds top = platform->GetComponent<Collider2D>()->GetBounds();
    Place({top.center.x, 0});
    // The call steps on long after the key is let go, which gives the hero time to come down onto
    // the platform before the checks.
    JumpPeak(KeyCode::Z, 40);
    EXPECT_NEAR(At().y, top.Max().y, 1e-3f) << "stood on the platform";
    EXPECT_TRUE(hero->Grounded());
    EXPECT_EQ(hero->GroundLayer(), LayerMask::NameToLayer("Platforms"));
    ExpectNoErrors();
}

TEST_F(TestLevel, WalkingUpAndDownTheSlopesFollowsTheGround) {
    Place({30, 0});
    Keys().PressKey(KeyCode::RightArrow);
    float highest = 0;
    // The frame limit only ends the loop if the hero gets stuck; the check on x after the loop
    // tells that case from a finished walk. The ground is asserted in every frame, so even a
    // single hop at a change of slope fails.
    for (int i = 0; i < 300 && At().x < 58.5f; ++i) {
        Step();
        highest = std::max(highest, At().y);
        ASSERT_TRUE(hero->Grounded()) << "frame " << i << " at " << At().x;
    }
    Keys().ReleaseKey(KeyCode::RightArrow);
    EXPECT_NEAR(highest, 4.0f, 1e-3f) << "up on the plateau";
    EXPECT_GT(At().x, 58.0f) << "and down the other side";
    EXPECT_NEAR(At().y, 0.0f, 1e-3f);
    ExpectNoErrors();
}

TEST_F(TestLevel, TouchingTheSpikesHurtsAndThrowsTheHeroBack) {
    SceneObject* spikes = world->Find("Level/Spikes 1");
    ASSERT_NE(spikes, nullptr);
    const Bounds area = spikes->GetComponent<Collider2D>()->GetBounds();
    // Starting 1.5 units short of the spikes makes the hero walk into them, so the direction it is
    // thrown in can be checked.
    Place({area.Min().x - 1.5f, 0});
    ASSERT_EQ(health->CurrentHealth(), 3);
    Keys().PressKey(KeyCode::RightArrow);
    int frames = 0;
    // The loop stops in the first frame that takes health, before the throw can carry the hero
    // far. The limit of 100 frames keeps a missed hit from looping forever.
    while (health->CurrentHealth() == 3 && frames < 100) {
        Step();
        ++frames;
    }
    Keys().ReleaseKey(KeyCode::RightArrow);
    EXPECT_EQ(health->CurrentHealth(), 2);
    EXPECT_TRUE(health->IsInvulnerable());
    Step(2);
    EXPECT_EQ(hero->GetAnimationState(), AnimationState::HURT_NORMAL);
    EXPECT_EQ(Shown(), "HURT_NORMAL");
    EXPECT_LT(hero->Velocity().x, 0.0f) << "thrown back, away from the spikes";
    EXPECT_EQ(Sound("Hurt")->Plays(), 1);
    Step(80);
    EXPECT_TRUE(hero->Grounded());
    EXPECT_TRUE(GroundInControl());
    // Health is still 2 after the throw and the landing, so one touch costs one point only.
    EXPECT_EQ(health->CurrentHealth(), 2);
    ExpectNoErrors();
}

TEST_F(TestLevel, AfterADeathTheHeroComesBackAtTheLastRespawnPointReached) {
    struct Case {
        const char* reached;  // the point touched before dying, none for the level's default
        const char* expected;
    };
    // The order matters: the default point can only be tested while no other respawn point has
    // been touched, so the case without one comes first.
    const Case cases[] = {{nullptr, "Respawn 1"}, {"Respawn 2", "Respawn 2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        if (c.reached) Place(world->Find(c.reached)->GetTransform().Position2D());
        // The last point of health is lost on the spikes.
        health->SetCurrentHealth(1);
        const int lives = health->CurrentLives();
        // No settling frames here: the hit has to happen inside the loop below, which watches for
        // the start of dying.
        Place(world->Find("Level/Spikes 1")->GetTransform().Position2D() + Vec2{0, 0.5f}, 0);
        for (int i = 0; i < 30 && !health->IsDying(); ++i) Step();
        Step();
        EXPECT_EQ(hero->GetAnimationState(), AnimationState::DEATH);
        EXPECT_EQ(health->CurrentLives(), lives - 1);
        // The sound's count runs on over both cases, so the second death brings it to 2.
        EXPECT_EQ(Sound("Death")->Plays(), c.reached ? 2 : 1);
        Step(90);  // the death plays out, then the respawn action
        const Vec2 point = world->Find(c.expected)->GetTransform().Position2D();
        Step(5);
        EXPECT_NEAR(At().x, point.x, 1e-4f);
        EXPECT_NEAR(At().y, point.y, 1e-3f);
        EXPECT_EQ(health->CurrentHealth(), health->startingHealth);
        EXPECT_FALSE(health->IsDying());
        EXPECT_TRUE(GroundInControl());
        EXPECT_EQ(hero->GetAnimationState(), AnimationState::IDLE);
        // If the hurt box stayed off after the respawn, the hero could no longer be harmed, and
        // nothing else checked here would show it.
        EXPECT_TRUE(world->Find("Hero/HurtBox")->GetComponent<Collider2D>()->Enabled()) << "it can be hurt again";
    }
    ExpectNoErrors();
}

TEST_F(TestLevel, TheCountdownKillsTheRespawnStartsItAgainAndTheNextExpiryKillsAgain) {
    auto* timer = world->FindObjectOfType<Stridekit::TimeManagerWithTimer>();
    ASSERT_NE(timer, nullptr);
    // The two are compared as pointers, so it must be this very object that is registered and not
    // just one of the same kind.
    EXPECT_EQ(Stridekit::ILevelManager::Instance(), world->FindObjectOfType<Stridekit::LevelManager>())
        << "the level's own manager respawns the hero";
    const Vec2 start = PositionOf("Respawn 1");
    EXPECT_GT(timer->CurrentTime(), 299.0f) << "a full countdown";
    // The second round shows that the respawn really arms the timer again; a timer that fired only
    // once would pass the first round.
    for (int expiry = 1; expiry <= 2; ++expiry) {
        SCOPED_TRACE(expiry);
        const int lives = health->CurrentLives();
        // Straight to the countdown's last second.
        timer->AddTime(1.0f - timer->CurrentTime());
        // The amount added above is negative: with 299.4 seconds left, 1 - 299.4 = -298.4 leaves
        // exactly one second. The limit of 75 frames has to cover that second.
        ASSERT_TRUE(StepUntil([&] { return health->IsDying(); }, 75)) << "the time runs out and kills";
        // The countdown stops at exactly zero and does not run on below it.
        EXPECT_EQ(timer->CurrentTime(), 0.0f);
        EXPECT_EQ(health->CurrentLives(), lives - 1);
        ASSERT_TRUE(StepUntil([&] { return !health->IsDying(); }, 300)) << "the hero comes back";
        Step(5);
        EXPECT_NEAR(At().x, start.x, 1e-4f) << "at the level's default point";
        EXPECT_GT(timer->CurrentTime(), 299.0f) << "the respawn starts the countdown again";
        Step(60);
        EXPECT_LT(timer->CurrentTime(), 299.5f) << "and it runs";
    }
    ExpectNoErrors();
}

// The yard's stairs walked as a player walks them, at 60 frames a second: up onto the landing
// and back down, the feet on the stairs in every frame between their ends.
TEST_F(TestLevel, StairsWalkedUpAndDownKeepTheirGroundEveryFrame) {
    const Bounds stairs = BoundsOf("Yard/Stairs");
    Place({stairs.Min().x - 1.5f, 0});
    struct Walk {
        KeyCode key;
        const char* way;
    };
    // The second walk starts where the first one ended, on the landing, so the order of the two
    // cannot be swapped.
    for (const Walk& w : {Walk{KeyCode::RightArrow, "up"}, Walk{KeyCode::LeftArrow, "down"}}) {
        SCOPED_TRACE(w.way);
        Keys().PressKey(w.key);
        int onStairs = 0, inTheAir = 0;
        std::string firstLapse;
        for (int frame = 0; frame < 5 * 60; ++frame) {
            Step();
            const float x = At().x;
            // The outer 0.3 units at each end are left out, so only frames well inside the stairs
            // are judged.
            if (x > stairs.Min().x + 0.3f && x < stairs.Max().x - 0.3f) {
                ++onStairs;
                // All three must hold, as a hero may count as grounded for a frame while the
                // falling animation is already showing, which a player would see as a flicker.
                const bool held = hero->Grounded() && GroundInControl() &&
                                  hero->GetAnimationState() != AnimationState::FALL;
                if (!held) {
                    ++inTheAir;
                    // Only the first lapse is kept, because it shows where the trouble begins.
                    if (firstLapse.empty()) firstLapse = Where();
                }
            }
            if (w.key == KeyCode::RightArrow ? x > stairs.Max().x + 1.5f : x < stairs.Min().x - 1) break;
        }
        Keys().ReleaseKey(w.key);
        // Without this check a hero that never reached the stairs would pass, since it would have
        // no frames in the air there either.
        EXPECT_GT(onStairs, 20) << "walked the whole flight";
        EXPECT_EQ(inTheAir, 0) << "first lost its ground " << firstLapse;
        Step(10);
        EXPECT_TRUE(hero->Grounded());
    }
    EXPECT_LT(At().x, stairs.Min().x) << "back at the foot of the stairs";
    ExpectNoErrors();
}

TEST_F(TestLevel, TheLadderIsClimbedUpToTheLandingAndDownAgain) {
    const Bounds ladder = BoundsOf("Level/Ladder 1");
    // The hero starts 0.3 units beside the ladder's middle so that the pull onto its centre line
    // can be seen.
    Place({ladder.center.x - 0.3f, 0});
    Keys().PressKey(KeyCode::UpArrow);
    Step(3);
    EXPECT_TRUE(InControl<Stridekit::LadderMovement_Digital>()) << Where();
    EXPECT_EQ(Shown(), "CLIMB_UP");
    const float y0 = At().y;
    Step(10);
    EXPECT_NEAR(At().x, ladder.center.x, 1e-4f) << "drawn onto the ladder";
    EXPECT_GT(At().y, y0 + 0.5f);
    ASSERT_TRUE(StepUntil([&] { return hero->Grounded() && GroundInControl(); }, 300)) << Where();
    Keys().ReleaseKey(KeyCode::UpArrow);
    Step(20);  // a ladder just left is not taken again at once
    EXPECT_NEAR(At().y, ladder.Max().y, 1e-3f) << "stands on the landing at the ladder's top";
    EXPECT_EQ(hero->GroundLayer(), LayerMask::NameToLayer("Platforms"));

    Keys().PressKey(KeyCode::DownArrow);
    Step(5);
    EXPECT_TRUE(InControl<Stridekit::LadderMovement_Digital>()) << "down from the landing takes the ladder";
    // The down key stays pressed until the walking movement takes over, which happens at the
    // floor; the height check below confirms it was not the landing.
    ASSERT_TRUE(StepUntil([&] { return GroundInControl(); }, 300)) << Where();
    Keys().ReleaseKey(KeyCode::DownArrow);
    EXPECT_NEAR(At().y, 0.0f, 1e-3f);
    ExpectNoErrors();
}

TEST_F(TestLevel, TheRopeSwingsAndIsCaughtInAJumpClimbedAndLetGo) {
    // The rope swings on its own: its lowest piece goes to and fro under the anchor.
    const float anchorX = BoundsOf("Level/Rope 1/Piece 1").center.x;
    // Both extremes start at the anchor and can only move outwards, so each is the farthest the
    // lowest piece got on its side.
    float left = anchorX, right = anchorX;
    for (int i = 0; i < 300; ++i) {
        Step();
        const float x = BoundsOf("Level/Rope 1/Piece 8").center.x;
        left = std::min(left, x);
        right = std::max(right, x);
    }
    EXPECT_LT(left, anchorX - 0.25f);
    EXPECT_GT(right, anchorX + 0.25f);
    // This asks for more than the two checks above together: 0.25 to each side would give only
    // 0.5, so at least one side has to swing farther.
    EXPECT_GT(right - left, 0.8f) << "to and fro";
    EXPECT_NEAR(BoundsOf("Level/Rope 1/Piece 1").center.x, anchorX, 1e-4f) << "the anchor holds still";

    // Jumps straight up under the anchor until the swinging rope comes into the hands.
    Place({anchorX, 0});
    bool caught = false;
    // Whether a jump meets the rope depends on where it is in its swing, so there are several
    // tries. After a miss the hero must be back on the ground before the next press, or that press
    // would not start a jump.
    for (int attempt = 0; attempt < 20 && !caught; ++attempt) {
        Keys().PressKey(KeyCode::Z);
        caught = StepUntil([&] { return InControl<Stridekit::ClimbMovement_Rope>(); }, 50);
        Keys().ReleaseKey(KeyCode::Z);
        if (!caught) {
            ASSERT_TRUE(StepUntil([&] { return GroundInControl(); }, 120)) << Where();
        }
    }
    ASSERT_TRUE(caught) << Where();
    // Held on the rope, the hero swings with it.
    float heroLeft = At().x, heroRight = At().x;
    // No key is held during these frames, so any sideways movement comes from the rope.
    for (int i = 0; i < 240; ++i) {
        Step();
        ASSERT_TRUE(InControl<Stridekit::ClimbMovement_Rope>()) << "holds on while it swings, " << Where();
        heroLeft = std::min(heroLeft, At().x);
        heroRight = std::max(heroRight, At().x);
    }
    EXPECT_GT(heroRight - heroLeft, 0.5f) << "carried to and fro";
    EXPECT_GT(At().y, 1.0f) << "the rope holds the hero up";
    EXPECT_EQ(Shown(), "ROPE_CLIMB_HOLD");
    const float held = At().y;
    Keys().PressKey(KeyCode::UpArrow);
    Step(20);
    EXPECT_GT(At().y, held + 0.5f) << Where();
    EXPECT_EQ(Shown(), "ROPE_CLIMB_UP");
    // This is far longer than the climb needs, so the hero is pressed against the upper limit when
    // its height is checked.
    Step(200);
    Keys().ReleaseKey(KeyCode::UpArrow);
    EXPECT_LE(At().y, BoundsOf("Level/Rope 1/Piece 1").Min().y + 0.05f) << "the anchor at the top is not climbed";
    // A jump to the side lets go; the rope is not caught again on the way down.
    Keys().PressKey(KeyCode::RightArrow);
    Press(KeyCode::Z);
    // The right key stays down after the jump, to carry the hero clear of the rope before it
    // falls.
    Step(20);
    Keys().ReleaseKey(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return GroundInControl(); }, 200)) << Where();
    EXPECT_NEAR(At().y, 0.0f, 1e-3f) << "let go and fell to the floor";
    ExpectNoErrors();
}

// Past the cave the yard holds one of each of the world kit's platforms, doors and pushables.
TEST_F(TestLevel, TheYardsPiecesStartAndMoveWithoutComplaint) {
    // The starting positions are read after SetUp's frame, so the distances below cover exactly
    // the 120 frames run here.
    auto at = [&](const char* path) { return world->Find(path)->GetTransform().Position2D(); };
    const Vec2 lift = at("Yard/Lift"), slider = at("Yard/Slider"), mover = at("Yard/Path Mover");
    const Vec2 cart = at("Yard/Rail Cart"), crate = at("Yard/Crate");
    Step(120);
    EXPECT_GT(at("Yard/Lift").y, lift.y + 3) << "the lift runs by itself";
    EXPECT_GT(at("Yard/Slider").x, slider.x + 3);
    EXPECT_NE(at("Yard/Path Mover"), mover);
    EXPECT_GT(at("Yard/Rail Cart").x, cart.x + 3) << "the cart runs along its rail";
    // The angle has been growing since the level started, so SetUp's frame is counted with the 120
    // here: 121 frames at 25 degrees a second.
    EXPECT_NEAR(world->Find("Yard/Spinner")->GetTransform().Rotation(), 25 * 121 * dt, 1.0f) << "25 degrees a second";
    EXPECT_NEAR(at("Yard/Crate").y, crate.y, 0.05f) << "the crate rests on the floor";
    EXPECT_EQ(at("Yard/Return Lift"), Vec2(169, 0.25f)) << "the return lift waits to be stood on";
    ExpectNoErrors();
}

// A small walker paces to and fro on the yard's lift, which carries it up as it runs.
TEST_F(TestLevel, TheLiftRiderPacesOnTheLiftAndRidesItUp) {
    SceneObject* o = world->Find("Lift Rider");
    ASSERT_NE(o, nullptr);
    auto* rider = o->GetComponent<Stridekit::Enemy>();
    ASSERT_NE(rider, nullptr);
    SceneObject* lift = world->Find("Yard/Lift");
    ASSERT_NE(lift, nullptr);
    const float start = rider->GetTransform().Position().y;
    // The starting values lie far outside the level, so the first frame replaces both of them.
    float left = 1e9f, right = -1e9f;
    for (int i = 0; i < 120; ++i) {
        Step();
        const Vec2 at = rider->GetTransform().Position2D();
        const Vec2 deck = lift->GetTransform().Position2D();
        // The rider has to stay attached to the lift in every frame; being put down and picked up
        // again would show here even if its position looked right.
        ASSERT_EQ(rider->ParentPlatform(), lift->GetComponent<Stridekit::Platform>()) << "frame " << i;
        ASSERT_NEAR(at.y, deck.y + 0.25f, 0.02f) << "stands on the lift's top, frame " << i;
        // The rider's middle may be at most 0.7 units from the lift's middle, which is how it is
        // known to turn round before the edge.
        ASSERT_LT(std::fabs(at.x - deck.x), 1.0f - 0.3f) << "both feet on the lift, frame " << i;
        left = std::min(left, at.x);
        right = std::max(right, at.x);
    }
    EXPECT_GT(rider->GetTransform().Position().y, start + 3) << "rode the lift up";
    EXPECT_GT(right - left, 0.6f) << "paced to and fro on it";
    ExpectNoErrors();
}

// The yard's switch pad lights while the hero stands on it and goes dark once it steps off.
TEST_F(TestLevel, TheSwitchPadLightsWhileTheHeroStandsOnIt) {
    SceneObject* pad = world->Find("Yard/Switch Pad");
    ASSERT_NE(pad, nullptr);
    auto* looks = pad->GetComponent<SpriteRenderer>();
    // The unlit sprite is taken from the pad itself before the hero comes near, so the test does
    // not depend on which picture the level uses.
    const SpriteRef dark = looks->sprite;
    const Bounds top = BoundsOf("Yard/Switch Pad");
    Place({top.center.x, top.Max().y + 0.5f}, 30);
    ASSERT_NEAR(At().y, top.Max().y, 0.05f) << "stands on the pad, " << Where();
    EXPECT_NE(looks->sprite, dark) << "lit while stood on";
    const SpriteRef lit = looks->sprite;
    // Checked again later because a pad that toggled on repeated contact would be lit at first and
    // then go dark under a hero that stands still.
    Step(30);
    EXPECT_EQ(looks->sprite, lit) << "standing still keeps it lit";
    Keys().PressKey(KeyCode::LeftArrow);
    ASSERT_TRUE(StepUntil([&] { return At().x < top.Min().x - 1.0f; }, 120)) << Where();
    Keys().ReleaseKey(KeyCode::LeftArrow);
    Step(5);
    EXPECT_EQ(looks->sprite, dark) << "dark again once nobody stands on it";
    ExpectNoErrors();
}

TEST_F(TestLevel, TheHeroSlidesDownAWallAndJumpsOffIt) {
    const Bounds wall = BoundsOf("Level/Wall 4");  // the right side of the shaft
    Place({wall.Min().x - 1.0f, 0});
    // Right and jump are held together so that the hero is pushing against the wall while in the
    // air, until the wall movement takes over.
    Keys().PressKey(KeyCode::RightArrow);
    Keys().PressKey(KeyCode::Space);
    ASSERT_TRUE(StepUntil([&] { return InControl<Stridekit::WallMovement_WallJump>(); }, 60)) << Where();
    Keys().ReleaseKey(KeyCode::Space);
    Keys().ReleaseKey(KeyCode::RightArrow);
    Step(20);
    EXPECT_EQ(Shown(), "WALL_SLIDE") << Where();
    EXPECT_LT(hero->Velocity().y, 0.0f);
    // The slide is downward but never faster than 2 units a second, with a small allowance for
    // rounding.
    EXPECT_GE(hero->Velocity().y, -2.0f - 1e-3f) << "slides slowly";
    const float before = At().y;
    Press(KeyCode::Space);
    Step(7);
    EXPECT_GT(At().y, before + 0.5f) << Where();
    EXPECT_LT(hero->Velocity().x, 0.0f) << "away from the wall";
    ExpectNoErrors();
}

TEST_F(TestLevel, TheHeroHangsFromTheCeilingClimbsAlongItAndDrops) {
    const Bounds ceiling = BoundsOf("Level/Ceiling 1");
    Place({ceiling.center.x - 2, 0});
    Keys().PressKey(KeyCode::Z);
    ASSERT_TRUE(StepUntil([&] { return InControl<Stridekit::SpecialMovement_HangFromCeiling>(); }, 60)) << Where();
    Keys().ReleaseKey(KeyCode::Z);
    Step(20);
    const float hanging = At().y;
    // The hero's position is at its feet, so 1.9 units are added to reach the head. Under a
    // ceiling at height 5 the feet may be anywhere from 2.8 to 3.4.
    EXPECT_NEAR(hanging + 1.9f, ceiling.Min().y, 0.3f) << "the head at the ceiling";
    EXPECT_EQ(Shown(), "CEILING_HANG");
    Step(20);
    // Compared exactly: a hanging hero must not sink at all, not even slowly.
    EXPECT_EQ(At().y, hanging) << "it holds on";
    const float x0 = At().x;
    Keys().PressKey(KeyCode::RightArrow);
    Step(20);
    EXPECT_GT(At().x, x0 + 0.5f) << Where();
    EXPECT_NEAR(At().y, hanging, 1e-4f);
    Keys().ReleaseKey(KeyCode::RightArrow);
    Keys().PressKey(KeyCode::DownArrow);
    ASSERT_TRUE(StepUntil([&] { return GroundInControl(); }, 100)) << Where();
    Keys().ReleaseKey(KeyCode::DownArrow);
    EXPECT_NEAR(At().y, 0.0f, 1e-3f);
    ExpectNoErrors();
}

TEST_F(TestLevel, TheHeroSwimsInThePoolAndClimbsOutOfIt) {
    const Bounds pool = BoundsOf("Level/Pool");
    auto* swim = world->Find("Hero")->GetComponent<Stridekit::SpecialMovement_Swim>();
    ASSERT_NE(swim, nullptr);
    Place({pool.Min().x - 1, 0});
    Keys().PressKey(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return InControl<Stridekit::SpecialMovement_Swim>(); }, 200)) << Where();
    EXPECT_LT(BoundsOf("Hero/HurtBox").center.y, pool.Max().y) << "swims once under water";
    Step(20);
    // Searching backwards from position 0 can only match at the start, so this asks whether the
    // name begins with SWIM and accepts any of the swimming states.
    EXPECT_EQ(Shown().rfind("SWIM", 0), 0u) << Where();
    // Up and right to the surface at the far side, where the head comes out of the water.
    Keys().PressKey(KeyCode::UpArrow);
    // The right key has been down since before the water, so the hero moves along while it rises.
    // Both conditions are needed: it may surface too far from the step to jump onto it.
    ASSERT_TRUE(StepUntil([&] { return swim->OnSurface() && At().x > pool.Max().x - 4; }, 400)) << Where();
    Keys().ReleaseKey(KeyCode::UpArrow);
    EXPECT_GT(BoundsOf("Hero/HurtBox").Max().y, pool.Max().y);
    EXPECT_EQ(Shown().rfind("SWIM_SURFACE", 0), 0u) << Where();
    // A jump on the surface leaves the water onto the step, and another onto the floor beyond.
    Press(KeyCode::Space);
    EXPECT_FALSE(swim->SwimStarted());
    ASSERT_TRUE(StepUntil([&] { return hero->Grounded() && GroundInControl(); }, 100)) << Where();
    Keys().PressKey(KeyCode::Space);
    // Reaching the far side and being grounded must hold in the same frame, because the hero also
    // passes that x in the air.
    ASSERT_TRUE(StepUntil([&] { return At().x > pool.Max().x + 1 && hero->Grounded(); }, 200)) << Where();
    Keys().ReleaseKey(KeyCode::Space);
    Keys().ReleaseKey(KeyCode::RightArrow);
    EXPECT_NEAR(At().y, 0.0f, 1e-3f) << "out on the floor";
    EXPECT_FALSE(swim->SwimStarted());
    ExpectNoErrors();
}

TEST_F(TestLevel, StayingUnderWaterTooLongHurts) {
    auto* breath = world->Find("Hero")->GetComponent<Stridekit::Breath>();
    ASSERT_NE(breath, nullptr);
    const Bounds pool = BoundsOf("Level/Pool");
    // Only two settling frames are run, because each frame under water already uses up breath that
    // the timing below counts.
    Place({pool.Max().x - 4, pool.Min().y + 0.5f}, 2);
    ASSERT_TRUE(InControl<Stridekit::SpecialMovement_Swim>()) << Where();
    // The time is worked out from the settings. With a maximum of 10 and a loss of 2 a second it
    // would be 5 seconds: the first check then comes after about 4.5 and the second after about
    // 5.5, half a second on either side.
    const float seconds = breath->maxBreath / breath->loseRate;
    Step(static_cast<int>((seconds - 0.5f) / dt));
    EXPECT_EQ(health->CurrentHealth(), 3) << "still holding its breath";
    EXPECT_GT(breath->CurrentBreath(), 0.0f);
    Step(static_cast<int>(1.0f / dt));
    EXPECT_EQ(health->CurrentHealth(), 2) << "out of breath";
    // Back up at the surface the breath comes back.
    Keys().PressKey(KeyCode::UpArrow);
    auto* swim = world->Find("Hero")->GetComponent<Stridekit::SpecialMovement_Swim>();
    ASSERT_TRUE(StepUntil([&] { return swim->OnSurface(); }, 300)) << Where();
    Keys().ReleaseKey(KeyCode::UpArrow);
    Step(10);
    EXPECT_GT(breath->CurrentBreath(), 0.0f);
}

TEST_F(TestLevel, ThePunchHitsTheDummyFromEitherSide) {
    auto* dummy = world->Find("Dummy")->GetComponent<App::TrainingDummy>();
    ASSERT_NE(dummy, nullptr);
    struct Case {
        float side;  // where the hero stands from the dummy
        KeyCode face;
        int hitFrom;
    };
    // The hero stands 1.2 units away on each side and first turns towards the dummy. The hit is
    // reported on the side the hero stands on: -1 from the left, 1 from the right.
    const Case cases[] = {{-1.2f, KeyCode::RightArrow, -1}, {1.2f, KeyCode::LeftArrow, 1}};
    int hits = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        Place(PositionOf("Dummy") + Vec2{c.side, 0});
        Press(c.face);
        Step(2);
        // The count is noted before each punch, since the sound keeps counting over both cases.
        const int swings = Sound("Punch")->Plays();
        Press(KeyCode::X);
        Step(1);
        EXPECT_EQ(Shown(), "ATTACK_PUNCH") << Where();
        EXPECT_EQ(Sound("Punch")->Plays(), swings + 1) << "the punch sounds once, as it starts";
        // The punch has started and sounded, but the hit count must still be the old one; a hit
        // here would mean the fist struck as soon as the key was pressed.
        EXPECT_EQ(dummy->Hits(), hits) << "the fist is live only in the middle of the punch";
        Step(20);
        // The expected count goes up inside the check, which evaluates its arguments once. The
        // fist overlaps the dummy for several frames, and they must still add up to one hit.
        EXPECT_EQ(dummy->Hits(), ++hits) << "one punch, one hit";
        EXPECT_EQ(Sound("Punch")->Plays(), swings + 1) << "and one sound";
        EXPECT_EQ(dummy->LastHitSide(), c.hitFrom);
        EXPECT_TRUE(dummy->Reacting());
        Step(30);
        EXPECT_FALSE(dummy->Reacting());
    }
    // Out of reach, a punch hits nothing.
    Place(PositionOf("Dummy") + Vec2{-3, 0});
    // The hero faces the dummy here too, so only the distance can make the punch miss.
    Press(KeyCode::RightArrow);
    Step(2);
    Press(KeyCode::X);
    Step(20);
    EXPECT_EQ(dummy->Hits(), hits);
    ExpectNoErrors();
}

TEST_F(TestLevel, EveryPartOfTheLevelLooksTheSameDrawnEitherWay) {
    // Sprites and tiles landing one pixel on one pixel are copied row by row; the general
    // per-pixel transform is the reference. Each picture is drawn from a frame full of a colour
    // that nothing draws, so that a view wrongly left uncleared shows too.
    RenderSystem& render = *systems.render;
    // No frame is stepped between two calls, so both pictures show the same moment. The image is
    // returned by value, as the next call paints over the same framebuffer.
    auto draw = [&](bool alwaysTransform) {
        render.GetFramebuffer().GetImage().Fill(Color32(255, 0, 255, 255));
        render.alwaysTransform = alwaysTransform;
        render.Render(*world);
        return render.GetFramebuffer().GetImage();
    };
    // The places are spread along the level so that its different parts come into view, and the 40
    // settling frames let the camera arrive before anything is drawn.
    for (float x : {8.0f, 30.0f, 63.0f, 72.0f, 89.0f, 102.5f, 107.5f, 121.0f, 138.0f}) {
        Place({x, 2}, 40);
        const Image quick = draw(false);
        const Image reference = draw(true);
        int differing = 0;
        for (int y = 0; y < quick.Height(); ++y)
            for (int px = 0; px < quick.Width(); ++px)
                differing += !(quick.GetPixel(px, y) == reference.GetPixel(px, y));
        EXPECT_EQ(differing, 0) << "with the hero near x " << x;
        // Two pictures that both kept the fill colour would count as equal, so one corner is
        // checked to have really been painted.
        EXPECT_NE(quick.GetPixel(0, 0), Color32(255, 0, 255, 255));
    }
}

TEST_F(TestLevel, TheCoinOverThePlankGoesIntoTheHerosInventory) {
    auto* inventory = hero->Owner().GetComponent<Stridekit::ItemManager>();
    ASSERT_NE(inventory, nullptr);
    SceneObject* coin = world->Find("Collectibles/Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(inventory->ItemCount("Coin"), 0);
    Place({22.5f, 7.5f});
    // Walking and jumping together carry the hero through the coin's place above the plank.
    Keys().PressKey(KeyCode::RightArrow);
    Press(KeyCode::Z, 10);
    EXPECT_TRUE(StepUntil([&] { return inventory->ItemCount("Coin") == 1; }, 120)) << Where();
    Keys().ReleaseKey(KeyCode::RightArrow);
    EXPECT_FALSE(coin->ActiveSelf()) << "a taken coin leaves the level";
    // Walking back over its place takes nothing more.
    Keys().PressKey(KeyCode::LeftArrow);
    // The same jump is made back to the left, so the hero passes through the height where the coin
    // was and does not merely walk beneath it.
    Press(KeyCode::Z, 10);
    Step(60);
    Keys().ReleaseKey(KeyCode::LeftArrow);
    EXPECT_EQ(inventory->ItemCount("Coin"), 1);
    ExpectNoErrors();
}

}  // namespace
