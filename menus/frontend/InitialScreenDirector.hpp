#pragma once
#include <array>
#include <deque>
#include <memory>
#include <vector>

#include "engine/Component.hpp"
#include "engine/EnumNames.hpp"
#include "engine/Object.hpp"

namespace Engine {
template <class T> class TypeBuilder;
class ScreenTransition;
class SceneObject;
}  // namespace Engine

namespace Brem::Services {
class IDataBase;
}

namespace Brem {

/// The questions the first screens may ask, as flags.
PIXELRUN_ENUM(InitialScreenState, int, None = 0, LangSelect = 2, ScreamersPreventSelection = 4, SavingWarning = 8)

/// A panel of the first-screen queue: `Activate` shows it, and the panel calls
/// `InitialScreenDirector::TryShowNextPanel()` when it is done.
class IFirstScreenQueuablePanel {
public:
    virtual ~IFirstScreenQueuablePanel() = default;
    virtual void Activate() = 0;
};

/// Which panel asks one question (scene data).
struct InitialScreenPanel {
    InitialScreenState state = InitialScreenState::None;
    /// An object with a component that is an `IFirstScreenQueuablePanel`.
    Engine::Handle<Engine::SceneObject> panel;
    static void Describe(Engine::TypeBuilder<InitialScreenPanel>& t);
};

/// Asks, once per installation, what the player has not been asked yet (language, jump scares,
/// the saving notice), one panel after the other inside one opening and one closing of the
/// screen, then goes to the title.
class InitialScreenDirector : public Engine::Component {
public:
    Engine::Handle<Engine::ScreenTransition> transition;
    std::vector<InitialScreenPanel> panels;
    std::vector<InitialScreenState> stateOrder = {InitialScreenState::LangSelect,
                                                  InitialScreenState::ScreamersPreventSelection,
                                                  InitialScreenState::SavingWarning};

    static void Describe(Engine::TypeBuilder<InitialScreenDirector>& t);

    /// The director of the scene now showing, or nullptr.
    static InitialScreenDirector* Instance();
    /// Shows the next queued panel, or closes the screen and goes to the title when none is
    /// left. Does nothing without a director.
    static void TryShowNextPanel();

    /// Whether `state` shares a flag with the questions that are due.
    bool ContainsState(InitialScreenState state) const;
    /// How many panels still wait in the queue.
    size_t QueuedPanels() const { return panelQueue_.size(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowNext();
    IFirstScreenQueuablePanel* PanelFor(InitialScreenState state) const;

    std::shared_ptr<Services::IDataBase> database_;
    std::deque<IFirstScreenQueuablePanel*> panelQueue_;
    int state_ = 0;
};

}  // namespace Brem
