#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CinematicFixture.hpp"
#include "engine/Messages.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/tween/TweenPath.hpp"
#include "engine/tween/Tweens.hpp"
#include "presentation/balloons/ChatData.hpp"
#include "presentation/balloons/ChatManager.hpp"
#include "presentation/cinematics/SetPieceHooks.hpp"
#include "presentation/cinematics/StoryCinematicSteps.hpp"
#include "presentation/narration/NarrationTypes.hpp"
#include "services/contracts/WorldServices.hpp"

namespace CinematicTests {
namespace {

using namespace Brem;
using namespace Brem::Services;

/// A gem dummy that only keeps its pull.
class FakeGem : public Engine::Component, public ITetraGemAnimation {
public:
    float pull = 10;
    int collected = 0;
    float PullToCenter() const override { return pull; }
    void SetPullToCenter(float value) override { pull = value; }
    void MoveToCollectPosition() override { ++collected; }
};

/// The dark background and the banner, counting what they were asked.
class FakeDarkWorld : public Engine::Component, public IDarkBgController, public ITreasureTextManager {
public:
    int darkened = 0;
    std::vector<std::pair<std::string, float>> banners;
    void SetDarkBg() override { ++darkened; }
    void SetLightBg() override {}
    void DisplayMessage(ItemTypes) override {}
    // Records the key and the time and drops the callback, so nothing that waits for the banner's
    // end would ever be told.
    void DisplayMessageByLocalizationKey(const std::string& key, float overrideTime, std::function<void()>,
                                         const std::vector<std::string>&) override {
        banners.emplace_back(key, overrideTime);
    }

protected:
    // Registers under both interfaces, so one object answers for the background and for the
    // banner.
    void Awake() override {
        SceneSingleton<IDarkBgController>::Register(*this);
        SceneSingleton<ITreasureTextManager>::Register(*this);
    }
};

/// Something in the level that breaks.
class Breakable : public Engine::Component {
public:
    int breaks = 0;
    // Called by name through the engine's messages, which works only because StorySteps registers
    // it under "Break".
    void Break() { ++breaks; }
};

/// A treasure whose pick-up is a short sequence.
class FakeTreasure : public Engine::Component, public ITreasureItem {
public:
    int picks = 0;
    // Takes one second and changes nothing else, so the step's length is the sequence's length.
    Engine::Sequence PickTreasure(Hero&) override {
        ++picks;
        Engine::Sequence s = Engine::Tweens::NewSequence();
        s.AppendInterval(1);
        return s;
    }
};

/// The boss: its birth resolves when the test says so.
class FakeBoss : public Engine::Component, public IDarkestMinion {
public:
    // InitialBossAnimation returns a copy of this promise, and the test resolves the member later,
    // so the copies have to share their state.
    Engine::Promise<void> birth;
    int attacks = 0;
    Engine::Promise<void> InitialBossAnimation() override { return birth; }
    void SetToAttackMode() override { ++attacks; }

protected:
    void Awake() override { SceneSingleton<IDarkestMinion>::Register(*this); }
};

/// The boss's death: a three-part sequence of known length, and its sprite.
class FakeBossAnimations : public Engine::Component, public IDarkestMinionAnimations {
public:
    Engine::Handle<Engine::SpriteRenderer> sprite;
    float shakenFor = 0;
    int stoneShown = 0;
    float stoneMoveTime = 0;
    // The tween really scales the object to 2, which leaves something for the step to put right
    // once the corpse is gone.
    Engine::Tween ShakeCorpseAndExplode(float duration) override {
        shakenFor = duration;
        return Engine::Tweens::Scale(GetTransform(), 2, duration);
    }
    // Appends a fixed second to the step's own sequence instead of starting one, so it adds to the
    // step's total time.
    void ShowDarkstone(Engine::Sequence& sequence, bool show) override {
        if (show) ++stoneShown;
        sequence.AppendInterval(1);
    }
    void PlaceDarkStoneOnMiddlePoint(Engine::Sequence& sequence, float timeToMove) override {
        stoneMoveTime = timeToMove;
        sequence.AppendInterval(timeToMove);
    }
    Engine::SpriteRenderer* BossSprite() override { return sprite.Get(); }
};

/// The developers' stage, animating until the test says it is done.
class FakeStage : public Engine::Component, public IShotgunDevsCinematicStageController {
public:
    int shows = 0, hides = 0;
    // Show and Hide set this and nothing here clears it; the test does so to say that the
    // animation is over.
    bool animating = false;
    void Show() override {
        ++shows;
        animating = true;
    }
    void Hide() override {
        ++hides;
        animating = true;
    }
    bool Animating() const override { return animating; }
};

class StorySteps : public CinematicFixture {
protected:
    StorySteps() {
        // The balloon the princess speaks in.
        RegisterNarrationTypes();
        // Lets the bomb's blast reach Breakable by message name, without the step knowing the
        // type.
        Engine::Messages::Register<Breakable>("Break", &Breakable::Break);
    }

    Engine::SpriteRenderer* Sprite(const std::string& name, int order, Engine::Color color = Engine::Color::White()) {
        auto* s = world->CreateObject(name)->AddComponent<Engine::SpriteRenderer>();
        s->sortingOrder = order;
        s->color = color;
        return s;
    }
    // The collider is a box of 0.2 by 0.2, so it reaches 0.1 closer to a blast than the given
    // position.
    Breakable* BreakableAt(Engine::Vec2 at) {
        Engine::SceneObject* o = world->CreateObject("Wall piece");
        o->GetTransform().SetPosition({at.x, at.y, 0});
        o->AddComponent<Engine::BoxCollider2D>()->SetSize({0.2f, 0.2f});
        return o->AddComponent<Breakable>();
    }
    /// Plays until the cinematic ends (at most `limit` frames); the frames it took.
    int PlayThrough(CinematicManager* m, int limit = 3600) {
        // The limit keeps a cinematic that never ends from hanging the test; 3600 frames are 60 s.
        // Reaching it looks like a normal return, so callers check the step's done flag or the
        // frame count afterwards.
        int frames = 0;
        while (m->Playing() && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(StorySteps, TheFusionFadesTheBlackSpritesAndTransformsTheHeroAtTheirTimes) {
    auto* darkWorld = world->CreateObject("Dark World")->AddComponent<FakeDarkWorld>();
    Engine::SceneObject* holder = world->CreateObject("Stone Holder");
    Engine::SceneObject* stone = world->CreateObject("Darkstone", &holder->GetTransform());
    // The holder stands at the origin, so the stone's world x is 2, and that is where the holder
    // has to go.
    stone->GetTransform().SetLocalPosition({2, 3, 0});
    Engine::SceneObject* pivot = world->CreateObject("Gem Pivot");
    pivot->GetTransform().SetPosition({0, 8, 0});
    auto* gemA = world->CreateObject("Gem A", &pivot->GetTransform())->AddComponent<FakeGem>();
    auto* gemB = world->CreateObject("Gem B", &pivot->GetTransform())->AddComponent<FakeGem>();
    // Different from the first gem's 10, so equal values later prove that this gem was set from
    // the first one and not moved on its own.
    gemB->pull = 99;
    Engine::SpriteRenderer* flash = Sprite("Flash", 100, Engine::Color{1, 1, 1, 0});
    // The two walls differ in order and the first has a colour with three distinct channels, so a
    // wrong or shared restore at the end would be noticed. During the fusion both go to 110, above
    // the flash's 100.
    Engine::SpriteRenderer* wallA = Sprite("Wall A", 3, Engine::Color{0.5f, 0.6f, 0.7f, 1});
    Engine::SpriteRenderer* wallB = Sprite("Wall B", -4);

    auto fusion = Make<MixDarkstoneWithTetragemCinematicStep>();
    fusion->darkstone = stone;
    fusion->tetragemDummyPivot = pivot;
    fusion->tetraGemDumies = {Engine::Handle<Engine::Component>(gemA), Engine::Handle<Engine::Component>(gemB)};
    fusion->flash = flash;
    fusion->turnToBlackSprites = {wallA, wallB};
    // The seconds noted beside the checks below count on these two durations being 1.
    fusion->InFlashDuration = 1;
    fusion->flashInterval = 1;
    CinematicManager* m = Cinematic({fusion});
    // Read before playing, as the height to which the gems must return.
    const float heroY = hero->GetTransform().Position().y;
    m->Play();
    EXPECT_NEAR(holder->GetTransform().Position().x, 2, 1e-4f) << "the holder comes to the stone";
    EXPECT_EQ(wallA->sortingOrder, 110);
    EXPECT_EQ(wallB->sortingOrder, 110);

    // Each wait lands slightly beside a due moment, never on it, so the rounding of frames cannot
    // decide a check.
    StepSeconds(6.05);
    EXPECT_NEAR(gemA->pull, 500, 1e-3f);
    EXPECT_NEAR(gemB->pull, 500, 1e-3f) << "every gem follows the first one's pull";
    StepSeconds(1);  // 7.05: the flash is full and the sprites are black
    EXPECT_NEAR(flash->color.a, 1, 1e-4f);
    EXPECT_NEAR(wallA->color.r, 0, 1e-4f);
    EXPECT_EQ(stone->GetTransform().Parent(), &holder->GetTransform()) << "still held until the hold ends";
    StepSeconds(1);  // 8.05
    EXPECT_EQ(stone->GetTransform().Parent(), &pivot->GetTransform()) << "the gems carry the stone";
    StepSeconds(2.85);  // 10.9
    EXPECT_NEAR(wallA->color.a, 1, 1e-4f) << "the black sprites start fading at 11 s";
    StepSeconds(0.2);  // 11.1
    EXPECT_LT(wallA->color.a, 1);
    EXPECT_LT(wallB->color.a, 1);
    StepSeconds(2.8);  // 13.9
    EXPECT_FALSE(hero->isSuperViri) << "the hero transforms at 14 s";
    EXPECT_NEAR(pivot->GetTransform().Position().y, heroY, 1e-3f) << "the gems are back at the hero's height";
    // Crosses the 14 s mark. The hero's flag, his skin and the hidden gems must all have changed
    // together by now.
    StepSeconds(0.2);  // 14.1
    EXPECT_TRUE(hero->isSuperViri);
    EXPECT_EQ(skins->current, HeroSkinTypes::SuperDark);
    EXPECT_FALSE(pivot->ActiveSelf());
    EXPECT_EQ(darkWorld->darkened, 0) << "the dark world comes once the flash is gone";

    PlayThrough(m);
    EXPECT_TRUE(fusion->done);
    EXPECT_NEAR(flash->color.a, 0, 1e-4f);
    EXPECT_EQ(darkWorld->darkened, 1);
    ASSERT_EQ(darkWorld->banners.size(), 1u);
    EXPECT_EQ(darkWorld->banners[0], std::make_pair(std::string("narrations/darklord"), 5.0f));
    EXPECT_EQ(wallA->sortingOrder, 3);
    EXPECT_EQ(wallB->sortingOrder, -4);
    EXPECT_NEAR(wallA->color.b, 0.7f, 1e-4f) << "the sprites get their colours back";
    EXPECT_NEAR(wallA->color.a, 1, 1e-4f);
}

TEST_F(StorySteps, TheTornadoBringsTheHeroBackWhenItReachesHimNotWhenItLeaves) {
    // Keeps copies of the events with their callbacks, so the test can later play the tornado's
    // part.
    std::vector<E_ActivateTornado> tornadoes;
    int pedestalsOut = 0;
    Listen<E_ActivateTornado>([&tornadoes](const E_ActivateTornado& e) { tornadoes.push_back(e); });
    Listen<E_DeactivateCurrentPedestal>([&pedestalsOut](const E_DeactivateCurrentPedestal&) { ++pedestalsOut; });
    Engine::SpriteRenderer* heroSprite = hero->Sprite();
    ASSERT_NE(heroSprite, nullptr);

    CinematicManager* m = Cinematic({Make<TornadoOfTimeCinematicStep>()});
    m->Play();
    ASSERT_EQ(tornadoes.size(), 1u);
    EXPECT_FALSE(heroSprite->Enabled()) << "the hero is hidden in the tornado";
    const Engine::Vec3 at = hero->GetTransform().Position();
    EXPECT_NEAR(tornadoes[0].point.x, at.x, 1e-4f);
    EXPECT_NEAR(tornadoes[0].point.y, at.y, 1e-4f);
    EXPECT_FALSE(tornadoes[0].tornadoEndedAction) << "its leaving the screen is not waited for";
    // Half a second without an answer: the step has no time limit of its own and goes on waiting.
    Step(30);
    EXPECT_TRUE(m->Playing());
    EXPECT_EQ(pedestalsOut, 0);

    // The tornado reports that it has reached the hero. He must reappear and the pedestal be
    // released inside this call, while the cinematic itself ends on the next frame.
    tornadoes[0].tornadoOnPointAction();
    EXPECT_TRUE(heroSprite->Enabled());
    EXPECT_EQ(pedestalsOut, 1);
    Step();
    EXPECT_FALSE(m->Playing());
}

TEST_F(StorySteps, TheHomingBombBreaksEveryColliderWithinItsRadiusAtTheEndOfItsCourse) {
    // The blast happens at this point, so every object below is placed relative to it and the test
    // holds wherever the course ends.
    const Engine::Vec3 end = HommingBombCinematicStep::Course().back();
    Engine::SceneObject* bomb = world->CreateObject("Bomb");
    bomb->GetTransform().SetPosition({end.x + 10, end.y - 4, 0});
    auto* bombSprite = bomb->AddComponent<Engine::SpriteRenderer>();
    // Starts flipped so that the turn at the beginning of the path can be seen.
    bombSprite->flipY = true;
    Engine::SceneObject* pathObject = world->CreateObject("Bomb Path");
    pathObject->GetTransform().SetPosition({end.x + 10, end.y, 0});
    auto* path = pathObject->AddComponent<Engine::TweenPath>();
    path->autoPlay = false;
    // The path takes 2 s of the 5 s flight, which leaves 3 s for the rise before it.
    path->duration = 2;
    Engine::SceneObject* trail = world->CreateObject("Trail");
    trail->SetActive(false);
    Engine::SceneObject* mark = world->CreateObject("Exclamation");
    mark->SetActive(false);
    Engine::SceneObject* guard = world->CreateObject("Guard");
    // The pieces lie on three sides of the blast. The near edges of their boxes are 1.9, 3.75 and
    // 4.4 away, and the radius must fall between the last two.
    Breakable* near = BreakableAt({end.x + 2, end.y});
    Breakable* edge = BreakableAt({end.x, end.y - 3.85f});
    Breakable* far = BreakableAt({end.x - 4.5f, end.y});
    int shakes = 0;
    Listen<E_CameraShake>([&shakes](const E_CameraShake&) { ++shakes; });

    auto step = Make<HommingBombCinematicStep>();
    step->rotationVelocity = 360;
    step->path = path;
    step->trail = trail;
    step->exclamationMark = mark;
    step->guard = guard;
    step->exclamationMarkAppearsAt = 0.5f;  // at 2.5 s of the 5 s flight
    // The bomb is the cinematic's own object.
    bomb->SetActive(false);
    auto* manager = bomb->AddComponent<CinematicManager>();
    manager->cinematicStepList = {step};
    bomb->SetActive(true);
    Step();

    manager->Play();
    StepSeconds(1.5);
    EXPECT_GT(bomb->GetTransform().Position().y, end.y - 4 + 0.5f) << "it rises first";
    EXPECT_FALSE(trail->ActiveSelf());
    StepSeconds(0.9);  // 2.4
    EXPECT_FALSE(mark->ActiveSelf());
    StepSeconds(0.2);  // 2.6
    EXPECT_TRUE(mark->ActiveSelf()) << "the exclamation mark shows half way through the whole flight";
    // Past the 3 s rise: the bomb now hangs on the path object and is carried by it, with its
    // trail on.
    StepSeconds(0.5);  // 3.1
    EXPECT_TRUE(trail->ActiveSelf());
    EXPECT_FALSE(bombSprite->flipY);
    EXPECT_EQ(bomb->GetTransform().Parent(), &pathObject->GetTransform());
    // Just short of 5 s. Adding up the three counters is enough here, as any early break would
    // make the sum positive.
    StepSeconds(1.8);  // 4.9
    EXPECT_EQ(near->breaks + edge->breaks + far->breaks, 0) << "not before the end of the course";

    PlayThrough(manager);
    EXPECT_TRUE(step->done);
    // The path object is what travels, from 10 units to the right to the end of the course; the
    // bomb comes along as its child.
    EXPECT_NEAR(pathObject->GetTransform().Position().x, end.x, 1e-3f);
    EXPECT_NEAR(pathObject->GetTransform().Position().y, end.y, 1e-3f);
    EXPECT_EQ(near->breaks, 1);
    EXPECT_EQ(edge->breaks, 1) << "just inside the radius";
    EXPECT_EQ(far->breaks, 0);
    EXPECT_EQ(shakes, 1);
    EXPECT_FALSE(bombSprite->Enabled());
    EXPECT_FALSE(mark->ActiveSelf());
    EXPECT_FALSE(guard->ActiveSelf());
}

TEST_F(StorySteps, ATreasureStepWithoutATreasureLogsItsErrorAndEnds) {
    // No treasure is added to the cinematic's object, which is where the step looks for one.
    CinematicManager* m = Cinematic({Make<PickTreasureCinematicStep>()});
    m->Play();
    EXPECT_TRUE(Logged("TreasureItem Component not found in cinematic object"));
    EXPECT_FALSE(m->Playing()) << "the step ends at once";
}

TEST_F(StorySteps, ATreasureStepWaitsForTheHerosPickUp) {
    auto step = Make<PickTreasureCinematicStep>();
    FakeTreasure* treasure = nullptr;
    CinematicManager* m =
        Cinematic({step}, [&](CinematicManager& c) { treasure = c.Owner().AddComponent<FakeTreasure>(); });
    m->Play();
    EXPECT_EQ(treasure->picks, 1);
    StepSeconds(0.9);
    EXPECT_TRUE(m->Playing());
    StepSeconds(0.2);
    EXPECT_FALSE(m->Playing());
    EXPECT_FALSE(Logged("TreasureItem Component not found"));
}

TEST_F(StorySteps, TheGemsRiseToTheEmblemWhileTheHeroHoldsThemUp) {
    struct Case {
        const char* what;
        float overridePickupTime;
        float pickupLasts;
    };
    int shakes = 0;
    Listen<E_CameraShake>([&shakes](const E_CameraShake&) { ++shakes; });
    // Only a positive override replaces the animation time: -1 and 0 both give 1.5 s, while 0.5
    // gives 0.5 s.
    for (const Case& c : {Case{"no override: the whole animation time", -1, 1.5f},
                          Case{"an override of 0 counts as none", 0, 1.5f}, Case{"a shorter override", 0.5f, 0.5f}}) {
        SCOPED_TRACE(c.what);
        Engine::SceneObject* dummy = world->CreateObject("Gem Dummy");
        dummy->SetActive(false);
        Engine::SceneObject* emblem = world->CreateObject("Emblem");
        emblem->GetTransform().SetPosition({0, 6, 0});
        auto* gem = world->CreateObject("Gem")->AddComponent<FakeGem>();
        // The listener outlives the loop's rounds, so the count has to start again for each case.
        shakes = 0;
        auto step = Make<PutTetraGemInEmblemCinematicStep>();
        step->tetraGemsAnimationTime = 1.5f;
        step->overridePickupTime = c.overridePickupTime;
        // The rise starts after 0.2 s and takes 0.5 s, so it is over at 0.7 s: before the pose
        // ends in the first two cases and after it in the third.
        step->gemsDelayBeforeGoingUp = 0.2f;
        step->gemsRiseTime = 0.5f;
        step->viravEdavaDummy = dummy;
        step->viravEdavaWallEmblem = emblem;
        step->tetragemDummies = {Engine::Handle<Engine::Component>(gem)};
        step->gemsInPlaceShakePreset.name = "Gems in place";
        CinematicManager* m = Cinematic({step});
        m->Play();
        EXPECT_TRUE(dummy->ActiveSelf());
        // Checks 0.1 s before the pose is due to end and then 0.15 s after it.
        StepSeconds(c.pickupLasts - 0.1f);
        EXPECT_EQ(character->GetAnimationState(), Stridekit::AnimationState::PICKUP);
        StepSeconds(0.25);
        EXPECT_NE(character->GetAnimationState(), Stridekit::AnimationState::PICKUP);
        PlayThrough(m);
        EXPECT_TRUE(step->done);
        EXPECT_EQ(shakes, 1) << "once the gems are in place";
        // The dummy started at height 0 and must arrive at the emblem's 6.
        EXPECT_NEAR(dummy->GetTransform().Position().y, 6, 1e-3f);
        EXPECT_EQ(gem->collected, 1) << "the gems settle once the dummy is up";
        // Clears this round's dummy and emblem away before the next case creates its own under the
        // same names.
        world->Destroy(dummy);
        world->Destroy(emblem);
        Step();
    }
}

TEST_F(StorySteps, TheBossExplodesThenItsDarkstoneComesToTheMiddle) {
    Engine::SceneObject* boss = world->CreateObject("Boss");
    // Neither 1 nor the 2 that the shake ends on, so the later scale of 1 can only come from the
    // step resetting it.
    boss->GetTransform().SetLocalScale({1.4f, 1.4f, 1});
    auto* animations = boss->AddComponent<FakeBossAnimations>();
    animations->sprite = boss->AddComponent<Engine::SpriteRenderer>();
    int shakes = 0;
    Listen<E_CameraShake>([&shakes](const E_CameraShake&) { ++shakes; });
    auto step = Make<DarkestMinionExplosionCinematicStep>();
    step->animations = Engine::Handle<Engine::Component>(animations);
    step->delayBeforePutInCenter = 0.5f;
    step->putInCenterTime = 2;
    CinematicManager* m = Cinematic({step});
    m->Play();
    EXPECT_EQ(animations->shakenFor, 3);
    // The shake lasts 3 s, so this is just before its end and the next wait just after. Hiding the
    // sprite, the scale, the camera shake and the stone all hang on that end.
    StepSeconds(2.9);
    EXPECT_TRUE(animations->sprite.Get()->Enabled());
    EXPECT_EQ(shakes, 0);
    StepSeconds(0.2);
    EXPECT_FALSE(animations->sprite.Get()->Enabled()) << "the corpse is gone";
    EXPECT_NEAR(boss->GetTransform().LocalScale().x, 1, 1e-4f);
    EXPECT_EQ(shakes, 1);
    EXPECT_EQ(animations->stoneShown, 1);
    EXPECT_EQ(animations->stoneMoveTime, 2);
    // What remains is 1 s for showing the stone, 0.5 s of delay and 2 s of moving, 3.5 s in all,
    // of which 0.1 s has gone by. That is about 204 frames, with 6 allowed either way.
    const int frames = PlayThrough(m);
    EXPECT_NEAR(frames / 60.0, 3.4, 0.1) << "the stone rises, waits and moves";
}

TEST_F(StorySteps, TheGemDummyDropsBackToTheHerosHeightAndGoes) {
    Step(10);
    const Engine::Vec3 at = hero->GetTransform().Position();
    Engine::SceneObject* dummy = world->CreateObject("Gem Dummy");
    // Three units above the hero and one to his side, so a step that moved it to his position
    // instead of only down would change x and fail.
    dummy->GetTransform().SetPosition({at.x + 1, at.y + 3, 0});
    auto step = Make<ViravEdavaDummyGoBackToHeroCinematicStep>();
    step->viravEdavaDummy = dummy;
    CinematicManager* m = Cinematic({step});
    m->Play();
    StepSeconds(0.4);
    EXPECT_TRUE(dummy->ActiveSelf());
    EXPECT_TRUE(m->Playing());
    // Half a second is 30 frames and 24 have passed, so 6 should remain; the limit of 8 leaves two
    // to spare.
    const int frames = PlayThrough(m);
    EXPECT_LE(frames, 8) << "done after its half second of game time";
    EXPECT_TRUE(step->done);
    EXPECT_FALSE(dummy->ActiveSelf());
    EXPECT_NEAR(dummy->GetTransform().Position().y, at.y, 1e-3f) << "at the hero's height";
    EXPECT_NEAR(dummy->GetTransform().Position().x, at.x + 1, 1e-3f) << "a vertical move only";
}

TEST_F(StorySteps, TheBossAttacksOnceItsBirthIsOver) {
    auto* boss = world->CreateObject("Boss")->AddComponent<FakeBoss>();
    // The step is given no boss and finds it through the singleton that FakeBoss registers.
    CinematicManager* m = Cinematic({Make<TransformIntoDarkestMinionCinematicStep>()});
    m->Play();
    Step(30);
    EXPECT_TRUE(m->Playing());
    EXPECT_EQ(boss->attacks, 0);
    // The attack has to start inside this call, without a frame in between; only the cinematic's
    // own end waits for the next step.
    boss->birth.Resolve();
    EXPECT_EQ(boss->attacks, 1);
    Step();
    EXPECT_FALSE(m->Playing());
}

TEST_F(StorySteps, TheStageStepWaitsForTheDevelopersAnimation) {
    auto* stage = world->CreateObject("Stage")->AddComponent<FakeStage>();
    // Show is left at its default, which makes this step show the stage; the second one turns it
    // off to hide it.
    auto show = Make<ShotgunDevsStageCinematicStep>();
    show->controller = Engine::Handle<Engine::Component>(stage);
    auto hide = Make<ShotgunDevsStageCinematicStep>();
    hide->Show = false;
    hide->controller = Engine::Handle<Engine::Component>(stage);
    CinematicManager* m = Cinematic({show, hide});
    m->Play();
    EXPECT_EQ(stage->shows, 1);
    Step(10);
    EXPECT_EQ(stage->hides, 0) << "the show is still animating";
    // One frame is enough for the first step to end and the second to start. Hide sets the flag
    // again, so the test has to clear it a second time below.
    stage->animating = false;
    Step();
    EXPECT_EQ(stage->hides, 1);
    EXPECT_TRUE(m->Playing());
    stage->animating = false;
    Step();
    EXPECT_FALSE(m->Playing());
}

TEST_F(StorySteps, ThePrincessSpeaksOnlyTheFirstTimeHerAnimationEventFires) {
    // The balloon comes from a template, and ChatManager::Instance would have nothing to return
    // later without it.
    ASSERT_NE(Engine::Templates::Instantiate("UI/SpeechBalloon"), nullptr);
    Engine::SceneObject* princess = world->CreateObject("Princess");
    princess->AddComponent<Engine::SpriteRenderer>();
    auto* events = world->CreateObject("Rivals' Cinematic")->AddComponent<KillOtherViriCinematicAnimationEvents>();
    events->enterDialog = "balloons/npc/oldman";
    events->showingDialogTime = 2;
    events->princess = princess;
    Step();
    ChatManager* balloon = ChatManager::Instance();
    ASSERT_NE(balloon, nullptr);

    events->TriggerPrincessEnterDialog();
    Step();
    ASSERT_TRUE(balloon->Displaying());
    const std::shared_ptr<ChatData> line = balloon->CurrentChat();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Requester(), princess);
    // The showing time is 2 s, so the checks fall at about 1.8 s and 2.2 s.
    StepSeconds(1.8);
    EXPECT_TRUE(balloon->Displaying()) << "it does not hide by itself";
    StepSeconds(0.4);
    EXPECT_FALSE(balloon->Displaying()) << "hidden after its showing time";

    events->TriggerPrincessEnterDialog();
    Step();
    EXPECT_FALSE(balloon->Displaying()) << "the event fires again: no second balloon";
    // The very same chat object is still the current one, so the second call did not even hand
    // over a new line.
    EXPECT_EQ(balloon->CurrentChat(), line);
}

TEST_F(StorySteps, SetPiecesWhosePartsAreMissingEndAtOnce) {
    struct Case {
        const char* what;
        std::shared_ptr<CinematicStepBase> step;
    };
    // Every step keeps its default fields, and the boss birth finds no registered boss because
    // this test creates none. Each must end inside Play itself, as no frame is stepped before the
    // check.
    for (const Case& c : {Case{"fusion", Make<MixDarkstoneWithTetragemCinematicStep>()},
                          Case{"dummy", Make<ViravEdavaDummyGoBackToHeroCinematicStep>()},
                          Case{"bomb", Make<HommingBombCinematicStep>()},
                          Case{"boss death", Make<DarkestMinionExplosionCinematicStep>()},
                          Case{"boss birth", Make<TransformIntoDarkestMinionCinematicStep>()},
                          Case{"stage", Make<ShotgunDevsStageCinematicStep>()}}) {
        SCOPED_TRACE(c.what);
        CinematicManager* m = Cinematic({c.step});
        m->Play();
        EXPECT_FALSE(m->Playing());
    }
}

}  // namespace
}  // namespace CinematicTests
