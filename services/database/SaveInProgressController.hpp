#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "services/database/StateSwitch.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem::Services {

/// The saving indicator: while a database persists with the overlay it fades in, and the write
/// happens halfway through its display. With no indicator present the write happens at once.
///
/// The display is timed on unscaled time (it runs while the game is paused) by a timeline that
/// belongs to the world, not to the indicator: once started it runs to its end even when the
/// indicator's scene is unloaded. Writes still waiting when the world ends (quit) are carried out
/// then, or earlier through CompletePendingSaves.
class SaveInProgressController : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SaveInProgressController>& t);

    static constexpr const char* MinionEatingAnimation = "MinionEatingPizza";

    /// Shortest and longest display, seconds (scene data).
    float minTimeToDisplayIcon = 1;
    float maxTimeToDisplayIcon = 3;

    /// Hands a write to the indicator that started last: run at once when there is none (or it
    /// was destroyed), else shown through it.
    static void DisplaySaveInProgress(std::function<void()> saveBehaviour);
    /// Runs at once every write that a display still holds (the game is quitting).
    static void CompletePendingSaves();
    /// The indicator that started last, while it exists.
    static SaveInProgressController* Instance();

    /// Starts a display holding `saveBehaviour` when the indicator is not showing; while it is
    /// showing, runs `saveBehaviour` at once and leaves the display as it is.
    void ShowSaveInProgress(std::function<void()> saveBehaviour);

    bool IsDisplaying() const;
    /// Length of the current (or last) display, seconds.
    float TimeDisplaying() const { return timeDisplaying_; }
    const StateSwitch& DisplaySwitch() const { return *displaySaveSwitch_; }

protected:
    void Start() override;

    // The look of the indicator is scene data; these are where it is played. They do nothing
    // until the indicator's scene gives it a look.
    /// The indicator starts hidden (its canvas group's alpha 0).
    virtual void Hide() {}
    /// The animator plays MinionEatingAnimation from its beginning.
    virtual void PlayEatingAnimation() {}
    /// The prepared fade, forward (fade in) or backwards (fade out).
    virtual void PlayFade(bool /*forward*/) {}

private:
    void DisplaySequence();

    std::unique_ptr<StateSwitch> displaySaveSwitch_;
    float timeDisplaying_ = 0;
    std::function<void()> saveBehaviour_;
};

}  // namespace Brem::Services
