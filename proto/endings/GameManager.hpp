#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "services/contracts/PrototypeServices.hpp"

namespace Engine {
class ScreenTransition;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem::Services {
class IInputService;
class IProgressionService;
}  // namespace Brem::Services

namespace Proto {

/// The mini-game's gameplay scene's way out: an ending is stored in the slot, the screen closes,
/// and the prototype's ending scene loads and shows it.
class GameManager : public Engine::Component {
public:
    std::shared_ptr<Brem::Services::IInputService> input;
    std::shared_ptr<Brem::Services::IProgressionService> progression;
    Engine::Handle<Engine::ScreenTransition> transitions;

    static void Describe(Engine::TypeBuilder<GameManager>& t);

    /// The game manager that woke last (none once its scene is gone).
    static GameManager* Instance() { return instance_.Get(); }
    /// The ending asked for last; it outlives the gameplay scene so that the ending scene shows it.
    static EndingTypes LastEnding() { return lastEnding_; }
    static void SetLastEnding(EndingTypes ending) { lastEnding_ = ending; }

    /// Stores the ending in the current slot, then closes the screen towards the ending scene.
    /// A later request before the scene changes stores its ending too and takes over.
    static void LoadEnding(EndingTypes endingType);

protected:
    void Awake() override;

private:
    static inline Engine::Handle<GameManager> instance_;
    static inline EndingTypes lastEnding_ = EndingTypes::None;
};

}  // namespace Proto
