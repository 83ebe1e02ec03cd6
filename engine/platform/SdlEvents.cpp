/*
 * Collects SDL events, holds back those later than the due time, and turns the others into input
 * events pushed into the game's input state. Scripted and real events meet in SDL's one queue:
 * Push and PushAt add to it with chosen time stamps, and PumpEvents drains it and hands each due
 * event to Apply. Apply keeps the tables that later events depend on: open controllers by slot,
 * d-pad directions and finger numbers. SetDueTime must come before the pump it is meant for, and
 * it uses the same millisecond clock as the events' stamps.
 */
#include "engine/platform/SdlEvents.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/World.hpp"
#include "engine/platform/SdlInput.hpp"

namespace Engine {

namespace {
constexpr Uint32 kSubsystems = SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;
// Events taken out of SDL's queue at once; a pump takes as many batches as there are.
constexpr int kBatch = 64;
}  // namespace

SdlEvents::SdlEvents() {
    held_.reserve(kBatch);
    arrived_.resize(kBatch);
}

SdlEvents::~SdlEvents() {
    // Controllers are closed while the subsystem that owns them is still running.
    for (auto*& c : controllers_)
        if (c) SDL_GameControllerClose(c);
    // Undoes only this object's own start. SDL counts starts per subsystem, so one made elsewhere
    // stays in force.
    if (started_) SDL_QuitSubSystem(kSubsystems);
}

bool SdlEvents::Start(std::string& error) {
    if (started_) return true;
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        error = std::string("cannot start SDL's events: ") + SDL_GetError();
        return false;
    }
    started_ = true;
    return true;
}

// The origin is fixed on the first call and lines the fine counter up with SDL's tick clock. If
// the counter stands at 500.25 s when SDL has run 2000 ms, the origin is 498.25, and a counter of
// 501.25 s later gives 3.0.
double SdlEvents::Seconds() {
    // SDL stamps events with its milliseconds since it started; the performance counter runs on
    // the same clock, finer.
    static const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    static const double origin =
        static_cast<double>(SDL_GetPerformanceCounter()) / frequency - static_cast<double>(SDL_GetTicks64()) / 1000.0;
    return static_cast<double>(SDL_GetPerformanceCounter()) / frequency - origin;
}

namespace {
// The millisecond stamp of a moment: SDL's stamps count whole milliseconds passed.
uint64_t Stamp(double seconds) {
    // The small addend keeps a product that rounding left just below a whole millisecond from
    // losing one: 16.9999999 becomes 17, while 16.9 stays 16. Zero and negative times give 0, as
    // the result is unsigned.
    return seconds <= 0 ? 0 : static_cast<uint64_t>(std::floor(seconds * 1000.0 + 1e-6));
}
}  // namespace

// Rounded down like SDL's own stamps, so the two compare directly: 1.0167 s becomes 1016, an event
// stamped 1016 is taken and one stamped 1017 waits.
void SdlEvents::SetDueTime(double seconds) {
    hasDue_ = true;
    due_ = Stamp(seconds);
}

void SdlEvents::ClearDueTime() { hasDue_ = false; }

namespace {
// The touch screen that scripted fingers come from.
constexpr SDL_TouchID kScriptedTouchDevice = 0x5C41;

SDL_Event ToSdl(const InputScriptEvent& e, int32_t padInstance) {
    SDL_Event ev;
    // Zeroing leaves the repeat flag and the modifiers clear, so Apply sees a scripted key as a
    // first press without Alt.
    SDL_zero(ev);
    // Touch is tested before pad, so an event flagged as both becomes a finger event.
    if (e.touch) {
        ev.type = e.move ? SDL_FINGERMOTION : e.down ? SDL_FINGERDOWN : SDL_FINGERUP;
        ev.tfinger.touchId = kScriptedTouchDevice;
        ev.tfinger.fingerId = e.finger;
        // Passed on as they are: Apply multiplies them by the window's size, so they are fractions
        // of it.
        ev.tfinger.x = e.x;
        ev.tfinger.y = e.y;
        ev.tfinger.pressure = e.down ? 1.0f : 0.0f;
    } else if (e.pad) {
        ev.type = e.down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        // Has to be the instance id of an open controller, or Apply finds no slot for the button
        // and drops it.
        ev.cbutton.which = padInstance;
        ev.cbutton.button = static_cast<Uint8>(e.code);
        ev.cbutton.state = e.down ? SDL_PRESSED : SDL_RELEASED;
    } else {
        ev.type = e.down ? SDL_KEYDOWN : SDL_KEYUP;
        ev.key.state = e.down ? SDL_PRESSED : SDL_RELEASED;
        ev.key.keysym.sym = e.code;
        ev.key.keysym.scancode = SDL_GetScancodeFromKey(e.code);
    }
    return ev;
}
}  // namespace

void SdlEvents::Push(const InputScriptEvent& event, int32_t padInstance) {
    SDL_Event ev = ToSdl(event, padInstance);
    Push(ev);
}

// Uses the moment given and not the current due time, so PumpEvents holds the event back when its
// stamp is later than the due one.
void SdlEvents::PushAt(const InputScriptEvent& event, int32_t padInstance, double seconds) {
    SDL_Event ev = ToSdl(event, padInstance);
    ev.common.timestamp = static_cast<Uint32>(Stamp(seconds));
    // SDL_PeepEvents keeps the stamp set above, where SDL_PushEvent would replace it with the
    // present time.
    SDL_PeepEvents(&ev, 1, SDL_ADDEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
}

void SdlEvents::Push(SDL_Event& event) {
    // SDL stamps what it is handed with the present moment; input for the step being run belongs
    // to that step's time, which on a slow display is a little in the past.
    event.common.timestamp = static_cast<Uint32>(hasDue_ ? due_ : SDL_GetTicks64());
    SDL_PeepEvents(&event, 1, SDL_ADDEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
}

_SDL_GameController* SdlEvents::Controller(int slot) const {
    return slot >= 0 && slot < kMaxJoysticks ? controllers_[slot] : nullptr;
}

Vec2 SdlEvents::ToScreen(float x, float y) const { return hooks_.toScreen ? hooks_.toScreen(x, y) : Vec2(x, y); }

// Works in two passes: first SDL's queue is emptied behind the events left from earlier pumps,
// then the list is walked once, applying what is due and keeping the rest for a later call.
void SdlEvents::PumpEvents(World& world, InputState& state) {
    SDL_PumpEvents();
    // Everything waiting in SDL's queue joins what was held back, in the order it happened.
    for (;;) {
        const int n = SDL_PeepEvents(arrived_.data(), kBatch, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
        if (n <= 0) break;
        held_.insert(held_.end(), arrived_.begin(), arrived_.begin() + n);
        // A batch that is not full means the queue ran empty; a full one may have left more
        // behind.
        if (n < kBatch) break;
    }
    // The list is compacted in place, and kept never passes i. With due_ at 100 and stamps 90, 120
    // and 95, the first and third are applied, 120 moves to index 0 and the list shrinks to one.
    size_t kept = 0;
    for (size_t i = 0; i < held_.size(); ++i) {
        const SDL_Event ev = held_[i];
        if (hasDue_ && ev.common.timestamp > due_) {
            held_[kept++] = ev;  // happened after this step's time: a later step takes it
            continue;
        }
        Apply(ev, world, state);
    }
    held_.resize(kept);
}

// Gives an SDL finger a small number that stays the same until the finger lifts. An unknown finger
// gets -1 unless create is set.
int SdlEvents::FingerSlot(int64_t sdlFinger, bool create) {
    if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
    if (!create) return -1;
    // The smallest id not in use, as touch ids of a phone go.
    int id = 0;
    // The scan starts over after each step because the map is ordered by SDL's finger id, not by
    // number. With numbers 1 and 0 in map order, 0 is found taken, and only a second scan sees
    // that 1 is taken too, giving 2.
    for (bool taken = true; taken;) {
        taken = false;
        for (auto& [k, v] : fingers_)
            if (v == id) {
                taken = true;
                ++id;
                break;
            }
    }
    fingers_[sdlFinger] = id;
    return id;
}

// Pushes a release for each key code below Mouse0 and for each mouse button, pressed or not, since
// this class does not track which are down.
void SdlEvents::ReleaseEverything(InputState& state) {
    // Releases that happen while another window has the focus never reach us.
    for (int k = 1; k < static_cast<int>(KeyCode::Mouse0); ++k) {
        InputEvent e;
        e.type = InputEvent::Type::KeyUp;
        e.key = static_cast<KeyCode>(k);
        state.Push(e);
    }
    for (int b = 0; b < kMouseButtons; ++b) {
        InputEvent e;
        e.type = InputEvent::Type::MouseButtonUp;
        e.index = b;
        state.Push(e);
    }
}

// Turns one SDL event into any number of input events, or none when the game has no use for it. It
// runs only for events that are due, so the tables it changes follow the order in which events are
// applied.
void SdlEvents::Apply(const SDL_Event& ev, World& world, InputState& state) {
    using T = InputEvent::Type;
    {
        InputEvent e;
        switch (ev.type) {
            case SDL_QUIT: world.RequestQuit(); break;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_CLOSE) world.RequestQuit();
                else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) world.SetApplicationFocus(true);
                else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // The releases are pushed before the world learns that the focus is gone.
                    ReleaseEverything(state);
                    world.SetApplicationFocus(false);
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                SDL_Keycode sym = ev.key.keysym.sym;
                bool down = ev.type == SDL_KEYDOWN;
                bool alt = (ev.key.keysym.mod & KMOD_ALT) != 0;
                // Without the hook, as in a run with no window, these keys go on to the game like
                // the others.
                if (hooks_.toggleFullScreen &&
                    (sym == SDLK_F11 || ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && alt))) {
                    // Only the first press toggles; its repeats and its release are swallowed as
                    // well, so the game never sees half a key press.
                    if (down && !ev.key.repeat) hooks_.toggleFullScreen();
                    break;  // the window's own keys are not game input
                }
                // A key held down reaches the game as a single KeyDown.
                if (ev.key.repeat) break;
                e.type = down ? T::KeyDown : T::KeyUp;
                e.key = SdlInput::KeyFromSdl(sym);
                // Keys the game has no code for stop here, before onApplied, so a recording does
                // not contain them either.
                if (e.key == KeyCode::None) break;
                if (onApplied) onApplied(ev, -1);
                state.Push(e);
                break;
            }
            case SDL_TEXTINPUT:
                e.type = T::TextInput;
                e.name = ev.text.text;
                state.Push(e);
                break;
            case SDL_MOUSEMOTION:
                if (ev.motion.which == SDL_TOUCH_MOUSEID) break;  // touches arrive as fingers
                e.type = T::MouseMove;
                e.position = ToScreen(static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y));
                state.Push(e);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (ev.button.which == SDL_TOUCH_MOUSEID) break;
                int b = -1;
                switch (ev.button.button) {
                    case SDL_BUTTON_LEFT: b = 0; break;
                    // SDL numbers the middle button 2 and the right one 3; the game has right as 1
                    // and middle as 2.
                    case SDL_BUTTON_RIGHT: b = 1; break;
                    case SDL_BUTTON_MIDDLE: b = 2; break;
                    case SDL_BUTTON_X1: b = 3; break;
                    case SDL_BUTTON_X2: b = 4; break;
                    default: break;
                }
                if (b < 0) break;
                // A move goes in first, so that the press or release is read at the place where it
                // happened even if no motion event came before it.
                InputEvent move;
                move.type = T::MouseMove;
                move.position = ToScreen(static_cast<float>(ev.button.x), static_cast<float>(ev.button.y));
                state.Push(move);
                e.type = ev.type == SDL_MOUSEBUTTONDOWN ? T::MouseButtonDown : T::MouseButtonUp;
                e.index = b;
                state.Push(e);
                break;
            }
            case SDL_MOUSEWHEEL:
                if (ev.wheel.which == SDL_TOUCH_MOUSEID) break;
                e.type = T::MouseScroll;
                e.position = {static_cast<float>(ev.wheel.x), static_cast<float>(ev.wheel.y)};
                // SDL reports flipped scrolling with both signs reversed; negating restores the
                // usual direction.
                if (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) e.position = -e.position;
                state.Push(e);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Only a finger going down creates a number. Motion or lifting of an unknown
                // finger yields -1 and is dropped.
                int id = FingerSlot(static_cast<int64_t>(ev.tfinger.fingerId), ev.type == SDL_FINGERDOWN);
                if (id < 0) break;
                // With a window of 800 by 600 points, a finger at (0.5, 0.25) lands on (400, 150)
                // before ToScreen. Without the hook the fractions pass through unscaled.
                const Vec2 size = hooks_.size ? hooks_.size() : Vec2(1, 1);
                e.type = ev.type == SDL_FINGERDOWN ? T::TouchDown : ev.type == SDL_FINGERUP ? T::TouchUp : T::TouchMove;
                e.index = id;
                e.position = ToScreen(ev.tfinger.x * size.x, ev.tfinger.y * size.y);
                state.Push(e);
                // Freed only after the TouchUp has used the number; the next finger down may then
                // get it again.
                if (ev.type == SDL_FINGERUP) fingers_.erase(static_cast<int64_t>(ev.tfinger.fingerId));
                break;
            }
            case SDL_CONTROLLERDEVICEADDED: {
                int slot = -1;
                for (int j = 0; j < kMaxJoysticks && slot < 0; ++j)
                    if (!controllers_[j]) slot = j;
                if (slot < 0) break;  // more controllers than the game reads
                // For this event `which` is a device index; in the removal, button and axis events
                // it is an instance id.
                SDL_GameController* c = SDL_GameControllerOpen(ev.cdevice.which);
                if (!c) break;
                // The instance id stays with the controller while it is connected, so it is what
                // the later events are matched by.
                SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
                for (int j = 0; j < kMaxJoysticks; ++j)
                    if (controllers_[j] && controllerIds_[j] == id) {  // already open
                        // Opening a controller twice returns the same handle with a raised use
                        // count, so this close gives back only the extra use and the first slot
                        // keeps working.
                        SDL_GameControllerClose(c);
                        c = nullptr;
                    }
                if (!c) break;
                controllers_[slot] = c;
                controllerIds_[slot] = id;
                // A reused slot must not start with the direction its former controller was
                // holding.
                padDirection_[slot] = {};
                e.type = T::JoystickConnected;
                e.index = slot;
                const char* name = SDL_GameControllerName(c);
                // SDL returns null for a controller it has no name for.
                e.name = name ? name : "Controller";
                e.vibrationMotors = SDL_GameControllerHasRumble(c) ? 2 : 0;
                state.Push(e);
                break;
            }
            case SDL_CONTROLLERDEVICEREMOVED:
                for (int j = 0; j < kMaxJoysticks; ++j)
                    if (controllers_[j] && controllerIds_[j] == ev.cdevice.which) {
                        // Emptying the slot makes it free for the next controller, as the added
                        // case takes the first slot without a handle.
                        SDL_GameControllerClose(controllers_[j]);
                        controllers_[j] = nullptr;
                        controllerIds_[j] = -1;
                        e.type = T::JoystickDisconnected;
                        e.index = j;
                        state.Push(e);
                    }
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                for (int j = 0; j < kMaxJoysticks; ++j) {
                    // Buttons of a controller that got no slot match nothing here and are ignored.
                    if (!controllers_[j] || controllerIds_[j] != ev.cbutton.which) continue;
                    bool down = ev.type == SDL_CONTROLLERBUTTONDOWN;
                    if (onApplied) onApplied(ev, j);
                    e.type = down ? T::JoystickButtonDown : T::JoystickButtonUp;
                    e.index = j;
                    e.button = ev.cbutton.button;
                    state.Push(e);
                    // The pad also reads as axes 5 (x) and 6 (y, up positive).
                    Vec2& pad = padDirection_[j];
                    // The latest change on an axis wins: with left held x is -1, and pressing
                    // right as well makes it 1.
                    float v = down ? 1.0f : 0.0f;
                    bool isPad = true;
                    switch (ev.cbutton.button) {
                        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: pad.x = -v; break;
                        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: pad.x = v; break;
                        case SDL_CONTROLLER_BUTTON_DPAD_UP: pad.y = v; break;
                        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: pad.y = -v; break;
                        default: isPad = false; break;
                    }
                    // Both axes are sent when either changes; the one event is filled in again for
                    // the second push.
                    if (isPad) {
                        InputEvent ax;
                        ax.type = T::JoystickAxis;
                        ax.index = j;
                        ax.button = 5;
                        ax.value = pad.x;
                        state.Push(ax);
                        ax.button = 6;
                        ax.value = pad.y;
                        state.Push(ax);
                    }
                }
                break;
            case SDL_CONTROLLERAXISMOTION:
                for (int j = 0; j < kMaxJoysticks; ++j) {
                    if (!controllers_[j] || controllerIds_[j] != ev.caxis.which) continue;
                    int axis = SdlInput::AxisFromSdl(ev.caxis.axis);
                    // 0 means the game has no axis for this one.
                    if (axis == 0) break;
                    e.type = T::JoystickAxis;
                    e.index = j;
                    e.button = axis;
                    // Values near rest come back as exactly 0, so a stick let go ends with a clean
                    // zero.
                    e.value = SdlInput::AxisValueFromSdl(ev.caxis.axis, ev.caxis.value);
                    state.Push(e);
                }
                break;
            default: break;
        }
    }
}


}  // namespace Engine
