/*
 * Declares the cell that links one language to the panel offering it. The panel and language
 * arrive through Setup, while the button and presenter are found in Awake and stay null if there
 * is none.
 */
#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "menus/frontend/LanguagePresenters.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Engine {
class Button;
}

namespace Brem {

class LanguageSelectionController;

/// One cell of the language panel: shows its language and, clicked, makes it the game's.
class FlagCellController : public Engine::Component {
public:
    Engine::Handle<TextLanguageSelectionController> textPresenterPrefab;
    Engine::Handle<FlagImageController> imagePresenterPrefab;

    static void Describe(Engine::TypeBuilder<FlagCellController>& t);

    void Setup(LanguageSelectionController* controller, const LanguageMetadata& metadata);
    void Select();
    const LanguageMetadata& Language() const { return languageCode_; }
    Engine::Button* CellButton() const { return button_; }

protected:
    void Awake() override;

private:
    void SetLanguage();

    Engine::Button* button_ = nullptr;
    // Held as a handle because the button's listener can run after the panel is destroyed; the
    // handle then yields null.
    Engine::Handle<LanguageSelectionController> controller_;
    LanguageMetadata languageCode_;
    LanguageSelectionPresenter* languagePresenter_ = nullptr;
};

}  // namespace Brem
