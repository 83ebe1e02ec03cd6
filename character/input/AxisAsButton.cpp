/*
 * Watches an axis each frame and forces button states on an input source. Init finds the source
 * and checks the axis name, disabling the component when either fails. CheckAxis keeps isPushed
 * between frames, so a press gives DOWN once and then HELD until the release.
 */
#include "character/input/AxisAsButton.hpp"

#include <cctype>

#include "character/input/Input.hpp"
#include "engine/Console.hpp"
#include "engine/Input.hpp"
#include "engine/World.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

namespace {
bool IsNoneName(const std::string& name) {
    // The length check keeps the loop within both strings.
    if (name.size() != 4) return false;
    static constexpr char kNone[] = "none";
    for (size_t i = 0; i < 4; ++i)
        if (std::tolower(static_cast<unsigned char>(name[i])) != kNone[i]) return false;
    return true;
}
}  // namespace

void AxisAsButton::Init() {
    if (!input.Get()) input = GetWorld().FindObjectOfType<Input>();
    if (!input.Get()) {
        Engine::Console::Warning("No input found");
        SetEnabled(false);
        return;
    }
    if (axisName.empty() || IsNoneName(axisName)) {
        Engine::Console::Warning("Invalid axis name. Disabling AxisAsButton.");
        SetEnabled(false);
    }
}

void AxisAsButton::CheckAxis() {
    Input* source = input.Get();
    if (!source) return;
    const float v = Engine::Input::GetAxis(axisName);
    if (!isPushed) {
        // With thresholds 0.7 and 0.5, a value of 0.8 pushes, 0.6 holds and 0.5 releases; -0.7 and
        // -0.5 mirror this. The gap stops a value hovering near one threshold from flickering.
        if ((releaseThreshold > 0 && v >= pushThreshold) || (releaseThreshold < 0 && v <= pushThreshold)) {
            isPushed = true;
            source->ForceButtonState(actionButtonNumber, ButtonState::DOWN);
        }
        return;
    }
    if ((releaseThreshold > 0 && v <= releaseThreshold) || (releaseThreshold < 0 && v >= releaseThreshold)) {
        isPushed = false;
        return;
    }
    source->ForceButtonState(actionButtonNumber, ButtonState::HELD);
}

void AxisAsButton::Describe(Engine::TypeBuilder<AxisAsButton>& t) {
    t.Field("input", &AxisAsButton::input)
        .Field("axisName", &AxisAsButton::axisName)
        .Field("actionButtonNumber", &AxisAsButton::actionButtonNumber)
        .Field("pushThreshold", &AxisAsButton::pushThreshold)
        .Field("releaseThreshold", &AxisAsButton::releaseThreshold);
}

}  // namespace Stridekit
