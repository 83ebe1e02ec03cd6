#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "menus/frontend/InitialScreenDirector.hpp"
#include "menus/frontend/LanguagePresenters.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Engine {
class Button;
class CanvasGroup;
class SceneObject;
}  // namespace Engine

namespace Brem::Services {
class ILocalizationService;
}

namespace Brem {

class FlagCellController;

/// The first question of the first screens: a grid with one cell per language, each in its own
/// name. A cell sets the game's language at once; OK fades the panel out and passes on.
class LanguageSelectionController : public Engine::Component, public IFirstScreenQueuablePanel {
public:
    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    float fadeTime = 0.8f;
    Engine::Handle<Engine::SceneObject> languagesParent;
    Engine::Handle<FlagCellController> flagCell;
    Engine::Handle<Engine::Button> okButton;
    std::vector<LanguageMetadata> languageData;

    static void Describe(Engine::TypeBuilder<LanguageSelectionController>& t);

    void Activate() override;
    void SetLanguage(const std::string& langCode);
    const std::vector<Engine::Handle<FlagCellController>>& Languages() const { return languages_; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void FadeOut();

    std::shared_ptr<Services::ILocalizationService> localization_;
    std::vector<Engine::Handle<FlagCellController>> languages_;
    bool awake_ = false;
};

}  // namespace Brem
