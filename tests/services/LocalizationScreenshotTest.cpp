/*
 * Renders a scene with one localized label and checks both the label's string and the pixels it
 * leaves on the frame. The fixture loads the scene from the test's own content folder, and
 * TextPixels turns a rendered frame into a set of coordinates. Comparing these sets shows that a
 * change of language or hero name reaches the screen, not just the text field.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "ServiceStackFixture.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/text/Font.hpp"
#include "engine/text/TextLabel.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;

class LocalizationScreenshot : public ServicesTest::ServiceStackFixture {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running without a font.
        ASSERT_NE(Engine::Font::Default(), nullptr) << "the game's font (data/Fonts/unifont.otf) is needed";
        render = world->AddSystem<Engine::RenderSystem>();
        UseContent(std::filesystem::path(PIXELRUN_TEST_SOURCE_DIR) / "services/data");
        world->LoadSceneImmediate("Scenes/LocalizedLabel");
        label = world->FindObjectOfType<Engine::TextLabel>();
        ASSERT_NE(label, nullptr);
    }

    /// The pixels in the label's colour on the rendered frame.
    std::set<std::pair<int, int>> TextPixels() {
        render->Render(*world);
        const Engine::Framebuffer& f = render->GetFramebuffer();
        std::set<std::pair<int, int>> out;
        for (int y = 0; y < f.Height(); ++y)
            for (int x = 0; x < f.Width(); ++x)
                if (f.GetPixel(x, y) == Engine::Color32(255, 255, 0, 255)) out.emplace(x, y);
        return out;
    }

    Engine::RenderSystem* render = nullptr;
    Engine::TextLabel* label = nullptr;
};

TEST_F(LocalizationScreenshot, TheLabelShowsItsTextWithTheHerosNameInEachLanguage) {
    auto localization = Core::Get<ILocalizationService>();
    ASSERT_EQ(localization->CurrentLanguage(), "en");
    EXPECT_EQ(label->text, "Tarn packs lighter now.");
    const auto english = TextPixels();
    EXPECT_GT(english.size(), 100u);

    localization->SetCurrentLanguage("es");
    EXPECT_EQ(label->text, "Ahora Tarn viaja ligero.");
    const auto spanish = TextPixels();
    EXPECT_GT(spanish.size(), 100u);
    EXPECT_NE(spanish, english);

    Core::Get<ILocalizationParametersService>()->SetItem(LocalizationParameterKeys::hero, "Bob");
    EXPECT_EQ(label->text, "Ahora Bob viaja ligero.");
    // The language is still Spanish, so the name alone accounts for the difference.
    EXPECT_NE(TextPixels(), spanish);
}

}  // namespace
