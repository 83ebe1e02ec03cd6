/*
 * Plays the finale frame by frame in a built gameplay scene. CameraEndingPath's Prepare takes
 * pause, hero and camera away from normal play, Run then leads the camera through the listed
 * steps, and an EndLauncher on the same object asks for the ultimate ending once the journey is
 * over. The narration and title boxes are tested both as the path drives them and through their
 * own static calls, and EndNarrativePicker sets which narration variant a step uses. Tests advance
 * time with Step at 60 frames a second, so their frame counts are durations: 30 frames are half a
 * second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "GameplayFixture.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/camera/CameraBoundaries.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/camera/CameraRooms.hpp"
#include "engine/localization/Localize.hpp"
#include "engine/render/Camera.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "run/endings/EndLauncher.hpp"
#include "run/finale/CameraEndingPath.hpp"
#include "run/finale/EndGameNarrativeManager.hpp"
#include "run/finale/EndGameTitleManager.hpp"
#include "run/finale/EndNarrativePicker.hpp"
#include "services/contracts/WorldServices.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;

/// The level's dark background, counting what it is asked.
class CountingDarkBackground : public Engine::Component, public IDarkBgController {
public:
    std::vector<bool> calls;  // true: dark
    void SetDarkBg() override { calls.push_back(true); }
    void SetLightBg() override { calls.push_back(false); }
};

/// The slot's options, whose text speed the test changes.
class SettableSlotOptions : public ISlotOptionsService {
public:
    // Not 1, so that a text speed computed without the slot's scale is noticed: a base of 40 must
    // become 60.
    float scale = 1.5f;
    std::function<void(const SlotOptionsData&)> listener;
    float TextSpeedScale() const override { return scale; }
    EventToken AddOnDataChanged(std::function<void(const SlotOptionsData&)> l) override {
        // Holds a single listener: a second registration would replace the first. The token is the
        // constant 1, and removal clears the listener whatever token it is given.
        listener = std::move(l);
        return 1;
    }
    bool RemoveOnDataChanged(EventToken) override {
        listener = nullptr;
        return true;
    }
    void Change(float value) {
        // Stored before the listener runs, so a listener that asks TextSpeedScale() gets the same
        // value as the one in data.
        scale = value;
        SlotOptionsData data;
        data.textSpeedScale = value;
        if (listener) listener(data);
    }
};

// The journey's terms of the shipped tables, and their English texts.
const std::string kDark = "finale/narration/dark";
const std::string kMeadow = "finale/narration/meadow";
const std::string kPool = "finale/narration/pool";
const std::string kYard = "finale/narration/yard";
const std::string kDarkText = "The music began, and the world fell quiet.";
const std::string kMeadowText = "It all started in a meadow, with a sword nobody guarded.";
const std::string kPoolText = "There was water to cross, and spikes nobody warned about.";
const std::string kYardText = "And beyond the cliff, the ones who stood in the way.";

/// A gameplay scene with a followed camera (rooms and boundaries on), the journey's narration
/// and title boxes, and a path whose launcher asks for the ultimate ending.
class FinalEndingTest : public RunTests::GameplayFixture {
protected:
    void SetUp() override {
        dt = 1.0f / 60;  // the game's own frame step
        slotOptions = std::make_shared<SettableSlotOptions>();
        Core::Provide<ISlotOptionsService>([s = slotOptions] { return s; });
        BuildScene([this] {
            Engine::SceneObject& cam = camera->Owner();
            // The depth of -10 matters later: the pans are expected to move the camera in x and y
            // and leave z as it is.
            cam.GetTransform().SetPosition({0, 2, -10});
            view = cam.AddComponent<Engine::Camera>();
            view->orthographicSize = 11.25f;
            rig = cam.AddComponent<Engine::CameraRig>();
            rooms = cam.AddComponent<Engine::CameraRooms>();
            boundaries = cam.AddComponent<Engine::CameraBoundaries>();
            // Gives the rig a target to lose; without it, the empty target list expected after
            // Prepare would prove nothing.
            rig->AddTarget(heroObject->GetTransform());

            world->BeginBatch();  // the boxes wake with their fields set
            Engine::SceneObject* box = world->CreateObject("Narration");
            label = world->CreateObject("Text", &box->GetTransform())->AddComponent<Engine::TextLabel>();
            narration = box->AddComponent<EndGameNarrativeManager>();
            narration->TMComponent = label;
            narration->textSpeed = 40;
            Engine::SceneObject* card = world->CreateObject("Title");
            titleText = world->CreateObject("Text", &card->GetTransform())->AddComponent<Engine::Localize>();
            title = card->AddComponent<EndGameTitleManager>();
            title->text = titleText;
            world->EndBatch();

            darkBackground = world->CreateObject("Dark Background")->AddComponent<CountingDarkBackground>();
            // Makes this component the scene's IDarkBgController, so requests that go through the
            // singleton end up in its calls list.
            SceneSingleton<IDarkBgController>::Register(*darkBackground);
        });
        // Runs the first frame, after which the tests expect the narration to be hidden and the
        // title card to be transparent.
        Step();
    }

    /// A place of the journey at (x, y), with an object that only its step shows.
    Engine::SceneObject* Place(const std::string& name, float x, float y) {
        Engine::SceneObject* o = world->CreateObject(name);
        o->GetTransform().SetPosition({x, y, 0});
        return o;
    }
    static EndingSequenceStep StepAt(Engine::SceneObject* target, float time, std::vector<std::string> narrations) {
        EndingSequenceStep step;
        // A null target gives an empty handle, which is enough for a path's first step, as that
        // one is played where the camera already stands.
        step.seqTarget = Engine::Handle<Engine::SceneObject>(target);
        step.seqTime = time;
        step.narrations = std::move(narrations);
        return step;
    }
    /// The path's object: the path, its music and the launcher of the ultimate ending.
    CameraEndingPath* MakePath(std::vector<EndingSequenceStep> steps) {
        Engine::SceneObject* o = world->CreateObject("Camera Ending Path");
        // Path and launcher wake together at EndBatch, when the steps, the letterbox and the
        // ending to launch are already set.
        world->BeginBatch();
        CameraEndingPath* path = o->AddComponent<CameraEndingPath>();
        path->endingSequenceSteps = std::move(steps);
        path->letterboxAmount = {0, 0.2f};
        o->AddComponent<Engine::AudioSource>();
        EndLauncher* launcher = o->AddComponent<EndLauncher>();
        launcher->ending = EndingTypes::UltimateEnding;
        launcher->overrideDelay = 0;
        world->EndBatch();
        return path;
    }
    std::vector<EndingTypes> Finalized() const {
        std::vector<EndingTypes> out;
        for (const auto& call : endings->finalized) out.push_back(call.configuration.ending);
        return out;
    }
    /// The narration's text while it shows fully typed and opaque, else empty.
    std::string TypedText() const {
        // Text that is hidden, fading or still being typed gives an empty string, so a sample that
        // is not empty is a text that could be read whole. The 0.999 leaves room for rounding at
        // the end of a fade.
        if (!label->Owner().ActiveInHierarchy()) return {};
        if (narration->Owner().GetComponent<Engine::CanvasGroup>()->Alpha() < 0.999f) return {};
        return label->maxVisibleCharacters >= label->VisibleCharacterCount() ? label->text : std::string{};
    }
    Engine::Vec2 CameraAt() const { return rig->GetTransform().Position2D(); }

    std::shared_ptr<SettableSlotOptions> slotOptions;
    Engine::Camera* view = nullptr;
    Engine::CameraRig* rig = nullptr;
    Engine::CameraRooms* rooms = nullptr;
    Engine::CameraBoundaries* boundaries = nullptr;
    Engine::TextLabel* label = nullptr;
    EndGameNarrativeManager* narration = nullptr;
    Engine::Localize* titleText = nullptr;
    EndGameTitleManager* title = nullptr;
    CountingDarkBackground* darkBackground = nullptr;
};

TEST_F(FinalEndingTest, PrepareDarkensTheSceneAndFreesTheCameraFromTheHero) {
    Engine::SceneObject* piano = Place("Piano", 3, 0);
    // Inactive to begin with, so that finding it active later is the work of Prepare.
    piano->SetActive(false);
    CameraEndingPath* path = MakePath({});
    path->firstObjectActive = Engine::Handle<Engine::SceneObject>(piano);
    Step();

    path->Prepare();
    EXPECT_TRUE(director->PauseBlocked());
    EXPECT_TRUE(director->PauseDisabled());
    EXPECT_EQ(hero->InputState(), HeroInputState::Blocked);
    EXPECT_FALSE(character->Enabled()) << "the hero is out of the picture";
    EXPECT_TRUE(rig->Targets().empty());
    EXPECT_FALSE(rooms->Enabled());
    EXPECT_FALSE(boundaries->Enabled());
    EXPECT_EQ(darkBackground->calls, std::vector<bool>{true});
    EXPECT_TRUE(piano->ActiveSelf());
    EXPECT_FALSE(path->running) << "prepared, not started";
}

TEST_F(FinalEndingTest, TheJourneyShowsEachPlaceInTurnAndEndsInTheUltimateEndingInTheSuperForm) {
    Engine::SceneObject* meadow = Place("Meadow", 10, 4);
    Engine::SceneObject* pool = Place("Pool", 30, 2);
    Engine::SceneObject* yard = Place("Yard", 50, 3);
    std::vector<EndingSequenceStep> steps;
    steps.push_back(StepAt(nullptr, 3, {kDark}));
    steps.back().setDarkBg = true;
    steps.push_back(StepAt(meadow, 3, {kMeadow}));
    steps.back().seqZoom = 6;
    steps.back().useNarrativeMessage = true;
    steps.back().narrativeTime = 1.5f;
    steps.back().narrativeMessage = "finale/title/trials";
    steps.push_back(StepAt(pool, 0, {kPool}));  // left out of the journey
    steps.push_back(StepAt(yard, 3, {kYard}));
    CameraEndingPath* path = MakePath(std::move(steps));
    Step();
    EXPECT_FALSE(meadow->ActiveSelf()) << "every place is hidden until its step";
    EXPECT_FALSE(yard->ActiveSelf());

    // Counted from before Prepare, so that the screen's openings and closings cover the whole
    // journey.
    int opened = 0, closed = 0;
    Listen<E_CameraTransitionEnter>([&](const E_CameraTransitionEnter&) { ++opened; });
    Listen<E_CameraTransitionExit>([&](const E_CameraTransitionExit&) { ++closed; });
    // The super form is taken first because the last checks depend on it: the skin is Normal again
    // once Run has been called, yet the ending asked for at the close must still be one that this
    // form lets through.
    hero->TransformIntoSuperViri();
    path->Prepare();
    path->Run();
    path->Run();  // once only
    EXPECT_EQ(skins->set.back(), HeroSkinTypes::Normal);
    EXPECT_TRUE(path->running);

    // One frame's picture, taken after each Step. The claims about order and absence are judged on
    // the whole recording afterwards, since no single frame could show them.
    struct Frame {
        Engine::Vec2 camera;
        float size;
        bool meadow, pool, yard;
        std::string typed;
        float titleAlpha;
        std::string titleTerm;
    };
    std::vector<Frame> frames;
    // Stops after 20 seconds, or 1200 frames, so that a journey that does not complete fails at
    // the ASSERT below instead of looping forever.
    for (int i = 0; i < 60 * 20 && !path->Complete(); ++i) {
        Step();
        frames.push_back({CameraAt(), view->orthographicSize, meadow->ActiveSelf(), pool->ActiveSelf(),
                          yard->ActiveSelf(), TypedText(), title->Group()->Alpha(), titleText->term});
        EXPECT_EQ(heroObject->GetTransform().Position2D(), CameraAt()) << "the hidden hero goes with the camera";
    }
    ASSERT_TRUE(path->Complete());
    EXPECT_FALSE(path->running);

    // The typed narrations, in order, each once: the skipped place's never.
    std::vector<std::string> typed;
    // A text stays up for many frames, so it is noted only when it differs from the last one
    // noted. Empty samples are passed over, and a text that came back after another would be added
    // again and fail the comparison.
    for (const Frame& f : frames)
        if (!f.typed.empty() && (typed.empty() || typed.back() != f.typed)) typed.push_back(f.typed);
    EXPECT_EQ(typed, (std::vector<std::string>{kDarkText, kMeadowText, kYardText}));

    EXPECT_TRUE(std::none_of(frames.begin(), frames.end(), [](const Frame& f) { return f.pool; }))
        << "a step of no time never shows its place";
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.typed);
        EXPECT_FALSE(f.meadow && f.yard) << "one place at a time";
        // Camera position and zoom are checked only in frames where the narration is fully typed,
        // which leaves out the change from one place to the next.
        if (f.typed == kMeadowText) {
            EXPECT_TRUE(f.meadow);
            EXPECT_FLOAT_EQ(f.camera.x, 10);
            EXPECT_FLOAT_EQ(f.camera.y, 4);
            EXPECT_FLOAT_EQ(f.size, 6);
        }
        if (f.typed == kYardText) {
            EXPECT_TRUE(f.yard);
            EXPECT_FLOAT_EQ(f.camera.x, 50);
        }
    }
    EXPECT_FALSE(meadow->ActiveSelf());
    EXPECT_FALSE(yard->ActiveSelf()) << "each place goes when the screen closes on it";

    // The title card after the meadow, before the yard's narration.
    const auto card = std::find_if(frames.begin(), frames.end(), [](const Frame& f) { return f.titleAlpha > 0; });
    ASSERT_NE(card, frames.end());
    EXPECT_EQ(card->titleTerm, "finale/title/trials");
    EXPECT_FALSE(card->meadow);
    const auto yardShown = std::find_if(frames.begin(), frames.end(), [](const Frame& f) { return f.yard; });
    // The card's narrativeTime of 1.5 seconds is 90 frames; asking for 89 allows one frame for
    // where the samples fall.
    EXPECT_GE(yardShown - card, 89) << "the next place comes the card's time after the close";

    // Three places are played: the dark one, the meadow and the yard. The first is already on
    // screen and needs no opening, while all three close. The pool, with no time, adds to neither
    // count.
    EXPECT_EQ(opened, 2) << "the screen opens on every place but the first";
    EXPECT_EQ(closed, 3);
    // Holds for all four steps, the skipped pool included.
    for (const EndingSequenceStep& step : path->endingSequenceSteps) EXPECT_TRUE(step.active);
    EXPECT_EQ(darkBackground->calls.front(), true);

    // Two more frames after completion, in which the request for the ending has to arrive.
    Step(2);
    EXPECT_EQ(Finalized(), std::vector<EndingTypes>{EndingTypes::UltimateEnding})
        << "the super form refuses every ending but this one";
    ASSERT_EQ(endings->finalized.size(), 1u);
    EXPECT_FALSE(endings->finalized[0].useTransition);
    EXPECT_TRUE(director->PauseBlocked()) << "for the rest of the scene";

    // A journey that is over is not played again.
    const size_t skinChanges = skins->set.size();
    path->Run();
    EXPECT_FALSE(path->running);
    EXPECT_EQ(skins->set.size(), skinChanges);
}

// The camera is moved after Prepare, and the step's own target at (40, 0) and zoom of 4 would show
// if they were used. Instead x stays 7 and the size stays 9, and the step's target becomes the
// camera's own object. Five frames lie well inside the step's 0.5 seconds, which are 30.
TEST_F(FinalEndingTest, TheJourneyTakesTheCameraWhereItIsForItsFirstPlace) {
    Engine::SceneObject* elsewhere = Place("Elsewhere", 40, 0);
    std::vector<EndingSequenceStep> steps{StepAt(elsewhere, 0.5f, {kDark})};
    steps[0].seqZoom = 4;
    CameraEndingPath* path = MakePath(std::move(steps));
    Step();
    path->Prepare();
    rig->GetTransform().SetPosition({7, 3, -10});
    view->orthographicSize = 9;
    path->Run();
    Step(5);
    EXPECT_FLOAT_EQ(CameraAt().x, 7);
    EXPECT_FLOAT_EQ(view->orthographicSize, 9);
    EXPECT_EQ(path->endingSequenceSteps[0].seqTarget.Get(), &rig->Owner());
    EXPECT_FALSE(elsewhere->ActiveSelf());
}

TEST_F(FinalEndingTest, EmptyPansAndNegativeZoomsTakeNoTimeOfTheMovesAfterThem) {
    Engine::SceneObject* place = Place("Place", 0, 0);
    Engine::SceneObject* to = Place("To", 6, 2);
    std::vector<EndingSequenceStep> steps{StepAt(nullptr, 0.1f, {}), StepAt(place, 5, {})};
    EndingSequenceStep& s = steps[1];
    s.seqZoom = 8;
    s.panDelay = 0.5f;
    // Counted from the second place, the pans wait 30 frames and the pan without points is passed
    // over, so the move to x 6 runs from about 30 to 90. After 54 frames it is near 6 * 24 / 60 =
    // 2.4, and after 94 it is done. Had the empty pan kept its 3 seconds, the camera would still
    // stand at 0.
    s.panningTo = {PanSecuenceStep{{}, 3, Engine::Ease::Linear},
                   PanSecuenceStep{{Engine::Handle<Engine::SceneObject>(to)}, 1, Engine::Ease::Linear}};
    // The negative zoom is passed over in the same way, and zooms do not wait for panDelay. The
    // size therefore falls from 8 at once and reaches 4 after 60 frames, being near 6.4 after 24.
    s.zoomTo = {ZoomSecuenceStep{-1, 3, Engine::Ease::Linear}, ZoomSecuenceStep{4, 1, Engine::Ease::Linear}};
    CameraEndingPath* path = MakePath(std::move(steps));
    Step();
    path->Prepare();
    path->Run();
    // The first step lasts 0.1 seconds, which is 6 frames, so 8 are enough to reach the second
    // place.
    Step(8);  // the first place, then the second
    ASSERT_FLOAT_EQ(CameraAt().x, 0);
    Step(24);
    EXPECT_FLOAT_EQ(CameraAt().x, 0) << "the pans wait their delay";
    EXPECT_LT(view->orthographicSize, 8) << "the zooms do not";
    Step(30);
    EXPECT_GT(CameraAt().x, 1) << "on the way along the pan with points";
    EXPECT_LT(CameraAt().x, 5);
    Step(40);
    EXPECT_FLOAT_EQ(CameraAt().x, 6);
    EXPECT_FLOAT_EQ(CameraAt().y, 2);
    EXPECT_FLOAT_EQ(view->orthographicSize, 4);
    EXPECT_FLOAT_EQ(rig->GetTransform().Position().z, -10) << "the camera keeps its depth";
}

TEST_F(FinalEndingTest, KillsChooseTheNarrationVariants) {
    struct Case {
        const char* name;
        // Pointers to the picker's methods, called in this order on a picker made for the row, so
        // no kill carries over from one row to the next.
        std::vector<void (EndNarrativePicker::*)()> kills;
        std::vector<int> variants;  // of the steps 1, 4 and 6
        bool kingShown = true;
    };
    // Step 1 depends on two kills: the princess alone gives variant 1, and the janitor turns it
    // into 2 only together with her, in either order. The dragon changes step 4 alone; the king
    // changes step 6 and also hides the kingNotDead object.
    const std::vector<Case> cases = {
        {"nothing killed", {}, {0, 0, 0}},
        {"the janitor alone keeps the default", {&EndNarrativePicker::OnKillJanitor}, {0, 0, 0}},
        {"the princess alone", {&EndNarrativePicker::OnKillPrincess}, {1, 0, 0}},
        {"the princess after the janitor",
         {&EndNarrativePicker::OnKillJanitor, &EndNarrativePicker::OnKillPrincess},
         {2, 0, 0}},
        {"the janitor after the princess",
         {&EndNarrativePicker::OnKillPrincess, &EndNarrativePicker::OnKillJanitor},
         {2, 0, 0}},
        {"the dragon", {&EndNarrativePicker::OnKillDragon}, {0, 1, 0}},
        {"the king", {&EndNarrativePicker::OnKillKing}, {0, 0, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Seven steps, because the variants are read back from indices up to 6.
        CameraEndingPath* path = MakePath(std::vector<EndingSequenceStep>(7));
        Engine::SceneObject* king = Place("King", 0, 0);
        EndNarrativePicker* picker = world->CreateObject("Picker")->AddComponent<EndNarrativePicker>();
        picker->cameraEndingPath = path;
        picker->kingNotDead = Engine::Handle<Engine::SceneObject>(king);
        for (auto kill : c.kills) (picker->*kill)();
        const auto& steps = path->endingSequenceSteps;
        EXPECT_EQ((std::vector<int>{steps[1].narrationVariant, steps[4].narrationVariant, steps[6].narrationVariant}),
                  c.variants);
        EXPECT_EQ(king->ActiveSelf(), c.kingShown);
    }
}

TEST_F(FinalEndingTest, AVariantOutOfTheListTypesNothingAndAStepOutOfTheListIsReported) {
    std::vector<EndingSequenceStep> steps{StepAt(nullptr, 1, {kDark})};
    CameraEndingPath* path = MakePath(std::move(steps));
    // The path has one step, so index 3 is outside the list, and the call is expected to report
    // this on the console.
    path->SetNarrativeVariant(3, 1);
    EXPECT_TRUE(console.Contains("no step 3"));
    // Step 0 has a single narration, so 0 is its only valid variant. With 1 set, the step still
    // has to play: the two seconds below cover its one second, leaving no text typed and a message
    // on the console.
    path->SetNarrativeVariant(0, 1);
    Step();
    path->Prepare();
    path->Run();
    Step(60 * 2);
    EXPECT_EQ(TypedText(), "");
    EXPECT_TRUE(console.Contains("no narration variant 1"));
}

TEST_F(FinalEndingTest, TheNarrationTypesAtTheSlotsSpeedAfterItsDelayAndFadesOut) {
    EXPECT_FLOAT_EQ(narration->Writer()->Speed(), 40 * 1.5f);
    slotOptions->Change(2);
    // 80 is the base speed of 40 times the new scale of 2. Scaling the earlier 60 again would give
    // 120, so the base has to be kept apart from the scaled speed.
    EXPECT_FLOAT_EQ(narration->Writer()->Speed(), 80) << "a change of the slot's options is followed";
    EXPECT_FALSE(label->Owner().ActiveSelf()) << "hidden from the first frame";

    EndGameNarrativeManager::Narrate("Hello there.");
    EXPECT_TRUE(label->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(narration->Owner().GetComponent<Engine::CanvasGroup>()->Alpha(), 1);
    // 59 frames end just short of one second, with nothing visible yet; the 30 after them end at
    // about 1.5 seconds, by when the whole text must be typed.
    Step(59);
    EXPECT_TRUE(label->text.empty() || label->maxVisibleCharacters == 0) << "nothing typed before the start delay";
    Step(30);
    EXPECT_EQ(TypedText(), "Hello there.");

    EndGameNarrativeManager::Vanish();
    // The two samples bracket the fade: it must still be under way after 10 frames and be over by
    // 20, a third of a second.
    Step(10);
    const float fading = narration->Owner().GetComponent<Engine::CanvasGroup>()->Alpha();
    EXPECT_GT(fading, 0);
    EXPECT_LT(fading, 1);
    Step(10);
    EXPECT_FLOAT_EQ(narration->Owner().GetComponent<Engine::CanvasGroup>()->Alpha(), 0);
}

TEST_F(FinalEndingTest, ATitleCardFadesInHoldsAndFadesOutAndANewOneFinishesTheOldAtOnce) {
    EXPECT_FLOAT_EQ(title->Group()->Alpha(), 0) << "transparent from the first frame";
    // Two seconds are 120 frames. The samples fall at 15 (rising), 31 (full), 89 (still full) and
    // 121 (gone), which puts each fade at about 30 frames and the hold between them at about 60.
    EndGameTitleManager::ShowTitle("finale/title/trials", 2);
    EXPECT_EQ(titleText->term, "finale/title/trials");
    Step(15);
    EXPECT_GT(title->Group()->Alpha(), 0.2f);
    EXPECT_LT(title->Group()->Alpha(), 0.9f) << "fading in";
    Step(16);
    EXPECT_NEAR(title->Group()->Alpha(), 1, 1e-4);
    Step(58);
    EXPECT_NEAR(title->Group()->Alpha(), 1, 1e-4) << "held until the fade out";
    Step(32);
    EXPECT_FLOAT_EQ(title->Group()->Alpha(), 0);

    EndGameTitleManager::ShowTitle("finale/title/trials", 2);
    // At 40 frames the card is fully shown, so the alpha of 0 right after the next ShowTitle can
    // only come from the old card being cut short.
    Step(40);
    ASSERT_GT(title->Group()->Alpha(), 0.9f);
    // 0.4 seconds are 24 frames, less than the two fades of about 30 each. The fades keep their
    // length, so this card takes about 60 frames: at 31 it has just begun to fade out, and at 62
    // it is gone.
    EndGameTitleManager::ShowTitle("finale/title/end", 0.4f);  // shorter than its fades: no hold
    EXPECT_EQ(titleText->term, "finale/title/end");
    EXPECT_FLOAT_EQ(title->Group()->Alpha(), 0) << "the card showing is finished at once";
    Step(31);
    EXPECT_GT(title->Group()->Alpha(), 0.9f);
    EXPECT_LT(title->Group()->Alpha(), 1) << "straight into the fade out";
    Step(31);
    EXPECT_FLOAT_EQ(title->Group()->Alpha(), 0);
}

}  // namespace
