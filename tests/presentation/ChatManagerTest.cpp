/*
 * Drives the speech balloon through ChatManager's static calls and checks what it shows frame by
 * frame. A message passes through a fixed course: DisplayMessage accepts or refuses it, the line
 * grows from the speaker, the balloon fills, and a hide request takes effect once the reading time
 * is over. The tests observe this through the balloon's fill amounts, line renderers and text,
 * stepping at 60 frames a second. Importance, a missing speaker, the global switch and a change of
 * language each alter that course. The last test needs no balloon and provides its own services to
 * check the message objects alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "NarrationFixture.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/UIImage.hpp"
#include "presentation/balloons/ChatData.hpp"
#include "presentation/balloons/ChatManager.hpp"
#include "presentation/balloons/PortraitOverride.hpp"

namespace {

using namespace NarrationTests;
using Brem::ChatImportances;
using Brem::ChatManager;
using Brem::LinearCalulatedTimeReadingChatData;
using Brem::TimedChatData;
using Brem::WithoutTimeReadingChatData;

// Holds a scene with a tagged main camera, one balloon made from its template, and two speakers at
// different places. The raw pointers only observe objects owned by the world.
class ChatManagerTest : public NarrationFixture {
protected:
    // The camera is created before the balloon, and the closing Step lets everything run its first
    // frame before a test begins. EXPECT is used for the template check because gtest's fatal
    // assertions cannot be used in a constructor.
    ChatManagerTest() {
        Engine::SceneObject* cam = world->CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->GetTransform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<Engine::Camera>();
        Engine::SceneObject* root = Engine::Templates::Instantiate("UI/SpeechBalloon");
        EXPECT_NE(root, nullptr);
        balloon = root->GetComponent<ChatManager>();
        signpost = Speaker("Signpost", {4, 0, 0});
        villager = Speaker("Villager", {-3, 1, 0});
        Step();
    }

    // Gives the speaker a sprite of its own, which the portrait test compares with what the
    // balloon shows.
    Engine::SceneObject* Speaker(const std::string& name, Engine::Vec3 at) {
        Engine::SceneObject* o = world->CreateObject(name);
        o->GetTransform().SetPosition(at);
        o->AddComponent<Engine::SpriteRenderer>()->sprite =
            Engine::Sprites::Solid(8, 8, Engine::Color32(255, 255, 255, 255));
        return o;
    }
    // The final false means the message does not hide by itself; it stays until HideMessage is
    // called or something else removes it. With the default reading time of 0, a hide request need
    // not wait.
    std::shared_ptr<Brem::ChatData> Message(Engine::SceneObject* speaker, const std::string& text,
                                            ChatImportances importance, float reading = 0) {
        auto data = std::make_shared<TimedChatData>(speaker, reading, text, false);
        data->importance = importance;
        return data;
    }
    float Fill() { return balloon->chatImage.Get()->FillAmount(); }
    // True only when both the front and the back line are drawn, so EXPECT_FALSE on it passes as
    // soon as one of them is off.
    bool LinesOn() { return balloon->lineRenderer.Get()->Enabled() && balloon->lineRendererBack.Get()->Enabled(); }
    // Reads the stored text, whether or not it is visible: after a hide the old words can still be
    // here with the balloon at fill 0.
    std::string Shown() { return balloon->text.Get()->text; }

    Engine::Camera* camera = nullptr;
    ChatManager* balloon = nullptr;
    Engine::SceneObject* signpost = nullptr;
    Engine::SceneObject* villager = nullptr;
};

TEST_F(ChatManagerTest, AMessageGrowsTheLineThenFillsTheBalloonAndHidesWhenAsked) {
    EXPECT_EQ(ChatManager::Instance(), balloon);
    EXPECT_FALSE(LinesOn());
    EXPECT_FLOAT_EQ(Fill(), 0);
    ChatManager::DisplayMessage(Message(villager, "Come closer!", ChatImportances::NPC));
    Step();
    EXPECT_TRUE(balloon->Displaying());
    EXPECT_TRUE(LinesOn());
    EXPECT_EQ(balloon->LineOrigin(), villager);
    EXPECT_EQ(Shown(), "Come closer!");
    Step(12);  // 0.15 s: the line in 0.045 s, then the balloon
    EXPECT_FLOAT_EQ(balloon->LineFillAmount(), 1);
    EXPECT_FLOAT_EQ(Fill(), 1);
    EXPECT_FLOAT_EQ(
        balloon->chatImage.Get()->GetTransform().Children()[0]->Owner().GetComponent<Engine::CanvasGroup>()->alpha, 1)
        << "the contents show with the balloon";

    // Null stands for whichever message is shown. Displaying turns false at once, while the
    // balloon and the line need the following frames to shrink back to 0.
    ChatManager::HideMessage(nullptr);
    EXPECT_FALSE(balloon->Displaying());
    Step(8);
    EXPECT_FLOAT_EQ(Fill(), 0);
    EXPECT_FLOAT_EQ(balloon->LineFillAmount(), 0);
    EXPECT_FALSE(LinesOn());
    EXPECT_EQ(balloon->LineOrigin(), nullptr);
}

TEST_F(ChatManagerTest, ALessImportantMessageNeverReplacesAMoreImportantOne) {
    ChatManager::DisplayMessage(Message(villager, "I am talking.", ChatImportances::NPC));
    Step(12);
    ChatManager::DisplayMessage(Message(signpost, "Village ahead.", ChatImportances::Signpost));
    Step(12);
    EXPECT_EQ(Shown(), "I am talking.") << "a signpost waits while a villager talks";
    EXPECT_EQ(balloon->LineOrigin(), villager);

    // Clears the villager's message so that the signpost's can be accepted; the second half then
    // tries the opposite order, less important first.
    ChatManager::HideMessage(nullptr);
    Step(12);
    ChatManager::DisplayMessage(Message(signpost, "Village ahead.", ChatImportances::Signpost));
    Step(12);
    ChatManager::DisplayMessage(Message(villager, "Over here!", ChatImportances::NPC));
    // Two frames are too few for the old balloon to empty, so the old text must remain. The 20
    // frames after them cover both the emptying and the growth of the new message.
    Step(2);
    EXPECT_EQ(Shown(), "Village ahead.") << "the shown message hides first";
    Step(20);
    EXPECT_EQ(Shown(), "Over here!");
    EXPECT_EQ(balloon->LineOrigin(), villager);
    EXPECT_FLOAT_EQ(Fill(), 1);
}

// Depends on passing the same message object twice, since messages are matched by identity and not
// by text.
TEST_F(ChatManagerTest, TheSameMessageAgainOnlyCancelsItsPendingHide) {
    auto message = Message(villager, "Stay a while.", ChatImportances::NPC, 3);
    ChatManager::DisplayMessage(message);
    Step(60);
    // Only 1 s of the 3 s reading time has passed, so the hide is put off instead of carried out.
    ChatManager::HideMessage(message);
    EXPECT_TRUE(balloon->HidePending());
    const float shownFor = balloon->TimeSinceShown();
    ChatManager::DisplayMessage(message);
    EXPECT_FALSE(balloon->HidePending());
    EXPECT_FLOAT_EQ(balloon->TimeSinceShown(), shownFor) << "not shown again: the reading time runs on";
    // Ten seconds, far beyond the reading time: a hide that was still pending would have fired by
    // now.
    Step(600);
    EXPECT_TRUE(balloon->Displaying());
    EXPECT_FLOAT_EQ(Fill(), 1);
}

TEST_F(ChatManagerTest, AMessageHidesOnceItHasBeenReadableForItsReadingTime) {
    // 20 characters stored: 0.15 s each and 1 s more make 4 s.
    auto message = std::make_shared<LinearCalulatedTimeReadingChatData>(villager, "abcdefghijklmnopqrst", 1, 0.15f,
                                                                        false, ChatImportances::Undefined);
    EXPECT_FLOAT_EQ(message->TimeReading(), 4);
    ChatManager::DisplayMessage(message);
    Step(60);  // one second
    ChatManager::HideMessage(message);
    EXPECT_TRUE(balloon->Displaying());
    // 60 + 175 = 235 frames are about 3.92 s, just under the 4 s; the 10 frames after that make
    // about 4.08 s. The reading time thus counts from the showing, not from the hide request.
    Step(175);
    EXPECT_TRUE(balloon->Displaying()) << "readable for under 4 s yet";
    Step(10);
    EXPECT_FALSE(balloon->Displaying()) << "hidden 3 s after it was asked to";

    auto quick = std::make_shared<WithoutTimeReadingChatData>(villager, "Bye", false);
    ChatManager::DisplayMessage(quick);
    Step(2);
    ChatManager::HideMessage(quick);
    Step();
    EXPECT_FALSE(balloon->Displaying()) << "no reading time: hidden as soon as it is asked";
}

TEST_F(ChatManagerTest, ReadingTimesOfTheKindsOfMessage) {
    // The linear kind yields a base time plus a time per stored character. An empty text leaves
    // the base of 1 s, and the 25 characters of the term give 1 + 25 * 0.1 = 3.5 s.
    const struct {
        std::shared_ptr<Brem::ChatData> data;
        float seconds;
    } cases[] = {
        {std::make_shared<WithoutTimeReadingChatData>(villager, "anything at all", true), 0},
        {std::make_shared<TimedChatData>(villager, 2.5f, "anything", true), 2.5f},
        {std::make_shared<LinearCalulatedTimeReadingChatData>(villager, "", 1, 0.15f, false, ChatImportances::NPC), 1},
        // A term counts its prefix and the term, not its translation.
        {std::make_shared<LinearCalulatedTimeReadingChatData>(villager, "Key://balloons/npc/oldman", 1, 0.1f, false,
                                                              ChatImportances::NPC),
         3.5f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.data->TimeReading(), c.seconds, 1e-5) << c.data->StoredMessage();
}

TEST_F(ChatManagerTest, AnAutomaticMessageHidesAfterItsReadingTime) {
    // The final true makes the message hide without a HideMessage call. 58 frames are about 0.97
    // s, and 62 are about 1.03 s, on either side of its 1 s.
    auto message = std::make_shared<TimedChatData>(villager, 1, "Short", true);
    ChatManager::DisplayMessage(message);
    Step(58);
    EXPECT_TRUE(balloon->Displaying());
    Step(4);
    EXPECT_FALSE(balloon->Displaying());
}

TEST_F(ChatManagerTest, SwitchedOffBalloonsHideAtOnceAndTakeNoMessages) {
    ChatManager::DisplayMessage(Message(villager, "Hello", ChatImportances::NPC));
    Step(12);
    ChatManager::SetEnabled(false);
    EXPECT_FALSE(ChatManager::Enabled());
    EXPECT_FALSE(balloon->Displaying());
    // Refused outright, not queued: the text stays at the earlier words, and after switching on
    // again the signpost's new message is the one that appears.
    ChatManager::DisplayMessage(Message(signpost, "Blocked", ChatImportances::BackdoorMaster));
    Step(20);
    EXPECT_EQ(Shown(), "Hello");
    EXPECT_FLOAT_EQ(Fill(), 0);
    ChatManager::SetEnabled(true);
    ChatManager::DisplayMessage(Message(signpost, "Open again", ChatImportances::Signpost));
    Step(12);
    EXPECT_EQ(Shown(), "Open again");
}

TEST_F(ChatManagerTest, MessagesWithoutASpeakerAreIgnored) {
    ChatManager::DisplayMessage(Message(nullptr, "Nobody", ChatImportances::NPC));
    ChatManager::DisplayMessage(nullptr);
    Step(12);
    EXPECT_FALSE(balloon->Displaying());
    Engine::SceneObject* gone = Speaker("Gone", {});
    // The message is built while its speaker still exists and is displayed after the speaker is
    // destroyed, so the check has to happen in the display call or later, not only when the
    // message is made.
    auto message = Message(gone, "Gone", ChatImportances::NPC);
    world->DestroyImmediate(gone);
    ChatManager::DisplayMessage(message);
    Step(12);
    EXPECT_FALSE(balloon->Displaying());
}

TEST_F(ChatManagerTest, ATermMessageFollowsTheLanguageAndAChangeEmptiesTheBalloon) {
    auto message = std::make_shared<WithoutTimeReadingChatData>(villager, "Key://balloons/npc/oldman", false);
    int relocalized = 0;
    message->onLocalizeEvent = [&] { ++relocalized; };
    ChatManager::DisplayMessage(message);
    Step(12);
    EXPECT_EQ(Shown(), "Come closer, young one!");
    // No frame is stepped before the checks below, so the new text, the emptied balloon and the
    // hidden lines must all result from this call itself.
    Brem::Core::Get<Brem::Services::ILocalizationService>()->SetCurrentLanguage("es");
    EXPECT_EQ(relocalized, 1);
    EXPECT_EQ(Shown(), "¡Acércate, joven!");
    EXPECT_FLOAT_EQ(Fill(), 0);
    EXPECT_FLOAT_EQ(balloon->LineFillAmount(), 0);
    EXPECT_FALSE(LinesOn());
    EXPECT_TRUE(balloon->Displaying()) << "the balloon is emptied, not hidden";

    // Closing the options also localizes the message anew, even though the language has not
    // changed since.
    Brem::Services::Events::Trigger<Brem::Services::E_OnOptionsClosed>();
    EXPECT_EQ(relocalized, 2);
}

TEST_F(ChatManagerTest, TheLineRunsFromAboveTheSpeakerToTheBalloonAndKeepsItsScreenWidth) {
    ChatManager::DisplayMessage(Message(villager, "Line", ChatImportances::NPC));
    Step(12);
    Engine::LineRenderer* front = balloon->lineRenderer.Get();
    // ASSERT, because the lines below index both points: 0 is the balloon's end and 1 the
    // speaker's.
    ASSERT_EQ(front->points.size(), 2u);
    EXPECT_NEAR(front->points[1].x, -3, 1e-4);
    EXPECT_NEAR(front->points[1].y, 1.65f, 1e-4);
    EXPECT_NEAR(front->points[1].z, -9, 1e-4) << "in front of the camera";
    // The balloon's end: 14 pixels into the 200-pixel balloon at the top centre of the screen,
    // 2 above its bottom 60 pixels down: (74, 122) on the screen, 8 pixels a unit from the centre.
    EXPECT_NEAR(front->points[0].x, -10.75f, 1e-3);
    // With the screen's centre at (160, 90), the point (74, 122) becomes (74 - 160) / 8 = -10.75
    // and (122 - 90) / 8 = 4.
    EXPECT_NEAR(front->points[0].y, 4.0f, 1e-3);
    EXPECT_EQ(balloon->lineRendererBack.Get()->points, front->points);
    const float width = front->width;
    // Doubling the orthographic size halves everything on the screen, so the line's world width
    // must double to look the same. The width is recomputed in the following frame.
    camera->orthographicSize *= 2;
    Step();
    EXPECT_NEAR(front->width, width * 2, 1e-5);
}

// Steps no frames, so the portrait has to be chosen inside DisplayMessage.
TEST_F(ChatManagerTest, ThePortraitIsTheSpeakersSpriteUnlessAnOverrideGivesOne) {
    auto own = villager->GetComponent<Engine::SpriteRenderer>()->sprite;
    ChatManager::DisplayMessage(Message(villager, "Me", ChatImportances::NPC));
    EXPECT_EQ(balloon->chatPortrait.Get()->sprite, own);

    Engine::SceneObject* child = world->CreateObject("Face");
    child->GetTransform().SetParent(&villager->GetTransform(), false);
    // The override sits on a child of the speaker, so the search must go below the speaker's own
    // object and prefer what it finds to the speaker's sprite.
    auto* face = child->AddComponent<Brem::PortraitOverride>();
    face->sprite = Engine::Sprites::Solid(4, 4, Engine::Color32(0, 0, 0, 255));
    ChatManager::DisplayMessage(Message(villager, "Me again", ChatImportances::NPC));
    EXPECT_EQ(balloon->chatPortrait.Get()->sprite, face->sprite);

    // A speaker without a sprite of its own shows its parent's.
    Engine::SceneObject* mouth = world->CreateObject("Mouth");
    mouth->GetTransform().SetParent(&signpost->GetTransform(), false);
    ChatManager::DisplayMessage(Message(mouth, "Signs speak", ChatImportances::BackdoorMaster));
    EXPECT_EQ(balloon->chatPortrait.Get()->sprite, signpost->GetComponent<Engine::SpriteRenderer>()->sprite);
}

// Runs without the fixture, so it clears the service registry and provides what messages need for
// their texts. Both database interfaces hand out the same in-memory object.
TEST(ChatDataTest, MessagesAreTheSameOnlyByIdentity) {
    Brem::Core::Reset();
    Engine::Localization tables{std::filesystem::path{}};
    auto options = std::make_shared<Brem::Services::MemoryDatabase>();
    Brem::Core::Provide<Brem::Services::IOptionsDatabase>([options] { return options; });
    Brem::Core::Provide<Brem::Services::IDataBase>([options] { return options; });
    // The provider refers to the local tables, so the Reset at the end of the test must come while
    // they still exist.
    Brem::Core::Provide<Brem::Services::ILocalizationService>(
        [&] { return std::make_shared<Brem::Services::LocalizationLexProvider>(tables); });
    WithoutTimeReadingChatData a(nullptr, "same", false);
    WithoutTimeReadingChatData b(nullptr, "same", false);
    EXPECT_TRUE(a.Equals(&a));
    EXPECT_FALSE(a.Equals(&b));
    EXPECT_FALSE(a.Equals(nullptr));
    EXPECT_NE(a.Guid(), b.Guid());
    EXPECT_EQ(a.HashCode(), a.Guid().Hash() - 737073652u);
    EXPECT_FALSE(a.IsTwitchMessage());
    // EXPECT_THROW checks only the exception's type, so the inner catch compares the text and
    // rethrows for the outer check.
    EXPECT_THROW(
        {
            try {
                (void)a.GetMessage();
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), "This is not a Twitch chat data");
                throw;
            }
        },
        std::logic_error);
    a.SetMessage("changed");
    EXPECT_EQ(a.Message(), "changed");
    Brem::Core::Reset();
}

}  // namespace
