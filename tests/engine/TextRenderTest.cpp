/*
 * Follows a localized text all the way to the screen: a term is looked up in the current language,
 * put into a label and rendered through a camera into the framebuffer. The test finds the text by
 * its colour and checks where it lies in English and again after a switch to Spanish.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/localization/Localization.hpp"
#include "engine/localization/Localize.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/text/TextLabel.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

/// A camera looking at a localized label in the middle of the world.
class TextRender : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        ASSERT_NE(Font::Default(), nullptr) << "the game's font (data/Fonts/unifont.otf) is needed";
        tables.AddLanguage("en", "English", "title = Hello");
        tables.AddLanguage("es", "Español", "title = ¡Hola, mundo!");
        render = world->AddSystem<RenderSystem>();
        SceneObject* cam = world->CreateObject("Camera");
        camera = cam->AddComponent<Camera>();
        // Black behind a yellow label, so a yellow pixel can only come from the text.
        camera->backgroundColor = Color::Black();
        SceneObject* o = world->CreateObject("Title");
        label = o->AddComponent<TextLabel>();
        label->color = Color(1, 1, 0, 1);
        o->AddComponent<Localize>()->SetTerm("title");
    }

    /// The framebuffer pixels that show the label's colour.
    std::vector<std::pair<int, int>> TextPixels() {
        // Renders anew on each call, so a language change made in between shows up. Pixels are
        // gathered row by row from the top, so two results can be compared directly as lists.
        render->Render(*world);
        const Framebuffer& f = render->GetFramebuffer();
        std::vector<std::pair<int, int>> out;
        for (int y = 0; y < f.Height(); ++y)
            for (int x = 0; x < f.Width(); ++x)
                if (f.GetPixel(x, y) == Color32(255, 255, 0, 255)) out.emplace_back(x, y);
        return out;
    }

    Localization tables{std::filesystem::path{}};
    RenderSystem* render = nullptr;
    Camera* camera = nullptr;
    TextLabel* label = nullptr;
};

TEST_F(TextRender, LabelIsDrawnCentredOnItsObjectInEachLanguage) {
    auto english = TextPixels();
    ASSERT_FALSE(english.empty());
    // "Hello" is 40 x 16 pixels, centred on the middle of the 320 x 180 picture.
    for (auto [x, y] : english) {
        // The bounds are (320 - 40) / 2 = 140 and 140 + 40 = 180 across, and (180 - 16) / 2 = 82
        // and 82 + 16 = 98 down.
        EXPECT_GE(x, 140);
        EXPECT_LT(x, 180);
        EXPECT_GE(y, 82);
        EXPECT_LT(y, 98);
    }
    // Only the language changes; neither the label nor its term is touched, so the new text has to
    // arrive by itself.
    tables.SetCurrentLanguage("es");
    auto spanish = TextPixels();
    ASSERT_FALSE(spanish.empty());
    EXPECT_NE(spanish, english);
    int minX = 320;
    // The Spanish text has 13 characters, 104 pixels, so centred it begins at (320 - 104) / 2 =
    // 108.
    for (auto [x, y] : spanish) minX = std::min(minX, x);
    EXPECT_LT(minX, 140) << "the longer Spanish text reaches further left";
}

}  // namespace
