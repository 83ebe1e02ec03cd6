#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Input.hpp"
#include "engine/platform/InputScript.hpp"
#include "engine/platform/SdlEvents.hpp"

namespace Engine {

/// Plays an input script through SDL's event queue and writes down what the game takes in.
///
/// Each world frame it pushes the script's events of that frame into the queue, then lets the
/// queue's pump hand everything over, so that a scripted key goes the way a pressed one goes.
/// While recording, every keyboard key and controller button the game takes is written as a script
/// line with the frame it was taken in: played again, the same keys arrive in the same frames.
/// Frames are counted from 0 at the first pump.
class ScriptedEvents final : public InputEventSource {
public:
    /// `queue` is SDL's queue (the window's own, or one without a window); `inner` pumps it and
    /// rumbles the controllers (the window, or the queue itself).
    ScriptedEvents(SdlEvents& queue, InputEventSource& inner, InputScript script);
    ~ScriptedEvents() override;
    ScriptedEvents(const ScriptedEvents&) = delete;
    ScriptedEvents& operator=(const ScriptedEvents&) = delete;

    /// Connects the controller that the script's pad events come from, when it has any; false with
    /// SDL's reason when there can be none. Before the first frame.
    bool Start(std::string& error);
    /// Writes the keys and buttons taken from now on to `file` (made anew); false with the reason
    /// when it cannot be written.
    bool Record(const std::filesystem::path& file, std::string& error);

    void PumpEvents(World& world, InputState& state) override;
    void Vibrate(int joystick, float low, float high, float seconds) override;

    /// The frame the next pump is for.
    int64_t Frame() const { return frame_; }
    const InputScript& Script() const { return script_; }

private:
    void Write(const InputScriptEvent& e);

    SdlEvents& queue_;
    InputEventSource& inner_;
    InputScript script_;
    size_t next_ = 0;
    int64_t frame_ = 0;
    int32_t padId_ = -1;  // SDL's instance of the scripted controller
    std::ofstream record_;
    std::filesystem::path recordFile_;
    bool recordFailed_ = false;
};

}  // namespace Engine
