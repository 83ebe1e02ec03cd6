/*
 * Drives the interactive widgets through scripted mouse, keyboard and text input and checks their
 * state, the pixels they draw and the callbacks they send. Input is queued on Script() and takes
 * effect in the next Step(), so most checks follow that pair of calls. The fixtures for the
 * slider, the input field and the scroll view build their widget in the constructor and record its
 * callbacks in vectors, which show both the values reported and that nothing is reported without a
 * change. Positions are either screen pixels or offsets from the screen centre turned into pixels
 * by Screen().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIFixture.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/ScrollView.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"

using namespace Engine;
using UITest::UIFixture;

namespace {

class UIWidgets : public UIFixture {};

// ----------------------------------------------------------------------------- transitions

/// Records every state it shows.
class StateButton : public Button {
public:
    // States in the order they were reported; the last one should match CurrentState().
    std::vector<SelectionState> shown;

protected:
    // Does not call the base version. The tint still appears on the target graphic in the test
    // below, so it does not depend on this hook.
    void OnStateTransition(SelectionState state, bool) override { shown.push_back(state); }
};

TEST_F(UIWidgets, EachStateShowsItsTintOnTheTargetGraphic) {
    UIImage* image = Panel("Button", nullptr, {0, 0}, {40, 20}, Color::White());
    auto* button = image->Owner().AddComponent<StateButton>();
    button->colors.normalColor = {1, 1, 1, 1};
    button->colors.highlightedColor = {1, 0, 0, 1};
    button->colors.pressedColor = {0, 1, 0, 1};
    button->colors.selectedColor = {0, 0, 1, 1};
    button->colors.disabledColor = {0.5f, 0.5f, 0.5f, 1};
    // Without a fade the full tint is there in the frame of the change, so one Step() is enough
    // before reading the pixel.
    button->colors.fadeDuration = 0;
    // A local type named plain Step would hide the fixture's Step() in this test.
    struct Step_ {
        const char* what;
        std::function<void()> act;
        SelectionState state;
        Color32 pixel;
    };
    // The order matters, as each entry starts from the state the one before it left. Releasing the
    // button shows Selected although the pointer is still over it, so Selected wins over
    // Highlighted. After the pointer has left and the selection is cleared, making the button
    // interactable again gives Normal.
    const Step_ steps[] = {
        {"pointer over",
         [&] {
             Script().MoveMouse(Screen({0, 0}));
         },
         SelectionState::Highlighted,
         {255, 0, 0, 255}},
        {"pressed", [&] { Script().PressMouseButton(0); }, SelectionState::Pressed, {0, 255, 0, 255}},
        {"released: selected", [&] { Script().ReleaseMouseButton(0); }, SelectionState::Selected, {0, 0, 255, 255}},
        {"pointer gone, still selected",
         [&] {
             Script().MoveMouse(Screen({100, 0}));
         },
         SelectionState::Selected,
         {0, 0, 255, 255}},
        {"deselected", [&] { eventSystem->ClearSelection(); }, SelectionState::Normal, {255, 255, 255, 255}},
        {"not interactable", [&] { button->SetInteractable(false); }, SelectionState::Disabled, {128, 128, 128, 255}},
        {"interactable again", [&] { button->SetInteractable(true); }, SelectionState::Normal, {255, 255, 255, 255}},
        {"a group that is not interactable",
         [&] { image->Owner().AddComponent<CanvasGroup>()->interactable = false; },
         SelectionState::Disabled,
         {128, 128, 128, 255}},
    };
    for (const Step_& s : steps) {
        s.act();
        Step();
        EXPECT_EQ(button->CurrentState(), s.state) << s.what;
        EXPECT_EQ(Pixel(160, 90), s.pixel) << s.what;
        EXPECT_EQ(button->shown.back(), s.state) << s.what;
    }
    // The tint fades over the fade time on unscaled time, also while the game is paused.
    world->GetTime().timeScale = 0;
    // Making the group interactable again fades red from 128 up to 255. Two frames have to fall
    // inside the 0.1 seconds and eight frames past them, so a changed duration or frame time needs
    // other step counts.
    button->colors.fadeDuration = 0.1f;
    image->Owner().GetComponent<CanvasGroup>()->interactable = true;
    Step(2);
    const Color32 midway = Pixel(160, 90);
    EXPECT_GT(midway.r, 128);
    EXPECT_LT(midway.r, 255);
    Step(6);
    EXPECT_EQ(Pixel(160, 90), Color32(255, 255, 255, 255));
}

TEST_F(UIWidgets, ASpriteSwapShowsTheSpriteOfEachState) {
    UIImage* image = Panel("Button", nullptr, {0, 0}, {40, 20}, Color::White());
    auto* button = image->Owner().AddComponent<Button>();
    button->transition = SelectableTransition::SpriteSwap;
    SpriteRef normal = Sprites::Solid(4, 4, Color32(255, 255, 255, 255));
    image->sprite = normal;
    // No sprite is given for the selected state; the step after the release depends on that.
    button->spriteState.highlightedSprite = Sprites::Solid(4, 4, Color32(255, 0, 0, 255));
    button->spriteState.pressedSprite = Sprites::Solid(4, 4, Color32(0, 255, 0, 255));
    button->spriteState.disabledSprite = Sprites::Solid(4, 4, Color32(0, 0, 0, 255));
    Script().MoveMouse(Screen({0, 0}));
    Step();
    // ActiveSprite() is what is drawn now, while the sprite field stays the image's own. The swap
    // changes the first and leaves the second alone.
    EXPECT_EQ(image->ActiveSprite(), button->spriteState.highlightedSprite);
    Script().PressMouseButton(0);
    Step();
    EXPECT_EQ(image->ActiveSprite(), button->spriteState.pressedSprite);
    EXPECT_EQ(Pixel(160, 90), Color32(0, 255, 0, 255));
    Script().ReleaseMouseButton(0);
    Step();
    EXPECT_EQ(image->ActiveSprite(), normal) << "a state without a sprite shows the image's own";
    button->SetInteractable(false);
    Step();
    EXPECT_EQ(image->ActiveSprite(), button->spriteState.disabledSprite);
    EXPECT_EQ(image->sprite, normal) << "the swap leaves the image's own sprite alone";
}

TEST_F(UIWidgets, TweensDriveColourAlphaFillAndPlacesOfUIElements) {
    UIImage* bar = Panel("Bar", nullptr, {0, 0}, {40, 10}, Color::White());
    bar->imageType = ImageType::Filled;
    CanvasGroup* group = bar->Owner().AddComponent<CanvasGroup>();
    RectTransform& r = bar->GetRectTransform();
    // Five tweens run side by side on one element, which works because each drives a different
    // property.
    Tweens::Fill(*bar, 0.5f, 1.0).SetEase(Ease::Linear);
    Tweens::Color(*bar, Color(1, 0, 0, 1), 1.0).SetEase(Ease::Linear);
    Tweens::Fade(*group, 0.25f, 1.0).SetEase(Ease::Linear);
    Tweens::AnchorPosition(r, {20, -10}, 1.0).SetEase(Ease::Linear);
    Tweens::Size(r, {80, 20}, 1.0).SetEase(Ease::Linear);
    // Seventy frames have to last longer than the one second of the tweens, so that the end values
    // are reached and not just approached.
    Step(70);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.5f);
    EXPECT_EQ(bar->GetColor(), Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);
    EXPECT_EQ(r.AnchoredPosition(), Vec2(20, -10));
    EXPECT_EQ(r.Size(), Vec2(80, 20));
    // The alpha of an image without a group fades through its colour.
    Tweens::Fade(*bar, 0, 0.5).SetEase(Ease::Linear);
    Step(40);
    EXPECT_EQ(bar->GetColor(), Color(1, 0, 0, 0));
}

// -------------------------------------------------------------------------------------- slider

/// A horizontal slider 100 wide (x 110..209 on the screen) with a fill and a 10-wide handle.
class UISlider : public UIFixture {
protected:
    UISlider() {
        slider = MakeSlider("Slider", {0, 0});
        // Collects each reported value, so tests can tell a change that was announced from one
        // that was not.
        slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
    }
    // Builds the track, a fill and a handle, the latter two inside areas stretched over the whole
    // track. The slider places both by anchors, so a value from 0 to 1 is directly a share of the
    // track's 100 pixels.
    Slider* MakeSlider(const std::string& name, Vec2 at) {
        SceneObject* o = &Panel(name, nullptr, at, {100, 10}, Color(0.2f, 0.2f, 0.2f, 1))->Owner();
        Slider* s = o->AddComponent<Slider>();
        // Without a transition the track keeps its own colour, 0.2 * 255 = 51, whatever state the
        // slider is in.
        s->transition = SelectableTransition::None;
        SceneObject* fillArea = Element(name + "Fill", o, {0, 0}, {0, 0});
        RectTransform::Of(*fillArea)->SetAnchors({0, 0}, {1, 1});
        UIImage* fill = Panel("Bar", fillArea, {0, 0}, {0, 0}, Color(0, 1, 0, 1));
        // The fill starts with both anchors at the left edge and no width of its own. The slider
        // moves the right anchor to the value: at 0.5 the bar covers x 110..159.
        fill->GetRectTransform().SetAnchors({0, 0}, {0, 1});
        s->fillRect = &fill->GetRectTransform();
        SceneObject* handleArea = Element(name + "Handles", o, {0, 0}, {0, 0});
        RectTransform::Of(*handleArea)->SetAnchors({0, 0}, {1, 1});
        UIImage* handle = Panel("Handle", handleArea, {0, 0}, {10, 14}, Color(1, 1, 1, 1));
        s->handleRect = &handle->GetRectTransform();
        return s;
    }

    Slider* slider = nullptr;
    std::vector<float> values;
};

TEST_F(UISlider, PressingAndDraggingSetTheValueUnderThePointer) {
    Step();
    // The track starts at x 110 and is 100 wide: (135 - 110) / 100 = 0.25, and later (185 - 110) /
    // 100 = 0.75.
    Script().MoveMouse({135, 90}).PressMouseButton(0);  // a quarter of the way
    Step();
    EXPECT_NEAR(slider->Value(), 0.25f, 1e-5);
    EXPECT_EQ(slider->fillRect->AnchorMax().x, slider->Value());
    EXPECT_EQ(slider->handleRect->AnchorMin().x, slider->Value());
    Script().MoveMouse({185, 90});
    Step();
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-5);
    Script().MoveMouse({400, 90});  // far past the end: the value stops at the maximum
    Step();
    EXPECT_EQ(slider->Value(), 1);
    Script().ReleaseMouseButton(0);
    Step();
    // Two moves and the stop at the maximum make three reports; releasing the mouse adds none.
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values.back(), 1);
    // Drawn: the fill covers the track up to the value.
    slider->SetValue(0.5f);
    Step();
    // At 0.5 the handle covers x 155..164, so x 150 shows the fill and x 205 the bare track.
    EXPECT_EQ(Pixel(150, 88), Color32(0, 255, 0, 255));
    EXPECT_EQ(Pixel(205, 88), Color32(51, 51, 51, 255));
}

TEST_F(UISlider, MovesAlongItsAxisStepTheValueAndMovesAcrossNavigate) {
    Button* below = MakeButton("Below", nullptr, {0, -40}, {40, 20});
    // Arrow keys go to the selected object, so the slider has to be selected before any key is
    // tapped.
    eventSystem->SetSelected(&slider->Owner());
    Step();
    Script().TapKey(KeyCode::RightArrow);
    Step();
    EXPECT_NEAR(slider->Value(), 0.1f, 1e-5) << "a tenth of the range";
    Script().TapKey(KeyCode::LeftArrow);
    Step();
    Script().TapKey(KeyCode::LeftArrow);
    Step();
    EXPECT_EQ(slider->Value(), 0) << "kept at the minimum";
    // With whole numbers a key press moves by 1, not by a tenth of the range, which would be 0.5
    // here.
    slider->wholeNumbers = true;
    slider->maxValue = 5;
    // Seven presses from 0 with a maximum of 5: the last two change nothing and so report nothing.
    for (int i = 0; i < 7; ++i) {
        Script().TapKey(KeyCode::RightArrow);
        Step();
    }
    EXPECT_EQ(slider->Value(), 5);
    // The second press to the left is missing from the list as well, because the value was already
    // 0.
    EXPECT_EQ(values, (std::vector<float>{0.1f, 0, 1, 2, 3, 4, 5}));
    slider->direction = SliderDirection::RightToLeft;
    Script().TapKey(KeyCode::RightArrow);
    Step();
    EXPECT_EQ(slider->Value(), 4) << "right lowers a slider that grows to the left";
    // Down lies across a horizontal slider's axis, so it leaves the value alone and moves the
    // selection to the button below.
    Script().TapKey(KeyCode::DownArrow);
    Step();
    EXPECT_EQ(eventSystem->CurrentSelected(), &below->Owner());
}

TEST_F(UISlider, ValuesAreClampedRoundedAndReportedOnlyWhenTheyChange) {
    slider->minValue = -2;
    slider->maxValue = 2;
    slider->SetValue(7);
    EXPECT_EQ(slider->Value(), 2);
    slider->SetValue(2);
    EXPECT_EQ(values, (std::vector<float>{2}));
    slider->SetValueWithoutNotify(-1);
    // In a range from -2 to 2 the value -1 is (-1 + 2) / 4 = 0.25 of the way.
    EXPECT_EQ(slider->NormalizedValue(), 0.25f);
    slider->wholeNumbers = true;
    slider->SetValue(0.6f);
    EXPECT_EQ(slider->Value(), 1);
    slider->SetNormalizedValue(0);
    EXPECT_EQ(slider->Value(), -2);
    // The -1 set without notice is missing, and so is the second 2, which changed nothing. 0.6 is
    // reported as 1, after rounding.
    EXPECT_EQ(values, (std::vector<float>{2, 1, -2}));
}

// -------------------------------------------------------------------------------------- toggle

TEST_F(UIWidgets, TogglesFlipOnClickAndSubmitAndShowTheirCheckMark) {
    UIImage* box = Panel("Box", nullptr, {-40, 0}, {20, 20}, Color(0.2f, 0.2f, 0.2f, 1));
    Toggle* toggle = box->Owner().AddComponent<Toggle>();
    toggle->transition = SelectableTransition::None;
    UIImage* check = Panel("Check", &box->Owner(), {0, 0}, {10, 10}, Color(0, 1, 0, 1));
    // The check mark lies over the middle of the box, where the test clicks; it does not take the
    // pointer, so the click goes to the box.
    check->raycastTarget = false;
    toggle->graphic = check;
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    Step();
    EXPECT_EQ(Pixel(120, 90), Color32(51, 51, 51, 255)) << "off: no check mark";
    Click(Screen({-40, 0}));
    EXPECT_TRUE(toggle->IsOn());
    // The extra frames give the check mark time to appear in full before its exact colour is read;
    // it covers x 115..124 around (120, 90).
    Step(10);
    EXPECT_EQ(Pixel(120, 90), Color32(0, 255, 0, 255)) << "the check mark shows";
    Click(Screen({-40, 0}));
    EXPECT_FALSE(toggle->IsOn());
    Step(10);
    EXPECT_EQ(Pixel(120, 90), Color32(51, 51, 51, 255));
    // A submit flips it as a click does; a value set in code reports only a change.
    Script().TapKey(KeyCode::Return);
    Step();
    EXPECT_TRUE(toggle->IsOn());
    toggle->SetIsOn(true);
    toggle->SetIsOnWithoutNotify(false);
    // Two clicks and the submit. Setting true again is no change, and the last call is silent by
    // design, so neither adds an entry.
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));
    // One that cannot be used does not flip.
    toggle->SetInteractable(false);
    Click(Screen({-40, 0}));
    EXPECT_FALSE(toggle->IsOn());
}

// --------------------------------------------------------------------------------- input field

class UIInputField : public UIFixture {
protected:
    // Wires the field to a label for its text and one for the placeholder, then runs a frame so
    // that the tests start with the widget set up.
    UIInputField() {
        UIImage* box = Panel("Field", nullptr, {0, 0}, {120, 20}, Color(0.2f, 0.2f, 0.2f, 1));
        field = box->Owner().AddComponent<InputField>();
        SceneObject* t = Element("Text", &box->Owner(), {0, 0}, {110, 16});
        field->textComponent = t->AddComponent<TextLabel>();
        SceneObject* p = Element("Placeholder", &box->Owner(), {0, 0}, {110, 16});
        field->placeholder = p->AddComponent<TextLabel>();
        field->placeholder->text = "Name...";
        field->onEndEdit.AddListener([this](const std::string& s) { ended.push_back(s); });
        field->onValueChanged.AddListener([this](const std::string& s) { changed.push_back(s); });
        Step();
    }
    // Sends the whole text within a single frame, so the field reports one change per call and not
    // one per character.
    void Type(const std::string& text) {
        Script().TypeText(text);
        Step();
    }

    InputField* field = nullptr;
    std::vector<std::string> ended;
    std::vector<std::string> changed;
};

TEST_F(UIInputField, TypedTextStaysWithinTheCharacterLimitAndReturnEndsTheEdit) {
    field->characterLimit = 5;
    EXPECT_TRUE(field->placeholder->Enabled());
    Click(Screen({0, 0}));
    ASSERT_TRUE(field->IsFocused());
    EXPECT_FALSE(field->placeholder->Enabled()) << "the placeholder goes while editing";
    Type("Ab");
    Type("cdefg");  // only three more fit
    EXPECT_EQ(field->Text(), "Abcde");
    EXPECT_EQ(field->textComponent->text, "Abcde");
    // The second report carries the text after cutting: of "cdefg" three characters fit beside
    // "Ab" in a limit of 5.
    EXPECT_EQ(changed, (std::vector<std::string>{"Ab", "Abcde"}));
    // Leaves four units used and one free, which the next two inputs depend on: the first needs
    // two units and is refused whole, the second needs one.
    Script().TapKey(KeyCode::Backspace);
    Step();
    Type("\xF0\x9F\x98\x80");  // one character of two UTF-16 units: it does not fit in one unit
    EXPECT_EQ(field->Text(), "Abcd");
    Type("\xC3\xA9\n\t");  // é fits; control characters are left out
    EXPECT_EQ(field->Text(), "Abcd\xC3\xA9");
    // The line break inside typed text does not end the edit; the Return key below does.
    EXPECT_TRUE(ended.empty());
    Script().TapKey(KeyCode::Return);
    Step();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Abcd\xC3\xA9"}));
    Type("x");
    EXPECT_EQ(field->Text(), "Abcd\xC3\xA9") << "nothing is typed into a field that is not being edited";
    // A text set in code is cut to the limit too.
    field->SetText("0123456789");
    EXPECT_EQ(field->Text(), "01234");
}

TEST_F(UIInputField, EscapeRestoresTheTextAndLosingTheSelectionEndsTheEdit) {
    field->SetText("Viri");
    // Selecting the field does not start an edit yet; the Return that follows does.
    eventSystem->SetSelected(&field->Owner());
    Script().TapKey(KeyCode::Return);  // a submit starts the edit; the same press does not end it
    Step();
    ASSERT_TRUE(field->IsFocused());
    Type("dis");
    Script().TapKey(KeyCode::Escape);
    Step();
    EXPECT_EQ(field->Text(), "Viri");
    // Escape ends the edit too and is reported, with the restored text and not with "Viridis".
    EXPECT_EQ(ended, (std::vector<std::string>{"Viri"}));
    Click(Screen({0, 0}));
    Type("an");
    Script().TapKey(KeyCode::UpArrow);  // no navigation away while editing
    Step();
    EXPECT_TRUE(field->IsFocused());
    // The field is 20 high, so a point 70 above its centre is well outside. Unlike Escape, losing
    // the selection keeps what was typed.
    Click(Screen({0, 70}));  // elsewhere: the selection goes and the edit ends
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Viri", "Virian"}));
}

TEST_F(UIInputField, ACaretBlinksAfterTheTextWhileEditing) {
    ASSERT_NE(Font::Default(), nullptr);
    field->caretColor = Color(1, 0, 0, 1);
    // Counts red pixels over exactly the field's area, x 100..219 and y 80..99. The field is
    // empty, so nothing but the caret can be red.
    auto caretPixels = [&] {
        int n = 0;
        for (int y = 80; y < 100; ++y)
            for (int x = 100; x < 220; ++x) n += Pixel(x, y) == Color32(255, 0, 0, 255);
        return n;
    };
    Step();
    EXPECT_EQ(caretPixels(), 0);
    Click(Screen({0, 0}));
    // A line one pixel wide and 16 high.
    EXPECT_EQ(caretPixels(), 16) << "a line as tall as the text";
    Step(20);  // half of a blink later
    EXPECT_EQ(caretPixels(), 0);
}

// --------------------------------------------------------------------------------- scroll view

/// A 100 x 50 window (x 110..209, y 65..114) onto a 100 x 200 content anchored at its top.
class UIScroll : public UIFixture {
protected:
    UIScroll() {
        UIImage* window = Panel("Window", nullptr, {0, 0}, {100, 50}, Color(0.2f, 0.2f, 0.2f, 1));
        window->Owner().AddComponent<RectMask>();
        view = window->Owner().AddComponent<ScrollView>();
        UIImage* c = Panel("Content", &window->Owner(), {0, 0}, {100, 200}, Color(0, 0, 1, 1));
        RectTransform& r = c->GetRectTransform();
        // Stretched along the window's top edge with the pivot at the top, the content's anchored
        // y is the distance scrolled: 0 shows its top and 200 - 50 = 150 its bottom.
        r.SetAnchors({0, 1}, {1, 1});
        r.SetPivot({0.5f, 1});
        // Between stretched anchors the size is relative to the window, so 0 means the window's
        // full width; the 100 given to Panel would make it 200 wide.
        r.SetSizeDelta({0, 200});
        r.SetAnchoredPosition({0, 0});
        content = &r;
        view->content = &r;
        view->horizontal = false;
        view->onValueChanged.AddListener([this](Vec2 p) { positions.push_back(p); });
        Step();
    }
    // Presses at the start, moves in equal parts with one frame for each, then releases. Fewer
    // frames for the same way make a faster drag, which matters once inertia is on. At least one
    // frame is needed for any movement.
    void Drag(Vec2 from, Vec2 to, int frames = 4) {
        Script().MoveMouse(from).PressMouseButton(0);
        Step();
        for (int i = 1; i <= frames; ++i) {
            Script().MoveMouse(Vec2::Lerp(from, to, static_cast<float>(i) / frames));
            Step();
        }
        Script().ReleaseMouseButton(0);
        Step();
    }

    ScrollView* view = nullptr;
    RectTransform* content = nullptr;
    std::vector<Vec2> positions;
};

TEST_F(UIScroll, AClampedViewStopsTheContentAtItsEdges) {
    view->movementType = ScrollMovement::Clamped;
    // Without inertia the content stays where the drag left it, so exact positions can be
    // compared.
    view->inertia = false;
    EXPECT_EQ(view->NormalizedPosition().y, 1) << "showing the content's top";
    Drag({160, 70}, {160, 110});  // up by 40
    EXPECT_EQ(content->AnchoredPosition().y, 40);
    // 40 of the 150 pixels of travel are scrolled. The normalized position counts from 1 at the
    // top down to 0 at the bottom, so this is about 0.733.
    EXPECT_NEAR(view->VerticalNormalizedPosition(), 1 - 40.0f / 150, 1e-5);
    Drag({160, 70}, {160, 110});
    Drag({160, 70}, {160, 110});
    Drag({160, 70}, {160, 110});
    // Four drags of 40 would make 160; the last one is stopped at 150.
    EXPECT_EQ(content->AnchoredPosition().y, 150) << "the content's bottom reached the window's bottom";
    EXPECT_EQ(view->VerticalNormalizedPosition(), 0);
    Drag({160, 110}, {160, 60});
    Drag({160, 110}, {160, 60});
    Drag({160, 110}, {160, 60});
    EXPECT_EQ(content->AnchoredPosition().y, 0);
    EXPECT_FALSE(positions.empty());
    EXPECT_EQ(positions.back().y, 1);
    EXPECT_EQ(content->AnchoredPosition().x, 0) << "a vertical view never moves sideways";
    // Only what lies in the window is drawn.
    EXPECT_EQ(Pixel(160, 100), Color32(0, 0, 255, 255));
    // The content reaches far below y 60 and would be blue here without the window's mask, which
    // ends at y 65.
    EXPECT_EQ(Pixel(160, 60), Color32(10, 20, 30, 255)) << "the content below the window is not drawn";
}

TEST_F(UIScroll, AnElasticViewPullsBackAndInertiaCoasts) {
    view->movementType = ScrollMovement::Elastic;
    view->inertia = false;
    Drag({160, 110}, {160, 90});  // down by 20 past the top
    const float pulled = content->AnchoredPosition().y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -20) << "the pull past the edge shows less than the drag";
    // Long enough for the content to spring back to its edge before the next part starts from
    // there.
    Step(60);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5f);
    view->inertia = true;
    Drag({160, 70}, {160, 90}, 2);  // a quick flick up
    // Taken right after the release, so any further movement comes from inertia and not from the
    // pointer.
    const float released = content->AnchoredPosition().y;
    Step(10);
    EXPECT_GT(content->AnchoredPosition().y, released) << "it coasts on";
    Step(300);
    EXPECT_LE(content->AnchoredPosition().y, 150.5f) << "and stops inside its limits";
    // The speed has to end at exactly zero, not just become small, for the view to count as at
    // rest.
    EXPECT_EQ(view->Velocity(), Vec2(0, 0));
}

TEST_F(UIScroll, TheScrollPositionCanBeSetAndTheWheelScrolls) {
    view->SetVerticalNormalizedPosition(0);
    EXPECT_EQ(content->AnchoredPosition().y, 150);
    view->SetVerticalNormalizedPosition(0.5f);
    EXPECT_EQ(content->AnchoredPosition().y, 75);
    // Setting the position in code is reported to the listeners just as dragging is.
    EXPECT_EQ(positions.back().y, 0.5f);
    view->movementType = ScrollMovement::Clamped;
    // The pointer has to be over the view, with a frame to notice it, before the wheel is turned.
    Script().MoveMouse({160, 90});
    Step();
    Script().Scroll({0, -2});  // turned down: the content moves up
    Step();
    // This holds while 75 + 2 * scrollSensitivity stays within 150; a sensitivity above 37.5 would
    // run into the clamp.
    EXPECT_EQ(content->AnchoredPosition().y, 75 + 2 * view->scrollSensitivity);
    // Far more than the way back to the top, so the clamp has to stop it at 0.
    Script().Scroll({0, 100});
    Step();
    EXPECT_EQ(content->AnchoredPosition().y, 0);
}

}  // namespace
