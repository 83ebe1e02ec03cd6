/*
 * Shows a language in a cell either as its name or as a flag image. Both presenters take the same
 * LanguageMetadata through Show, the text one using its translation and the flag one deriving an
 * image path from its code. Each prefers the widget set in its field and otherwise looks one up.
 */
#include "menus/frontend/LanguagePresenters.hpp"

#include <cctype>

#include "engine/Console.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/ui/UIImage.hpp"

namespace Brem {

void LanguageMetadata::Describe(Engine::TypeBuilder<LanguageMetadata>& t) {
    t.Field("code", &LanguageMetadata::code).Field("translation", &LanguageMetadata::translation);
}

void TextLanguageSelectionController::Describe(Engine::TypeBuilder<TextLanguageSelectionController>& t) {
    t.Field("text", &TextLanguageSelectionController::text);
}

void TextLanguageSelectionController::Show(const LanguageMetadata& metadata) {
    Engine::TextLabel* label = text.Get();
    if (!label) label = GetComponentInChildren<Engine::TextLabel>(true);
    if (label) label->SetText(metadata.translation);
}

void FlagImageController::Describe(Engine::TypeBuilder<FlagImageController>& t) {
    t.Field("flag", &FlagImageController::flag);
}

std::string FlagImageController::FlagPath(const std::string& code) {
    // "pt-BR" has five characters, so the last two, "BR", are kept and lowered to "br"; a
    // two-letter code such as "fr" is used whole.
    std::string country = code.size() > 2 ? code.substr(code.size() - 2) : code;
    // std::tolower needs a value in the unsigned char range; a negative char would be undefined
    // behaviour.
    for (char& c : country) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string path = FLAGS_FORMAT;
    path.replace(path.find("{0}"), 3, country);
    return path;
}

void FlagImageController::Show(const LanguageMetadata& metadata) {
    Engine::UIImage* image = flag.Get();
    if (!image) image = GetComponent<Engine::UIImage>();
    if (!image) return;
    // A flag that fails to load costs only a warning, and the image keeps the sprite it had.
    try {
        image->sprite = Engine::Sprites::Load(FlagPath(metadata.code) + ".png");
    } catch (const std::exception& e) {
        Engine::Console::Warning(std::string("No flag for language ") + metadata.code + ": " + e.what());
    }
}

}  // namespace Brem
