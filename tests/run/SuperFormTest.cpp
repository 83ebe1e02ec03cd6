/*
 * Runs the hero in a small scene at 60 frames a second and checks his super form: the one-time
 * change of body, speed, health and looks, the dark form on top of it, the sword swing, heavy
 * landings, paralysis and the choice of gore particles. SetUp hangs the blade, headbutt trigger,
 * portraits and jump sound on the hero, and two small components count the calls they receive.
 * Timed checks turn seconds into frames and step to just before or after a moment.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "ItemTestSupport.hpp"
#include "engine/audio/AudioSource.hpp"
#include "run/items/CharacterItem_SuperSword.hpp"
#include "services/contracts/WorldServices.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;
using Stridekit::AnimationState;

// Counts permanent disabling and ignores SetCovers. Awake registers it as the scene's covers
// manager, so it has to be in the scene before the hero transforms.
class Covers : public Engine::Component, public ITilemapCoversManager {
public:
    int disabled = 0;
    void SetCovers(bool, bool) override {}
    void DisablePermanently() override { ++disabled; }

protected:
    void Awake() override { SceneSingleton<ITilemapCoversManager>::Register(*this); }
};

class Headbutts : public Engine::Component, public ISuperViriHeadbutts {
public:
    int enabled = 0;
    void EnableHeadbutts() override { ++enabled; }
};

/// The hero with its blade, portraits and headbutt trigger; the level's covers.
class SuperFormTest : public RunTests::GameplayFixture {
protected:
    void SetUp() override {
        dt = 1.0f / 60;  // the game's own frame step
        // Stored before BuildScene runs, since it is a hook for that build and needs the art that
        // the build creates.
        addToHero = [this](Engine::SceneObject& o) {
            Engine::SceneObject* blade = world->CreateObject("SuperSword", &art->GetTransform());
            blade->AddComponent<Engine::BoxCollider2D>()->SetSize({2, 3});
            blade->GetComponent<Engine::BoxCollider2D>()->SetIsTrigger(true);
            blade->AddComponent<CharacterItem_SuperSword>();
            headbutts = world->CreateObject("Headbutts", &o.GetTransform())->AddComponent<Headbutts>();
        };
        // The art must exist before the blade goes under it.
        BuildScene([this] {
            superPortrait = world->CreateObject("Super Portrait");
            superPortrait->SetActive(false);
            darkPortrait = world->CreateObject("Dark Portrait");
            darkPortrait->SetActive(false);
            hero->superViriPortrait = superPortrait;
            hero->darkLordPortrait = darkPortrait;
            jump = world->CreateObject("Jump")->AddComponent<Engine::AudioSource>();
            hero->jumpAudioSource = jump;
        });
        covers = world->CreateObject("Covers")->AddComponent<Covers>();
        Step(5);
    }

    Covers* covers = nullptr;
    Headbutts* headbutts = nullptr;
    Engine::SceneObject* superPortrait = nullptr;
    Engine::SceneObject* darkPortrait = nullptr;
    Engine::AudioSource* jump = nullptr;
};

TEST_F(SuperFormTest, TransformingTwiceHealsOnceAndGrowsTheBodyOnce) {
    ASSERT_NE(hero->SuperSword(), nullptr);
    health->SetCurrentHealth(1);
    const float speed = hero->startHorizontalSpeed;
    // Copied before the change, because the growth is measured against the normal form's sizes.
    const Engine::Vec2 side = character->leftColliders[0]->Extent();
    const Engine::Vec2 head = character->headColliders[0]->Extent();
    const Engine::Vec2 foot = character->feetColliders[0]->Extent();
    hero->TransformIntoSuperViri();
    // The repeat must change nothing. Applied twice, the side's width would be 9 times the old one
    // and the speed 0.75 * 0.75 = 0.5625 of it.
    hero->TransformIntoSuperViri();
    EXPECT_TRUE(hero->isSuperViri);
    EXPECT_EQ(skins->set, std::vector<HeroSkinTypes>{HeroSkinTypes::Super});
    EXPECT_EQ(health->CurrentHealth(), 3);
    EXPECT_EQ(covers->disabled, 1);
    EXPECT_EQ(headbutts->enabled, 1);
    EXPECT_TRUE(superPortrait->ActiveSelf());
    EXPECT_EQ(jump->pitch, 0.5f);
    EXPECT_FLOAT_EQ(walk->speed, speed * 0.75f);
    EXPECT_FLOAT_EQ(air->airSpeed, speed * 0.75f);
    EXPECT_FLOAT_EQ(air->maxJumpHeight, 2.1333334f);
    EXPECT_FLOAT_EQ(air->minJumpHeight, 2.1333334f * 0.5f);
    EXPECT_FLOAT_EQ(character->leftColliders[0]->Extent().x, side.x * 3);
    EXPECT_FLOAT_EQ(character->leftColliders[0]->Extent().y, side.y + 0.5f);
    EXPECT_FLOAT_EQ(character->headColliders[0]->Extent().y, head.y + 0.75f);
    EXPECT_FLOAT_EQ(character->feetColliders[0]->Extent().x, foot.x * 3);
    EXPECT_FLOAT_EQ(character->feetColliders[0]->Extent().y, foot.y);
    health->Damage(1);
    EXPECT_EQ(health->CurrentHealth(), 3) << "invulnerable for good";
    hero->AddWeight(*Give(ItemTypes::Gem));
    EXPECT_EQ(jump->pitch, 0.5f) << "the weight no longer moves the jump's pitch";
}

TEST_F(SuperFormTest, TheDarkLordOnANormalHeroFirstAppliesTheWholeSuperForm) {
    hero->TransformIntoDarkLord();
    EXPECT_TRUE(hero->isSuperViri);
    // The order of the skins shows that the super form is applied first and the dark one after it,
    // which also swaps the portraits.
    EXPECT_EQ(skins->set, (std::vector<HeroSkinTypes>{HeroSkinTypes::Super, HeroSkinTypes::SuperDark}));
    EXPECT_FALSE(superPortrait->ActiveSelf());
    EXPECT_TRUE(darkPortrait->ActiveSelf());
    EXPECT_EQ(covers->disabled, 1);
}

TEST_F(SuperFormTest, TheActionButtonSwingsTheSwordOnTheGroundAndGivesControlBack) {
    hero->TransformIntoSuperViri();
    RunTests::HitRecorder* pot =
        RunTests::MakeTarget(*world, "Pot", hero->GetTransform().Position2D() + Engine::Vec2{0.8f, 1});
    Step();
    int shakes = 0;
    Events::Subscribe<E_CameraShake>(heroObject, std::function<void()>([&shakes] { ++shakes; }));
    Tap(&RunTests::ScriptInput::action);
    EXPECT_TRUE(hero->Swinging());
    EXPECT_EQ(hero->InputState(), HeroInputState::Disabled);
    EXPECT_TRUE(director->PauseDisabled());
    // 30 frames are 0.5 seconds, past the blow at 0.45 (27 frames) but short of the end at 1.15
    // (69 frames).
    Step(30);
    EXPECT_EQ(shakes, 1) << "the blow lands after 0.45 seconds";
    EXPECT_EQ(pot->hits.size(), 1u);
    // Together with the 30 above these are 70 frames, about 1.17 seconds.
    Step(40);
    EXPECT_FALSE(hero->Swinging()) << "1.15 seconds in all";
    EXPECT_EQ(hero->InputState(), HeroInputState::Enabled);
    EXPECT_FALSE(director->PauseDisabled());
}

TEST_F(SuperFormTest, AHurtBeforeTheBlowCutsTheSwingAndGivesControlBack) {
    hero->TransformIntoSuperViri();
    int shakes = 0;
    Events::Subscribe<E_CameraShake>(heroObject, std::function<void()>([&shakes] { ++shakes; }));
    hero->MainAction();
    // 10 frames are about 0.17 seconds, so the hurt comes before the blow.
    Step(10);
    hero->damaged = true;
    // 40 frames in total, about 0.67 seconds: late enough for the blow to have landed, too early
    // for a full swing to end, so control can only be back because the swing was cut.
    Step(30);
    EXPECT_EQ(shakes, 0) << "no blow";
    EXPECT_FALSE(hero->Swinging());
    EXPECT_EQ(hero->InputState(), HeroInputState::Enabled);
}

TEST_F(SuperFormTest, AHeavyLandingShakesTheCameraOnlyInTheSuperForm) {
    int shakes = 0;
    Events::Subscribe<E_CameraShake>(heroObject, std::function<void()>([&shakes] { ++shakes; }));
    // The normal form goes first, as nothing here turns a super hero back. One counter spans both
    // falls from three units up.
    for (bool super : {false, true}) {
        if (super) hero->TransformIntoSuperViri();
        hero->GetTransform().SetPosition({0, 3, 0});
        Step(90);
        EXPECT_TRUE(character->Grounded());
    }
    EXPECT_EQ(shakes, 1);
}

TEST_F(SuperFormTest, ParalysisHoldsOnlyAGroundedSuperHero) {
    hero->Paralize(1);
    EXPECT_EQ(hero->InputState(), HeroInputState::Enabled) << "the normal form is not paralysed";
    hero->TransformIntoSuperViri();
    hero->GetTransform().SetPosition({0, 3, 0});
    Step(LeewayFrames());
    // Guards the next check, which would prove nothing on a hero who still counts as grounded.
    ASSERT_FALSE(character->Grounded());
    hero->Paralize(1);
    EXPECT_EQ(hero->InputState(), HeroInputState::Enabled) << "nor an airborne one";
    Step(90);
    hero->Paralize(1);
    EXPECT_EQ(hero->InputState(), HeroInputState::Disabled);
    // Paralize(1) lasts a second: after 55 frames (0.92 seconds) it still holds, after 65 (1.08)
    // it has ended.
    Step(55);
    EXPECT_EQ(hero->InputState(), HeroInputState::Disabled);
    Step(10);
    EXPECT_EQ(hero->InputState(), HeroInputState::Enabled);
}

TEST_F(SuperFormTest, GoreParticlesByKind) {
    Engine::SceneObject* human = world->CreateObject("Human Gore");
    Engine::SceneObject* minion = world->CreateObject("Minion Gore");
    hero->humanSuperGoreParticles = human;
    hero->minionSuperGoreParticles = minion;
    EXPECT_EQ(hero->GetGoreParticles(Hero::GoreParticles::human), human);
    EXPECT_EQ(hero->GetGoreParticles(Hero::GoreParticles::minion), minion);
    try {
        // An unknown kind has to throw; if the call returns, FAIL ends the test. An exception of
        // another type is not caught here and fails the test as well.
        hero->GetGoreParticles(static_cast<Hero::GoreParticles>(7));
        FAIL() << "an unknown kind is refused";
    } catch (const std::logic_error& e) { EXPECT_STREQ(e.what(), "Gore particles type not recognized: 7"); }
}

}  // namespace
