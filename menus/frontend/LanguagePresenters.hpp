#pragma once
#include <string>

#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Engine {
template <class T> class TypeBuilder;
class TextLabel;
class UIImage;
}  // namespace Engine

namespace Brem {

/// One language the first screens offer: its code in the localization tables and its name as
/// the cell shows it.
struct LanguageMetadata {
    std::string code;
    std::string translation;
    static void Describe(Engine::TypeBuilder<LanguageMetadata>& t);
};

/// Shows a language in a cell of the language panel.
class LanguageSelectionPresenter {
public:
    virtual ~LanguageSelectionPresenter() = default;
    virtual void Show(const LanguageMetadata& metadata) = 0;
};

/// Shows the language's own name.
class TextLanguageSelectionController : public Engine::Component, public LanguageSelectionPresenter {
public:
    static constexpr const char* LANGUAGE_KEY = "general/language";
    Engine::Handle<Engine::TextLabel> text;

    static void Describe(Engine::TypeBuilder<TextLanguageSelectionController>& t);
    void Show(const LanguageMetadata& metadata) override;
};

/// Shows the flag of the language's country: the image "Localization/Flags/xx" with xx the last
/// two letters of the code in lower case.
class FlagImageController : public Engine::Component, public LanguageSelectionPresenter {
public:
    static constexpr const char* FLAGS_FORMAT = "Localization/Flags/{0}";
    Engine::Handle<Engine::UIImage> flag;

    static void Describe(Engine::TypeBuilder<FlagImageController>& t);
    void Show(const LanguageMetadata& metadata) override;
    /// The resource of the code's flag ("en-GB" gives "Localization/Flags/gb").
    static std::string FlagPath(const std::string& code);
};

}  // namespace Brem
