/*
 * Drives menu items that change settings (key bindings, input layout, number of players, volume)
 * inside a working menu and checks the state behind them as well as what the row shows. A test
 * creates a StandardInput where bindings matter, builds its items through Menu, which returns once
 * the menu is shown and its cool-down is over, and then taps scripted keys or calls the item
 * directly. Results are read from the item, its row, the input data and the preferences store. The
 * waits between taps matter, because menu movement and key capture both turn away input that comes
 * too early.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KitFixture.hpp"
#include "character/common/TimeManager.hpp"
#include "character/input/StandardInput.hpp"
#include "character/persistence/CharacterLoader.hpp"
#include "engine/Input.hpp"
#include "engine/Preferences.hpp"
#include "engine/Transform.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/Resources.hpp"
#include "engine/text/TextTypes.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UITypes.hpp"
#include "kit/audio/AudioManager.hpp"
#include "kit/hazards/EscapeKeyHandler.hpp"
#include "kit/menu/UIBasicMenu.hpp"
#include "kit/menu/UIMenuItemRenderers.hpp"
#include "kit/menu/UIMenuItem_KeyConfig.hpp"
#include "kit/menu/UIMenuItem_NumberOfPlayers.hpp"
#include "kit/menu/UIMenuItem_SwitchInputType.hpp"
#include "kit/menu/UIMenuItem_Volume.hpp"
#include "kit/menu/UIVolumePip.hpp"

using namespace Stridekit;
using namespace Stridekit::Extras;
using Engine::KeyCode;

namespace {

// Adds the input system and the UI and text types to the kit fixture. The list of characters to
// load is static and would carry over from one test to the next, so it is cleared both before and
// after each test.
class KitMenuItems : public KitTests::KitFixture {
protected:
    KitMenuItems() {
        world->AddSystem<Engine::InputSystem>();
        Engine::RegisterUITypes();
        Engine::RegisterTextTypes();
        CharacterLoader::ClearCharactersToLoad();
    }
    ~KitMenuItems() override { CharacterLoader::ClearCharactersToLoad(); }

    StandardInput* Input() {
        Engine::SceneObject* o = Object("Player");
        world->BeginBatch();
        auto* in = o->AddComponent<StandardInput>();
        // The name becomes part of the preference keys checked below, "SK.Input.KitTest" and
        // "SK.CurrentInputKitTest". As the fixture empties the store, a first input starts from
        // its defaults, which the tests expect to be Z for jump and X for run.
        in->dataToLoad = "KitTest";
        world->EndBatch();
        return in;
    }

    /// A shown menu over items made by `add` on child objects, from the given row template.
    UIBasicMenu* Menu(const std::function<void(Engine::SceneObject& menuObject)>& add,
                      const std::string& rowTemplate = "Kit/MenuRow") {
        // The items hang directly under the menu object, while Rows is a separate child that
        // serves as the visible part. A second call replaces the menu member, so a test that
        // rebuilds its menu must destroy the old one before calling again.
        Engine::SceneObject* menuObject = Object("Menu");
        Engine::SceneObject* rows = Object("Rows");
        Engine::RectTransform::Require(*rows);
        rows->GetTransform().SetParent(&menuObject->GetTransform());
        world->BeginBatch();
        // Runs before the menu component is added and inside the open batch, so the items exist,
        // with the fields the callback gave them, when the batch ends.
        add(*menuObject);
        menu = menuObject->AddComponent<UIBasicMenu>();
        menu->visibleComponent = rows;
        menu->menuItemTemplate = Engine::Resources::Load<Engine::ObjectTemplate>(rowTemplate);
        world->EndBatch();
        // Three frames for the menu to appear plus 12 for the 0.2 s cool-down that being shown
        // starts. Without this wait the first arrow tap of a test could be ignored.
        Step(3 + Frames(0.2f));
        return menu;
    }
    template <class T> T* Item(Engine::SceneObject& parent, const std::string& name) {
        Engine::SceneObject* o = Object(name);
        // The parent is set before the component is added, so the item is already below its menu
        // when it comes into being.
        o->GetTransform().SetParent(&parent.GetTransform());
        return o->AddComponent<T>();
    }
    void Tap(KeyCode key) {
        // Exactly one frame follows the key, so the checks after a Tap see the result of that
        // frame and tests can count their delays in frames.
        Engine::Input::Script().TapKey(key);
        Step();
    }
    // Needs a menu built by Menu beforehand, since the row is looked up through the menu member.
    Engine::TextLabel* RowText(UIMenuItem& item) { return menu->RowFor(item)->GetComponent<Engine::TextLabel>(); }

    UIBasicMenu* menu = nullptr;
};

// The capture opens with the confirm but takes keys only after 0.1 s, and a key that comes too
// early leaves it open instead of ending it. While it waits, the menu accepts no input, so the key
// being bound cannot also work the menu.
TEST_F(KitMenuItems, KeyCaptureIgnoresKeysWithinATenthOfASecondOfTheConfirmThenBindsAndSaves) {
    StandardInput* input = Input();
    UIMenuItem_KeyConfig* jump = nullptr;
    Menu([&](Engine::SceneObject& m) {
        jump = Item<UIMenuItem_KeyConfig>(m, "Jump");
        jump->title = "Jump";
        jump->keyType = KeyType::JUMP;
        jump->action = UIMenuAction::CONFIGURE_KEY;
        jump->input = input;
    });
    EXPECT_EQ(RowText(*jump)->text, "Jump Z");
    Tap(KeyCode::Return);
    ASSERT_TRUE(jump->CheckingForKey());
    EXPECT_FALSE(menu->AcceptingInput());
    EXPECT_EQ(jump->ExtraInfo(), "?");
    // Two frames and the frame of the tap put K 3/60 = 0.05 s after the confirm. Six more frames
    // and the next tap put C at 10/60, about 0.17 s, which is past the limit.
    Step(2);
    Tap(KeyCode::K);
    EXPECT_TRUE(jump->CheckingForKey()) << "a key pressed 0.05 s after the confirm is not taken";
    EXPECT_EQ(input->inputData.jump, KeyCode::Z);
    Step(Frames(0.1f));
    Tap(KeyCode::C);
    EXPECT_FALSE(jump->CheckingForKey());
    EXPECT_EQ(input->inputData.jump, KeyCode::C);
    EXPECT_EQ(RowText(*jump)->text, "Jump C");
    EXPECT_TRUE(Engine::Preferences::HasKey("SK.Input.KitTest")) << "the bindings are saved";
    // The menu is checked one frame after the binding was made, not in the same frame.
    Step();
    EXPECT_TRUE(menu->AcceptingInput());
}

TEST_F(KitMenuItems, EscapeCancelsTheCaptureKeepsTheBindingAndGivesInputBackToTheMenu) {
    StandardInput* input = Input();
    auto* escape = Object("Escape")->AddComponent<EscapeKeyHandler>();
    // The item's input field is left unset here, unlike in the jump test, and the row is still
    // expected to show the binding of the player's input.
    UIMenuItem_KeyConfig* run = nullptr;
    Menu([&](Engine::SceneObject& m) {
        run = Item<UIMenuItem_KeyConfig>(m, "Run");
        run->title = "Run";
        run->keyType = KeyType::RUN;
        run->action = UIMenuAction::CONFIGURE_KEY;
    });
    Tap(KeyCode::Return);
    EXPECT_EQ(RowText(*run)->text, "Run ?");
    EXPECT_FALSE(escape->Enabled()) << "escape belongs to the capture now";
    // Half a second is well past the 0.1 s in which the capture ignores keys, so the escape is
    // taken.
    Step(Frames(0.5f));
    Tap(KeyCode::Escape);
    EXPECT_FALSE(run->CheckingForKey());
    EXPECT_EQ(input->inputData.run, KeyCode::X);
    EXPECT_EQ(RowText(*run)->text, "Run X");
    // After one more frame the handler is enabled again. That the game is still not paused shows
    // that the same key press did not reach it as well.
    Step();
    EXPECT_TRUE(menu->AcceptingInput());
    EXPECT_TRUE(escape->Enabled());
    EXPECT_FALSE(TimeManager::Paused()) << "the escape that cancelled does not also pause";
}

// The capture asks for two pushes in turn, down and then up, and replaces the item's title with
// the prompt for each. The sign read during the down push decides the reversal: -1 keeps the axis
// as it is, 1 sets reverseVerticalAxis.
TEST_F(KitMenuItems, AxisCaptureBindsTheSecondPushAndReversesAnAxisThatReadsPositiveForDown) {
    struct Case {
        float down;  // what the captured axis reads for down
        bool reversed;
    };
    for (const Case c : {Case{-1, false}, Case{1, true}}) {
        StandardInput* input = Input();
        UIMenuItem_KeyConfig* axis = nullptr;
        Menu([&](Engine::SceneObject& m) {
            axis = Item<UIMenuItem_KeyConfig>(m, "Vertical");
            axis->title = "Up and down";
            axis->keyType = KeyType::VERTICAL_AXIS;
            axis->action = UIMenuAction::CONFIGURE_KEY;
            axis->input = input;
        });
        Tap(KeyCode::Return);
        EXPECT_EQ(axis->Title(), " > Hold Down");
        Step(Frames(0.2f));
        Engine::Input::Script().SetAxis("Joystick1Axis5", c.down);
        Step();
        EXPECT_EQ(axis->Title(), " > Hold Up");
        Engine::Input::Script().SetAxis("Joystick1Axis5", -c.down);
        Step();
        // The script is shared by both cases. Without clearing it, the last push would still be
        // held when the next case builds its menu.
        Engine::Input::Script().ClearAxis("Joystick1Axis5");
        EXPECT_FALSE(axis->CheckingForKey());
        EXPECT_EQ(input->inputData.verticalAxisName, "Joystick1Axis5");
        EXPECT_EQ(input->inputData.reverseVerticalAxis, c.reversed) << "down reads " << c.down;
        // Both cases run in one world, so the old menu and input must be gone before the next pass
        // creates its own.
        world->Destroy(&menu->Owner());
        world->Destroy(&input->Owner());
        Step();
    }
}

TEST_F(KitMenuItems, LayoutSwitcherWrapsLoadsTheLayoutAndKeepsACustomLayoutAcrossARestart) {
    const std::vector<NameAndPref> layouts{
        {"Arrows", "Kit/Input/Arrows"}, {"Letters", "Kit/Input/Letters"}, {"Pad", "Kit/Input/Pad"}};
    StandardInput* input = Input();
    UIMenuItem_SwitchInputType* layout = nullptr;
    UIMenuItem_KeyConfig* jump = nullptr;
    // The lambda captures layout and jump by reference, so the second Menu(build) points them at
    // the new components. Layout comes first because the menu starts on its first row, where the
    // left and right taps must land.
    auto build = [&](Engine::SceneObject& m) {
        layout = Item<UIMenuItem_SwitchInputType>(m, "Layout");
        layout->inputs = layouts;
        layout->input = input;
        jump = Item<UIMenuItem_KeyConfig>(m, "Jump");
        jump->keyType = KeyType::JUMP;
        jump->action = UIMenuAction::CONFIGURE_KEY;
        jump->input = input;
    };
    Menu(build);
    EXPECT_EQ(layout->Title(), "Arrows");
    Tap(KeyCode::LeftArrow);
    EXPECT_EQ(layout->Title(), "Pad") << "left on the first layout goes to the last";
    EXPECT_TRUE(input->inputData.enableController);
    EXPECT_EQ(input->inputData.jump, KeyCode::Joystick1Button0);
    EXPECT_EQ(Engine::Preferences::GetString("SK.CurrentInputKitTest"), "Pad");
    // Each arrow tap is followed by 12 frames, so the cool-down is over before the next one. The
    // list goes from index 0 left to 2, then right to 0 and on to 1.
    Step(Frames(0.2f));
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(layout->Title(), "Arrows");
    Step(Frames(0.2f));
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(layout->Title(), "Letters");
    EXPECT_EQ(input->inputData.jump, KeyCode::Space);

    // Rebinding a key makes the layout the player's own.
    Step(Frames(0.2f));
    Tap(KeyCode::DownArrow);
    Step(Frames(0.2f));
    Tap(KeyCode::Return);
    // The title changes as soon as the capture opens, before a key has been chosen.
    EXPECT_EQ(layout->Title(), "Custom (Keyboard)");
    Step(Frames(0.2f));
    Tap(KeyCode::V);
    EXPECT_EQ(input->inputData.jump, KeyCode::V);

    // A restart: a new scene reads the stored bindings and the stored layout name.
    world->Destroy(&menu->Owner());
    world->Destroy(&input->Owner());
    Step();
    // Only the fixture's constructor and destructor empty the store, so this input, having the
    // same dataToLoad name, finds what the first one saved. The position -1 says that none of the
    // three listed layouts is current.
    input = Input();
    Menu(build);
    EXPECT_EQ(input->inputData.jump, KeyCode::V);
    EXPECT_EQ(layout->CurrentListPosition(), -1);
    EXPECT_EQ(layout->Title(), "Custom (Keyboard)");
}

// The item is called directly, so no cool-down applies. Starting from 1, three confirms give 2, 1,
// 2. After the reset to 1, going left wraps to 2 and then returns to 1. The loader's list follows
// each change, with one name per player in order.
TEST_F(KitMenuItems, NumberOfPlayersWrapsBothWaysAndChoosesTheCharactersToLoad) {
    UIMenuItem_NumberOfPlayers* players = nullptr;
    Menu([&](Engine::SceneObject& m) { players = Item<UIMenuItem_NumberOfPlayers>(m, "Players"); });
    EXPECT_EQ(players->Title(), "1 Player Game");
    std::vector<int> byConfirm;
    for (int i = 0; i < 3; ++i) {
        players->DoAction();
        byConfirm.push_back(players->NumberOfPlayers());
    }
    EXPECT_EQ(byConfirm, (std::vector<int>{2, 1, 2}));
    EXPECT_EQ(players->Title(), "2 Player Game");
    EXPECT_EQ(CharacterLoader::CharactersToLoad().value(), (std::vector<std::string>{"Player 1", "Player 2"}));
    players->SetNumberOfPlayers(1);
    std::vector<int> byLeft;
    for (int i = 0; i < 2; ++i) {
        players->DoLeftAction();
        byLeft.push_back(players->NumberOfPlayers());
    }
    EXPECT_EQ(byLeft, (std::vector<int>{2, 1}));
    EXPECT_EQ(CharacterLoader::CharactersToLoad().value(), std::vector<std::string>{"Player 1"});
}

TEST_F(KitMenuItems, VolumeStepsAreStoredClampedAndShownAsPips) {
    AudioManager* audio = AudioManager::Instance();
    // Set before the menu is built, so the row shows this volume from the start: 0.9 * 5 = 4.5,
    // which lights 4 pips.
    audio->SetMusicVolume(0.9f);
    UIMenuItem_Volume* music = nullptr;
    Menu(
        [&](Engine::SceneObject& m) {
            music = Item<UIMenuItem_Volume>(m, "Music");
            music->title = "Music";
        },
        "Kit/VolumeRow");
    auto* renderer = dynamic_cast<UIMenuItemRenderer_Volume*>(menu->RendererFor(*music));
    // The cast gives null if the row template brings another renderer. The test has to stop here
    // then, as the lambda below reads the renderer's pips.
    ASSERT_NE(renderer, nullptr);
    auto lit = [&] {
        int n = 0;
        for (auto& pip : renderer->volumeImages) n += pip->Enabled() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(lit(), 4) << "0.9 of five pips, truncated";
    Tap(KeyCode::RightArrow);
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 1.0f) << "0.9 + 0.2 is stored as 1";
    EXPECT_EQ(lit(), 5);
    // Load reads the stored value back over the current one, so the volume stays at 1 only if the
    // key tap also saved it.
    audio->Load();
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 1.0f) << "and kept in the preferences store";

    // Pointing at the third of five pips.
    renderer->volumeImages[2]->Owner().GetComponent<UIVolumePip>()->MouseOver();
    // A pip stands for its place in the row: index 2 gives (2 + 1) / 5 = 0.6. The first pip gives
    // 0.2, so silence needs the separate zero pip used next.
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.6f);
    EXPECT_EQ(lit(), 3);
    renderer->zeroVolumePip->GetComponent<UIVolumePip>()->MouseOver();
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.0f);
    EXPECT_EQ(lit(), 0);
}

}  // namespace
