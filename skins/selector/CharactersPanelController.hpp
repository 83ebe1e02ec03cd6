#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "skins/selector/CharacterList.hpp"

namespace Engine {
class Button;
class CanvasGroup;
class ObjectTemplate;
class SceneObject;
class TextLabel;
}  // namespace Engine

namespace Brem {

class AppLauncher;
class CharacterListUIController;

/// The skin selector's panel on the global canvas: a title with the chosen skin's name and the
/// row of the available skins; moving through the row puts each skin on at once. Its second
/// button starts the external hero creator and refreshes the skins when that closes. The panel
/// counts as shown while its own object is active.
class CharactersPanelController : public Engine::Component {
public:
    static constexpr double kAnimationTime = 0.35;

    Engine::Handle<Engine::TextLabel> heroTitle;
    Engine::Handle<CharacterListUIController> characterListUI;
    Engine::Handle<Engine::Button> heroCreatorButton;
    /// The part that scales in and out.
    Engine::Handle<Engine::SceneObject> panelTransform;
    /// The parent of the row's slots.
    Engine::Handle<Engine::SceneObject> heroListTransform;
    std::shared_ptr<Engine::ObjectTemplate> heroSlotTemplate;
    /// The dimmed background (on the panel's own object).
    Engine::Handle<Engine::CanvasGroup> backgroundGroup;

    static void Describe(Engine::TypeBuilder<CharactersPanelController>& t);

    /// Shown, and not scaling out.
    bool Active() const;
    void Display();
    void Hide();

    CharacterList* List() const { return characterList_.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine FillNextFrame();
    void OnHeroSelected(const Services::SkinDataInfo& skin);
    void OnAvailableChanged(ListChange change, std::size_t index);
    void OnEditorClosed();
    void RunHeroCreator();

    std::unique_ptr<CharacterList> characterList_;
    bool initialized_ = false;
    bool hiding_ = false;
    std::shared_ptr<Services::IHeroSkinsService> skins_;
    std::shared_ptr<Services::IInputService> input_;
    Engine::Handle<AppLauncher> heroCreator_;
    EventToken availableToken_ = 0;
};

}  // namespace Brem
