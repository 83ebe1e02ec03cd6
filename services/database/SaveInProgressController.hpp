#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/tween/Tween.hpp"
#include "services/database/StateSwitch.hpp"

namespace Engine {
class Animator;
class CanvasGroup;
class TweenAnimation;
class World;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem::Services {

/// The saving indicator: while a database persists with the overlay it fades in, a minion eating
/// a pizza, and the write happens halfway through its display. With no indicator present the
/// write happens at once.
///
/// Its look is content: the indicator's object carries a CanvasGroup (hidden when the indicator
/// starts) and a TweenAnimation, the prepared fade that shows the indicator played forwards and
/// hides it played backwards; an Animator below it has the state MinionEatingAnimation, played
/// from its beginning at every display. The game's indicator is the template IndicatorTemplate,
/// placed on the global canvas (PlaceOnGlobalCanvas) so that it outlives scene loads.
///
/// The display is a tween sequence on unscaled time (it runs while the game is paused) that
/// belongs to no object: once started it runs to its end even when the indicator is gone. Writes
/// still waiting when the world ends (quit) are carried out then, or earlier through
/// CompletePendingSaves.
class SaveInProgressController : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SaveInProgressController>& t);

    static constexpr const char* MinionEatingAnimation = "MinionEatingPizza";
    /// The object template of the game's indicator.
    static constexpr const char* IndicatorTemplate = "Architecture/SavingIndicator";

    /// Shortest and longest display, seconds (content).
    float minTimeToDisplayIcon = 1;
    float maxTimeToDisplayIcon = 3;

    /// Its parts, taken when it starts: the canvas group and the fade on its own object, the
    /// first animator on it or below it. A missing part is left out of the display.
    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    Engine::Handle<Engine::TweenAnimation> fadeAnimation;
    Engine::Handle<Engine::Animator> animator;

    /// Hands a write to the indicator that started last: run at once when there is none (or it
    /// was destroyed), else shown through it.
    static void DisplaySaveInProgress(std::function<void()> saveBehaviour);
    /// Runs at once every write that a display still holds (the game is quitting).
    static void CompletePendingSaves();
    /// The indicator that started last, while it exists.
    static SaveInProgressController* Instance();
    /// Puts a copy of IndicatorTemplate on the world's global canvas, unless one placed earlier
    /// is still there (that one is returned). Without the template, or with a faulty one, there
    /// is no indicator (it is reported) and writes happen at once.
    static SaveInProgressController* PlaceOnGlobalCanvas(Engine::World& world);

    /// Starts a display holding `saveBehaviour` when the indicator is not showing; while it is
    /// showing, runs `saveBehaviour` at once and leaves the display as it is.
    void ShowSaveInProgress(std::function<void()> saveBehaviour);

    bool IsDisplaying() const;
    /// Length of the current (or last) display, seconds.
    float TimeDisplaying() const { return timeDisplaying_; }
    const StateSwitch& DisplaySwitch() const { return *displaySaveSwitch_; }
    /// The running display's timeline (inactive when none runs).
    const Engine::Sequence& Display() const { return display_; }

protected:
    void Start() override;

private:
    void DisplaySequence();

    std::unique_ptr<StateSwitch> displaySaveSwitch_;
    float timeDisplaying_ = 0;
    std::function<void()> saveBehaviour_;
    Engine::Sequence display_;
};

}  // namespace Brem::Services
