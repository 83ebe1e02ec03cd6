#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/container/MulticastEvent.hpp"

namespace Engine {
class Font;
class TextLabel;
}  // namespace Engine

namespace Brem {

namespace Services {
class ILocalizationService;
}

/// Gives the banner's text the font settings of the current language ("__DEFAULT__" for a
/// language without its own entry), again on every change of language.
class TreasureTextLocalizationAdapter : public Engine::Component {
public:
    static constexpr const char* DEFAULT = "__DEFAULT__";

    /// One language's settings. The font is the content path of a font file; empty keeps the
    /// text's font, and so does a `material` left empty (our text has no separate material).
    struct LocalizationElement {
        std::string langCode;
        std::string fontAsset;
        std::string material;
        float maxAutoSize = 16;
        float characterSpacing = 0;
        float lineSpacing = 0;
    };

    LocalizationElement defaultLoc;
    std::vector<LocalizationElement> languages;
    std::map<std::string, LocalizationElement> dictionary;
    Engine::Handle<Engine::TextLabel> text;
    /// The spacings of the element last applied (the text lays its characters out itself).
    float appliedCharacterSpacing = 0;
    float appliedLineSpacing = 0;

    static void Describe(Engine::TypeBuilder<TreasureTextLocalizationAdapter>& t);

    void Localize();
    void SetFont(const std::string& langCode);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Services::ILocalizationService> localization_;
    EventToken languageToken_ = 0;
    std::map<std::string, std::shared_ptr<Engine::Font>> fonts_;
};

}  // namespace Brem
