#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Input.hpp"

union SDL_Event;
struct _SDL_GameController;

namespace Engine {

/// SDL's event queue as the game's input: takes the events out of the queue, turns them into
/// input events (keyboard, controllers, mouse, touch) and pushes them into an input state. The
/// window reads its events through one; a run without a window that plays scripted input has one
/// of its own, so that a scripted key meets exactly what a pressed one does.
///
/// Every event carries the real time it happened at. A display slower than the world's fixed step
/// runs two or more steps per presented frame; an event is held back until the step whose time it
/// falls in (SetDueTime), so that a key is held for as many steps as it was held in real time,
/// whatever the display's rate.
class SdlEvents final : public InputEventSource {
public:
    /// What a window adds: where a pointer is on the picture, and the window's own keys.
    struct WindowHooks {
        /// A position in window points as framebuffer screen coordinates.
        std::function<Vec2(float x, float y)> toScreen;
        /// The window's size in points (touches come as fractions of it).
        std::function<Vec2()> size;
        /// F11 or Alt+Enter.
        std::function<void()> toggleFullScreen;
    };

    SdlEvents();
    ~SdlEvents() override;
    SdlEvents(const SdlEvents&) = delete;
    SdlEvents& operator=(const SdlEvents&) = delete;

    /// Starts SDL's events and controllers without a window; false, with SDL's reason in `error`,
    /// when that is not possible. A window's events need no Start (the window starts SDL).
    bool Start(std::string& error);
    void SetWindowHooks(WindowHooks hooks) { hooks_ = std::move(hooks); }

    void PumpEvents(World& world, InputState& state) override;

    /// From now on only events that happened up to `ticks` (SDL's milliseconds) are taken; later
    /// ones wait in order for a later pump. Without a call, every event is due at once.
    void SetDueTime(uint64_t ticks);
    /// Every event is due at once again (a run without a window).
    void ClearDueTime();
    /// Puts an event at the end of SDL's queue as happening now, for the step being run (at its
    /// due time when there is one): the way scripted input enters the game.
    void Push(SDL_Event& event);

    /// Told of every keyboard key and controller button event just before it is applied, with the
    /// controller slot for a button (-1 for a key).
    std::function<void(const SDL_Event&, int slot)> onApplied;

    /// The open controller of a slot (0-3), or nullptr.
    _SDL_GameController* Controller(int slot) const;
    /// SDL's milliseconds since it started, the clock of the events' times.
    static uint64_t Ticks();

private:
    void Apply(const SDL_Event& ev, World& world, InputState& state);
    Vec2 ToScreen(float x, float y) const;
    int FingerSlot(int64_t sdlFinger, bool create);
    void ReleaseEverything(InputState& state);

    WindowHooks hooks_;
    bool started_ = false;
    bool hasDue_ = false;
    uint64_t due_ = 0;
    std::vector<SDL_Event> held_;     // taken out of SDL's queue, not due yet, in order
    std::vector<SDL_Event> arrived_;  // reused by every pump
    _SDL_GameController* controllers_[kMaxJoysticks] = {};
    int32_t controllerIds_[kMaxJoysticks] = {-1, -1, -1, -1};
    std::map<int64_t, int> fingers_;
    Vec2 padDirection_[kMaxJoysticks];
};

}  // namespace Engine
