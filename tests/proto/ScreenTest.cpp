/*
 * Checks the prototype's on-screen parts: the camera margin for touch controls, the speech bubble,
 * the treasure banner, rounded tiles, the picture pass and some small helpers. Most tests build
 * the objects in the fixture's world, send a message or change a fake, step a known number of
 * frames at sixty per second and read the resulting scale, text or pixels. Timed effects are
 * sampled on both sides of a change, so the frame counts belong to the checks. The pure
 * calculations are called directly and use no fixture.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ProtoFixture.hpp"
#include "engine/camera/CameraRooms.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/platform/PlatformId.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "presentation/PresentationTypes.hpp"
#include "proto/ProtoTypes.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/text/TextLabel.hpp"
#include "presentation/camera/CameraBottomMargin.hpp"
#include "proto/screen/ChatManager.hpp"
#include "proto/screen/DisplayControlsChat.hpp"
#include "proto/screen/EditingAids.hpp"
#include "proto/screen/GamePanel.hpp"
#include "proto/screen/RoundedCorners.hpp"
#include "proto/screen/SmallComponents.hpp"
#include "proto/screen/TreasureTextManager.hpp"
#include "services/events/EventRecords.hpp"
#include "services/localization/ILocalizationService.hpp"

namespace {

using namespace ProtoTest;
using Brem::Services::UIInputMode;

/// Translations that name the language and the term: "[en] proto/key".
class NamedTexts : public Brem::Services::ILocalizationService {
public:
    std::string language = "en";
    // Consulted before the generated text and regardless of the language, for tests that need
    // placeholders such as {0} in a message.
    std::map<std::string, std::string> patterns;
    bool Monolanguage() const override { return false; }
    bool IsLanguageSelected() const override { return true; }
    std::string CurrentLanguage() const override { return language; }
    void SetCurrentLanguage(const std::string& code) override { language = code; }
    // Listeners are dropped, so changing the language announces nothing; a test has to change it
    // before the text is looked up.
    Brem::EventToken AddOnLocalizeEvent(std::function<void()>) override { return 0; }
    bool RemoveOnLocalizeEvent(Brem::EventToken) override { return false; }
    Brem::Services::EndingStrings GetEndingString(Brem::EndingTypes) override { return {}; }
    std::string GetLocalizedCameraZone(std::string_view) override { return {}; }
    std::string GetLocalizedItem(Brem::ItemTypes) override { return {}; }
    // With no pattern stored, "general/jump" becomes "[en] general/jump", so an expected string
    // shows both the language used and that a lookup took place.
    std::string GetLocalizedString(std::string_view key, std::string_view) override {
        if (auto it = patterns.find(std::string(key)); it != patterns.end()) return it->second;
        return "[" + language + "] " + std::string(key);
    }
    std::vector<std::string> GetLanguageCodes() const override { return {"en", "es"}; }
    std::string GetLanguageName(std::string_view) const override { return {}; }
    void Refresh() override {}
};

class ProtoScreen : public ProtoFixture {
protected:
    // Runs after the base constructor, which resets the container; provided any earlier, the texts
    // would be wiped.
    ProtoScreen() {
        Brem::Core::Provide<Brem::Services::ILocalizationService>([t = texts] { return t; });
    }
    std::shared_ptr<NamedTexts> texts = std::make_shared<NamedTexts>();
};

// --- the game panel ------------------------------------------------------------------------------

class GamePanelFit : public ProtoScreen {
protected:
    // The rig comes first because the panel adjusts the camera margin as soon as it is added: the
    // tests read the offset with no frame in between.
    Proto::GamePanel* MakePanel() {
        Engine::SceneObject* rig = world->CreateObject("Camera Rig");
        camera = rig->AddComponent<Engine::Camera>();
        margin = rig->AddComponent<Brem::CameraBottomMargin>();
        return world->CreateObject("Game Panel")->AddComponent<Proto::GamePanel>();
    }
    // These point at the rig of the latest MakePanel call and dangle once that rig is destroyed,
    // until the next call replaces them.
    Engine::Camera* camera = nullptr;
    Brem::CameraBottomMargin* margin = nullptr;
};

TEST_F(GamePanelFit, TheCameraKeepsTheControlsShareFreeOnlyInTheBottomLayout) {
    struct Case {
        const char* name;
        bool available;
        UIInputMode mode;
        // Not the controls' share itself: a proportion of 0.25 gives an offset of 0.305 in the
        // bottom layout and 0 otherwise.
        float offset;
    };
    const Case cases[] = {
        {"bottom", true, UIInputMode::Bottom, 0.305f},
        {"transparent", true, UIInputMode::Transparent, 0},
        {"gamepad", true, UIInputMode::Gamepad, 0},
        {"without touch controls", false, UIInputMode::Bottom, 0},
    };
    for (const Case& c : cases) {
        // The layout is set before the panel exists, so this test covers the state read at
        // creation; later changes are covered by the next one.
        touch->available = c.available;
        touch->mode = c.mode;
        touch->proportion = 0.25f;
        Proto::GamePanel* panel = MakePanel();
        EXPECT_NEAR(margin->VerticalOffset(), c.offset, 1e-6) << c.name;
        world->Destroy(&panel->Owner());
        // Both panel and rig go, and a frame passes, so that the next case's panel finds just its
        // own camera and margin.
        world->Destroy(&margin->Owner());
        Step();
    }
}

TEST_F(GamePanelFit, FollowsLayoutChangesAndStopsTheCameraWhileTheControlsAreAdjusted) {
    touch->mode = UIInputMode::Transparent;
    Proto::GamePanel* panel = MakePanel();
    EXPECT_FLOAT_EQ(margin->VerticalOffset(), 0);
    // The new mode is in place before the event goes out, because the event is default-constructed
    // and the panel is expected to follow the provider.
    touch->mode = UIInputMode::Bottom;
    touch->dataChanged.Invoke(Brem::Services::UIInputDataChangeEvent{});
    EXPECT_NEAR(margin->VerticalOffset(), 0.305f, 1e-6);

    Brem::Services::E_UIInputAdjustmentModeChanged adjusting;
    adjusting.active = true;
    // No frame is stepped before the check, so the event has to reach the panel, and the panel the
    // camera, within this call.
    Brem::Services::Events::Trigger<Brem::Services::E_UIInputAdjustmentModeChanged>(adjusting);
    EXPECT_FALSE(camera->Enabled());
    adjusting.active = false;
    Brem::Services::Events::Trigger<Brem::Services::E_UIInputAdjustmentModeChanged>(adjusting);
    EXPECT_TRUE(camera->Enabled());

    world->Destroy(&panel->Owner());
    Step();
    // Counted after a frame, when the destruction has been carried out. A listener left behind
    // would be called on a panel that no longer exists.
    EXPECT_EQ(touch->dataChanged.Count(), 0u) << "a destroyed panel stops listening";
}

// --- the speech bubble ---------------------------------------------------------------------------

class SpeechBubble : public ProtoScreen {
protected:
    // Places the camera at x 10, y 2, z -10 with size 4, the numbers from which the line's
    // expected points are worked out. The bubble stays inactive until its line and label are
    // assigned, and one frame runs before each test.
    SpeechBubble() {
        Engine::SceneObject* cam = world->CreateObject("Main Camera");
        cam->GetTransform().SetPosition({10, 2, -10});
        cam->AddComponent<Engine::Camera>()->orthographicSize = 4;
        Engine::SceneObject* bubble = world->CreateObject("Bubble");
        bubble->SetActive(false);
        line = world->CreateObject("Line")->AddComponent<Engine::LineRenderer>();
        label = world->CreateObject("Text")->AddComponent<Engine::TextLabel>();
        chat = bubble->AddComponent<Proto::ChatManager>();
        chat->lineRenderer = line;
        chat->text = label;
        bubble->SetActive(true);
        first = world->CreateObject("Sign");
        first->GetTransform().SetPosition({12, 0, 0});
        second = world->CreateObject("Old Man");
        second->GetTransform().SetPosition({6, 1, 0});
        Step();
    }
    // The bubble scales between 0, hidden, and 1, fully shown; x stands for the whole scale.
    float Scale() const { return chat->GetTransform().LocalScale().x; }
    // Adding a half rounds to the nearest frame. A product that lands just below 21, as 0.35 times
    // 60 may in floating point, would otherwise be cut to 20.
    void StepSeconds(float s) { Step(static_cast<int>(s * 60 + 0.5f)); }

    Proto::ChatManager* chat = nullptr;
    Engine::LineRenderer* line = nullptr;
    Engine::TextLabel* label = nullptr;
    Engine::SceneObject* first = nullptr;
    Engine::SceneObject* second = nullptr;
};

TEST_F(SpeechBubble, StartsHiddenWithAnEmptyLine) {
    EXPECT_FLOAT_EQ(Scale(), 0);
    EXPECT_FALSE(line->Enabled());
    ASSERT_EQ(line->points.size(), 2u);
    // Both ends coincide, so the line has no length, and it starts at 2 + 0.5 * 4 = 4.
    EXPECT_EQ(line->points[0], line->points[1]);
    EXPECT_FLOAT_EQ(line->points[0].y, 2 + 0.5f * 4);
}

TEST_F(SpeechBubble, ShowsTheTranslatedMessageJoinedToTheSpeaker) {
    // The call is static and names no bubble, so the message has to find the one that woke in this
    // world.
    Proto::ChatManager::DisplayMessage("proto/sign", first);
    // Set at once, before any frame; the scale needs the 21 frames stepped below to reach 1.
    EXPECT_TRUE(chat->Displaying());
    EXPECT_TRUE(line->Enabled());
    StepSeconds(0.35f);
    EXPECT_NEAR(Scale(), 1, 1e-3);
    EXPECT_EQ(label->text, "[en] proto/sign");
    EXPECT_EQ(chat->LineTarget(), first);
    ASSERT_EQ(line->points.size(), 2u);
    EXPECT_FLOAT_EQ(line->points[0].x, 10);
    // 2 + 0.51 * 4 = 4.04, slightly higher than the 4 of the hidden line.
    EXPECT_FLOAT_EQ(line->points[0].y, 2 + 0.51f * 4);
    EXPECT_FLOAT_EQ(line->points[1].x, 12);
    // The sign stands at y 0, so the line ends 0.75 above the speaker's position.
    EXPECT_FLOAT_EQ(line->points[1].y, 0.75f);
    EXPECT_FLOAT_EQ(line->points[1].z, -9) << "one in front of the camera";
}

// The switch runs in sequence. After 12 frames the bubble is below half size with the old text,
// after 21 the new text and speaker are in place, and 21 more bring it back to full size. Swapping
// the text earlier would show the new words in a shrinking bubble.
TEST_F(SpeechBubble, ASecondMessageHidesTheFirstBeforeItShows) {
    Proto::ChatManager::DisplayMessage("proto/sign", first);
    StepSeconds(0.4f);
    // This variant shows its text as given: the label later reads "hello", not "[en] hello".
    Proto::ChatManager::DisplayMessageAsText("hello", second);
    EXPECT_TRUE(chat->Displaying());
    EXPECT_EQ(chat->LineTarget(), nullptr) << "the first speaker is let go at once";
    StepSeconds(0.2f);
    EXPECT_LT(Scale(), 0.5f) << "shrinking";
    EXPECT_EQ(label->text, "[en] proto/sign") << "the old text until the bubble is hidden";
    StepSeconds(0.15f);
    EXPECT_EQ(label->text, "hello");
    EXPECT_EQ(chat->LineTarget(), second);
    StepSeconds(0.35f);
    EXPECT_NEAR(Scale(), 1, 1e-3);
}

TEST_F(SpeechBubble, LeavingHidesTheBubbleEvenWhenAnotherMessageWasStartedSince) {
    Proto::ChatManager::DisplayMessage("proto/sign", first);
    StepSeconds(0.4f);
    Proto::ChatManager::DisplayMessage("proto/old_man", second);
    // Six frames in, the first message is still shrinking and the second is waiting for its turn,
    // so hiding must also cancel the waiting one.
    StepSeconds(0.1f);
    Proto::ChatManager::HideMessage();
    EXPECT_FALSE(chat->Displaying());
    EXPECT_FALSE(line->Enabled());
    // Sixty frames are far more than the 21 a switch takes, so a second message that was still
    // pending would have appeared by now.
    StepSeconds(1);
    EXPECT_NEAR(Scale(), 0, 1e-3);
    EXPECT_EQ(chat->LineTarget(), nullptr) << "the second show never came";
    EXPECT_EQ(label->text, "[en] proto/sign");
}

TEST_F(SpeechBubble, TheControlsMessageNamesTheKeysOnListedPlatformsAndTheActionsElsewhere) {
    // The first placeholder takes the jump control and the second the action control.
    texts->patterns["proto/controls"] = "Jump with {0}, act with {1}.";
    auto* area = world->CreateObject("Controls Sign")->AddComponent<Proto::DisplayControlsChat>();
    area->localizedTextToDisplay = "proto/controls";
    // Lists whatever platform the test runs on, so the key branch is taken everywhere. The names
    // come from the input fake: "z" and "x", shown in capitals.
    area->platformRequirementForButtons.platforms = {Engine::CurrentPlatform()};
    EXPECT_EQ(area->Message(), "Jump with Z, act with X.");
    // An empty list matches no platform, so the message falls back to action names. These are
    // looked up as terms themselves and come back in the "[en] ..." form.
    area->platformRequirementForButtons.platforms.clear();
    EXPECT_EQ(area->Message(), "Jump with [en] general/jump, act with [en] general/action.");
    area->Display();
    StepSeconds(0.35f);
    EXPECT_EQ(label->text, "Jump with [en] general/jump, act with [en] general/action.");
    // Display passes the area's own object as the speaker, so the line points at the sign that was
    // read.
    EXPECT_EQ(chat->LineTarget(), &area->Owner());
}

// --- the treasure banner -------------------------------------------------------------------------

TEST_F(ProtoScreen, TheTreasureBannerShowsInTheCurrentLanguageForFourSecondsAndATenth) {
    Engine::SceneObject* banner = world->CreateObject("Banner");
    // Inactive until its label is assigned, for the same reason as the speech bubble.
    banner->SetActive(false);
    auto* label = world->CreateObject("Banner Text")->AddComponent<Engine::TextLabel>();
    auto* manager = banner->AddComponent<Proto::TreasureTextManager>();
    manager->text = label;
    banner->SetActive(true);
    Step();
    EXPECT_FLOAT_EQ(banner->GetTransform().LocalScale().x, 0);

    // Changed after the banner woke, so Spanish text proves that the term is looked up when the
    // message is shown.
    texts->language = "es";
    Proto::TreasureTextManager::DisplayMessage("proto/item/sword");
    // 49 frames at a sixtieth are 0.82 s, late enough for the banner to have grown to full size.
    Step(49);  // 0.8 s
    EXPECT_EQ(label->text, "[es] proto/item/sword");
    EXPECT_NEAR(banner->GetTransform().LocalScale().x, 1, 1e-3);
    // 49 + 170 = 219 frames, or 3.65 s, and the banner must still be at full size.
    Step(170);  // to 3.65 s
    EXPECT_NEAR(banner->GetTransform().LocalScale().x, 1, 1e-3) << "held for three seconds";
    // 219 + 28 = 247 frames, or 4.12 s, just past the end.
    Step(28);  // to 4.12 s
    EXPECT_NEAR(banner->GetTransform().LocalScale().x, 0, 1e-3) << "gone after 4.1 s";
}

// --- rounded tiles -------------------------------------------------------------------------------

TEST_F(ProtoScreen, ATileRoundsTheCornersNoNeighbourTouches) {
    struct Case {
        const char* name;
        std::vector<Engine::Vec2> neighbours;
        int mask;
    };
    // A corner is rounded when neither of the two sides that meet there has a neighbour. Ground
    // below and right leaves only the top left, mask 1; no neighbours leave all four, mask 9. Two
    // opposite neighbours already touch every corner, so they give 0, as three or four do.
    const Case cases[] = {
        {"none", {}, 9},
        {"below", {{0, -1}}, 5},
        {"left", {{-1, 0}}, 6},
        {"above", {{0, 1}}, 7},
        {"right", {{1, 0}}, 8},
        {"below and right", {{0, -1}, {1, 0}}, 1},
        {"left and below", {{-1, 0}, {0, -1}}, 2},
        {"above and left", {{0, 1}, {-1, 0}}, 3},
        {"right and above", {{1, 0}, {0, 1}}, 4},
        {"above and below", {{0, 1}, {0, -1}}, 0},
        {"left and right", {{-1, 0}, {1, 0}}, 0},
        {"three", {{-1, 0}, {1, 0}, {0, -1}}, 0},
        {"four", {{-1, 0}, {1, 0}, {0, -1}, {0, 1}}, 0},
    };
    const Engine::Vec2 at{20, 20};
    for (const Case& c : cases) {
        std::vector<Engine::SceneObject*> made;
        for (Engine::Vec2 n : c.neighbours) {
            Engine::SceneObject* o = world->CreateObject("Neighbour");
            // Offsets are whole units and the boxes are one unit wide, so a neighbour below sits
            // at (20, 19) and its top edge meets the tile's bottom edge at 19.5.
            o->GetTransform().SetPosition(Engine::Vec3(at + n));
            o->AddComponent<Engine::BoxCollider2D>()->SetSize({1, 1});
            made.push_back(o);
        }
        Engine::SceneObject* tile = world->CreateObject("Tile");
        tile->GetTransform().SetPosition(Engine::Vec3(at));
        tile->AddComponent<Engine::BoxCollider2D>()->SetSize({1, 1});
        auto* sr = tile->AddComponent<Engine::SpriteRenderer>();
        sr->sprite = Engine::Sprites::Solid(8, 8, Engine::Color32{200, 100, 50, 255});
        auto* corners = tile->AddComponent<Proto::RoundedCorners>();
        // Neighbours and tile all exist before this frame, so the mask is worked out with every
        // collider in place.
        Step();
        EXPECT_EQ(corners->maskID, c.mask) << c.name;
        made.push_back(tile);
        // Every case uses the same spot, and a neighbour left over would change the next case's
        // mask.
        for (Engine::SceneObject* o : made) world->Destroy(o);
        Step();
    }
}

TEST_F(ProtoScreen, TheMaskCutsOnlyTheRoundedCornersOutOfTheTile) {
    const Engine::SpriteRef tile = Engine::Sprites::Solid(8, 8, Engine::Color32{200, 100, 50, 255});
    const Engine::SpriteRef groundBelowAndRight = Proto::RoundedCorners::Masked(tile, 1);
    // Pixel rows count downwards from the top: (0, 0) is the top left and (0, 7) the bottom left.
    EXPECT_EQ(groundBelowAndRight->PixelAt(0, 0).a, 0) << "top left rounded";
    EXPECT_EQ(groundBelowAndRight->PixelAt(1, 0).a, 0);
    // The cut takes (0, 0) and (1, 0) but stops short of (1, 1), so it follows a small curve and
    // not a square block.
    EXPECT_EQ(groundBelowAndRight->PixelAt(1, 1).a, 255);
    EXPECT_EQ(groundBelowAndRight->PixelAt(7, 0).a, 255) << "top right kept";
    EXPECT_EQ(groundBelowAndRight->PixelAt(0, 7).a, 255) << "bottom left kept";
    const Engine::SpriteRef alone = Proto::RoundedCorners::Masked(tile, 9);
    // Naming std::pair once is enough: the plain braces after it convert to that element type.
    for (auto [x, y] : {std::pair{0, 0}, {7, 0}, {0, 7}, {7, 7}}) EXPECT_EQ(alone->PixelAt(x, y).a, 0);
    EXPECT_EQ(Proto::RoundedCorners::Masked(tile, 0), tile) << "nothing to round";
}

// --- the full-picture pass ----------------------------------------------------------------------

TEST_F(ProtoScreen, ThePicturePassTintsTheCamerasPictureThroughItsMaterial) {
    Brem::RegisterPresentationTypes();
    Proto::RegisterProtoTypes();
    // Type and field are found by their text names, so renaming either one breaks this lookup and
    // the scenes that store those names.
    const Engine::TypeInfo* type = Engine::TypeRegistry::Find("Proto.PostprocessStep");
    ASSERT_NE(type, nullptr);
    EXPECT_NE(type->FindField("material"), nullptr) << "scenes give the pass its material";

    auto* render = world->AddSystem<Engine::RenderSystem>();
    Engine::SceneObject* cam = world->CreateObject("Main Camera");
    auto* camera = cam->AddComponent<Engine::Camera>();
    // Nothing else in this world is drawn, so the background colour fills the picture and a single
    // pixel can speak for it.
    camera->backgroundColor = Engine::Color32{200, 100, 40, 255}.ToColor();
    auto* pass = cam->AddComponent<Proto::PostprocessStep>();
    auto material = std::make_shared<Engine::Material>();
    material->color = {1, 0.5f, 0, 1};
    pass->material = material;
    render->Render(*world);
    // Each channel is multiplied by the material's: 200 * 1 = 200, 100 * 0.5 = 50, 40 * 0 = 0,
    // with alpha unchanged.
    EXPECT_EQ(render->GetFramebuffer().GetImage().GetPixel(10, 10), (Engine::Color32{200, 50, 0, 255}));
}

// --- small aids ----------------------------------------------------------------------------------

TEST(ProtoAnimators, TheSecondFrameShowsWhenTheRoundedStepIsOdd) {
    struct Case {
        double seconds;
        float speed;
        bool second;
    };
    // Seconds times speed is rounded, and an odd result shows the second frame: 0.4 * 2 = 0.8
    // gives 1, and 1.0 * 3 gives 3. Halves go to the even neighbour; rounding them upwards would
    // turn 0.5 and 2.5 into 1 and 3 and show the wrong frame.
    const Case cases[] = {{0, 2, false}, {0.2, 2, false}, {0.4, 2, true}, {0.75, 2, false} /* 1.5 to 2 */,
                          {0.25, 2, false} /* 0.5 to 0 */, {1.25, 2, false} /* 2.5 to 2 */, {1.0, 3, true}};
    for (const Case& c : cases)
        EXPECT_EQ(Proto::SecondFrameAt(c.seconds, c.speed), c.second) << c.seconds << " s at " << c.speed;
}

TEST_F(ProtoScreen, ASpinnerTurnsByItsSpeedEveryFrame) {
    auto* spin = world->CreateObject("Fairy")->AddComponent<Proto::RotateContinuously>();
    spin->rotationSpeed = 3;
    Step(10);
    // 10 frames of 3 make 30, so the speed is an amount per frame. Taken per second it would give
    // only 0.5 here.
    EXPECT_NEAR(spin->GetTransform().LocalRotation(), 30, 1e-3);
}

TEST(ProtoEditingAids, SnapToTheEighthsAndSquareTheRooms) {
    // Values are rounded in units of 0.125: 1.06 * 8 = 8.48 gives 8, which is 1.0.
    EXPECT_FLOAT_EQ(Proto::PixelPositionFixer::Snap(1.06f), 1.0f);
    EXPECT_FLOAT_EQ(Proto::PixelPositionFixer::Snap(1.0625f), 1.0f) << "a half rounds to even";
    // 1.1875 * 8 = 9.5 is a tie again, but here the even neighbour is 10, so it goes up to 1.25.
    EXPECT_FLOAT_EQ(Proto::PixelPositionFixer::Snap(1.1875f), 1.25f);
    EXPECT_FLOAT_EQ(Proto::PixelPositionFixer::Snap(-0.2f), -0.25f);

    // A bare world is enough, because FixRooms is called directly on the component and no frame
    // has to run.
    Engine::World world;
    auto* rooms = world.CreateObject("Rig")->AddComponent<Engine::CameraRooms>();
    rooms->rooms.resize(2);
    rooms->rooms[0].rect = {2.3f, -1.7f, 10.4f, 7.2f};  // 10 by 7: the odd height moves y
    rooms->rooms[1].rect = {4.6f, 3.2f, 8.5f, 5.5f};    // 8 (half to even) by 6
    Proto::RoomFixer::FixRooms(*rooms);
    EXPECT_FLOAT_EQ(rooms->rooms[0].rect.width, 10);
    EXPECT_FLOAT_EQ(rooms->rooms[0].rect.height, 7);
    // An even width leaves x as it was, fraction included; the position is not rounded for its own
    // sake.
    EXPECT_FLOAT_EQ(rooms->rooms[0].rect.x, 2.3f);
    // With height 7 the centre goes to a half unit, from -1.7 to -1.5, which puts the edges, 3.5
    // away, on whole numbers.
    EXPECT_FLOAT_EQ(rooms->rooms[0].rect.y, -1.5f);
    EXPECT_FLOAT_EQ(rooms->rooms[1].rect.width, 8);
    // 5.5 lies halfway between 5 and 6 and goes to the even 6, just as 8.5 goes down to 8.
    EXPECT_FLOAT_EQ(rooms->rooms[1].rect.height, 6);
    EXPECT_FLOAT_EQ(rooms->rooms[1].rect.x, 4.6f);
}

}  // namespace
