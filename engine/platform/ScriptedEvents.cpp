/*
 * Feeds a parsed input script into SDL's queue frame by frame and, when asked, logs the input that
 * the queue applies. PumpEvents pushes the script events that are due, has the inner source drain
 * the queue, then advances the frame count. The hook set by Record fires inside that drain, so its
 * lines carry the frame being pumped. Start has to run before pad events are pushed, since they
 * carry the instance id it stores.
 */
#include "engine/platform/ScriptedEvents.hpp"

#include <SDL.h>

#include <utility>

#include "engine/Console.hpp"

namespace Engine {

ScriptedEvents::ScriptedEvents(SdlEvents& queue, InputEventSource& inner, InputScript script)
    : queue_(queue), inner_(inner), script_(std::move(script)) {}

ScriptedEvents::~ScriptedEvents() {
    // The hook captures this object, and the queue, held by reference, can outlive it.
    queue_.onApplied = nullptr;
    if (padId_ < 0) return;
    // Detaching takes a device index, which shifts as controllers come and go, so the index is
    // looked up again from the stored instance id.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == padId_) {
            SDL_JoystickDetachVirtual(i);
            break;
        }
}

bool ScriptedEvents::Start(std::string& error) {
    // A second call finds padId_ set and attaches no further controller.
    if (!script_.UsesPad() || padId_ >= 0) return true;
    // A controller of SDL's own making, seen by the game as any plugged-in one.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    if (index < 0) {
        error = std::string("cannot connect the scripted controller: ") + SDL_GetError();
        return false;
    }
    padId_ = SDL_JoystickGetDeviceInstanceID(index);
    return true;
}

bool ScriptedEvents::Record(const std::filesystem::path& file, std::string& error) {
    record_.open(file, std::ios::binary | std::ios::trunc);
    if (!record_) {
        error = "cannot write " + file.string();
        return false;
    }
    recordFile_ = file;
    record_ << "# A play of pixelrun, frame by frame (play it again with --input).\n";
    record_.flush();
    queue_.onApplied = [this](const SDL_Event& ev, int slot) {
        InputScriptEvent e;
        e.frame = frame_;
        if (ev.type == SDL_KEYDOWN || ev.type == SDL_KEYUP) {
            e.down = ev.type == SDL_KEYDOWN;
            e.code = ev.key.keysym.sym;
        } else {
            // Played again, every button comes from the one scripted controller.
            if (slot < 0) return;
            e.down = ev.type == SDL_CONTROLLERBUTTONDOWN;
            e.pad = true;
            e.code = ev.cbutton.button;
        }
        Write(e);
    };
    return true;
}

void ScriptedEvents::Write(const InputScriptEvent& e) {
    // After one failed write nothing more is written, so the warning appears only once.
    if (recordFailed_) return;
    record_ << InputScript::Line(e) << '\n';
    // Line by line, so that a play that ends in a crash is kept up to its last key.
    record_.flush();
    if (!record_) {
        recordFailed_ = true;
        Console::Warning("The play can no longer be recorded to " + recordFile_.string());
    }
}

void ScriptedEvents::PumpEvents(World& world, InputState& state) {
    const auto& events = script_.Events();
    // Relies on the events being in frame order, as it stops at the first later one. With frame_
    // at 3, pending events of frames 2 and 3 go out and one of frame 4 waits.
    for (; next_ < events.size() && events[next_].frame <= frame_; ++next_) {
        const InputScriptEvent& e = events[next_];
        SDL_Event ev;
        SDL_zero(ev);
        if (e.pad) {
            ev.type = e.down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
            ev.cbutton.which = padId_;
            ev.cbutton.button = static_cast<Uint8>(e.code);
            ev.cbutton.state = e.down ? SDL_PRESSED : SDL_RELEASED;
        } else {
            ev.type = e.down ? SDL_KEYDOWN : SDL_KEYUP;
            ev.key.state = e.down ? SDL_PRESSED : SDL_RELEASED;
            ev.key.keysym.sym = e.code;
            ev.key.keysym.scancode = SDL_GetScancodeFromKey(e.code);
        }
        queue_.Push(ev);
    }
    inner_.PumpEvents(world, state);
    // Raised only after the drain, because the recording hook reads frame_ while events are
    // applied.
    ++frame_;
}

void ScriptedEvents::Vibrate(int joystick, float low, float high, float seconds) {
    inner_.Vibrate(joystick, low, high, seconds);
}

}  // namespace Engine
