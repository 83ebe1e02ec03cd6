#pragma once
#include <functional>
#include <limits>

#include "character/common/HandlerList.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Stridekit {

namespace Extras {
class IUIPauseMenu;
}

/// The character engine's frame clock and pause switch. Every timed thing of the character
/// engine and of the world kit measures time in FrameTime(): 0 while paused, else the engine's
/// frame time capped at the scene's maximum. One per scene, made on first use.
class TimeManager : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TimeManager>& t);

    /// The cap used while there is no time manager (no world to make one in).
    static constexpr float DefaultMaximumFrameTime = 0.033f;
    /// Runs before the characters and inputs that read it, so a scene's own instance is known
    /// before anybody asks for one.
    static constexpr int ExecutionOrder = -1000;

    /// The largest frame time handed out, in seconds; no cap unless a scene sets one.
    float maximumFrameTime = std::numeric_limits<float>::max();

    HandlerList<EventArgs> GamePaused;
    HandlerList<EventArgs> GameUnPaused;

    /// The current instance; made on a new scene object "TimeManager" when there is none.
    /// Null only when there is no world to make it in.
    static TimeManager* Instance() {
        // Asked many times a frame: the usual answer, the instance there is, is read in place.
        if (TimeManager* current = instance_.Get(); current && !current->IsDestroyRequested()) return current;
        return MakeInstance();
    }
    static void SetInstance(TimeManager* manager);
    /// The current instance or null, never making one.
    static TimeManager* SafeInstance();
    /// 0 while paused; otherwise the engine's frame time capped at the instance's maximum.
    static float FrameTime();
    static float MaxFrameTime();
    static bool Paused() { return paused_; }

    // Waits of routines on this clock, each frame's FrameTime() counted on a timer of the
    // caller's before the frame is waited (see Engine::WaitClockTime). No frame is waited when
    // the timer is already there; `alsoWhile` ends the wait early once it no longer holds.
    /// `co_await TimeManager::CountDown(timer)`: goes on once `timer` has run down to 0.
    static Engine::WaitClockTime CountDown(float& timer, std::function<bool()> alsoWhile = {});
    /// Goes on once `elapsed` has reached `until`.
    static Engine::WaitClockTime CountUp(float& elapsed, float until, std::function<bool()> alsoWhile = {});
    /// Counts on `elapsed` for as long as `keepOn` holds (a wait whose end is looked up afresh
    /// every frame).
    static Engine::WaitClockTime CountUpWhile(float& elapsed, std::function<bool()> keepOn);

    virtual void Pause(bool setTimeScale);
    virtual void UnPause(bool setTimeScale);
    /// Unpauses and sets the engine's time scale to `newTimeScale`.
    virtual void UnPause(float newTimeScale);
    void UnPause(int) = delete;  // say which: a bool (whether to set the scale) or a float scale
    virtual void TogglePause(bool setTimeScale);

    /// The world kit's pause menu of the scene, found at start, or null.
    Extras::IUIPauseMenu* PauseMenu() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    virtual void OnGamePaused();
    virtual void OnGameUnPaused();

private:
    /// Makes the instance on a new scene object (null without a world).
    static TimeManager* MakeInstance();
    /// The pause menu's refusal (a sub-menu went back one level) keeps the game paused.
    bool PauseMenuAllowsUnPause();
    void DoUnPause(bool setTimeScale, float timeScale);

    Engine::Handle<Engine::Component> pauseMenu_;
    static inline bool paused_ = false;
    static inline Engine::Handle<TimeManager> instance_;
};

}  // namespace Stridekit
