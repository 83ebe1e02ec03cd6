/*
 * Stands in for a real input source and gives tests a hook into the frame update. A test writes
 * the public fields, and the overridden getters hand those values back unchanged, with no device
 * read and no state advancing between frames. Calls that would alter the input are only logged or
 * counted, so they never feed back into the answers.
 */
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "character/input/Input.hpp"
#include "engine/Component.hpp"

namespace CharacterTests {

using Stridekit::ButtonState;
using Stridekit::KeyCode;
using Stridekit::KeyType;

/// An input source whose every answer is set by the test; it records the forced states and
/// configuration calls it receives.
class FakeInput : public Stridekit::Input {
public:
    // Analogue values, digital values and button states are independent: setting horizontal to 1
    // leaves horizontalDigital at 0 and horizontalState at NONE until the test sets them too.
    float horizontal = 0, vertical = 0, altHorizontal = 0, altVertical = 0;
    int horizontalDigital = 0, verticalDigital = 0, altHorizontalDigital = 0, altVerticalDigital = 0;
    ButtonState horizontalState = ButtonState::NONE, verticalState = ButtonState::NONE;
    ButtonState altHorizontalState = ButtonState::NONE, altVerticalState = ButtonState::NONE;
    ButtonState jump = ButtonState::NONE, run = ButtonState::NONE, pause = ButtonState::NONE;
    // Indexed by action button number; empty by default, so each action button reads as NONE.
    std::vector<ButtonState> actions;
    bool anyKey = false;
    KeyCode keyForType = KeyCode::None;
    std::string axisForType;

    // Index and state pairs in call order, duplicates kept.
    std::vector<std::pair<int, ButtonState>> forced;
    // Counts the key and axis lookups as well as the setters, saves and loads.
    int configurationCalls = 0;

    float HorizontalAxis() override { return horizontal; }
    int HorizontalAxisDigital() override { return horizontalDigital; }
    ButtonState HorizontalAxisState() override { return horizontalState; }
    float VerticalAxis() override { return vertical; }
    int VerticalAxisDigital() override { return verticalDigital; }
    ButtonState VerticalAxisState() override { return verticalState; }
    float AltHorizontalAxis() override { return altHorizontal; }
    int AltHorizontalAxisDigital() override { return altHorizontalDigital; }
    ButtonState AltHorizontalAxisState() override { return altHorizontalState; }
    float AltVerticalAxis() override { return altVertical; }
    int AltVerticalAxisDigital() override { return altVerticalDigital; }
    ButtonState AltVerticalAxisState() override { return altVerticalState; }
    ButtonState JumpButton() override { return jump; }
    ButtonState RunButton() override { return run; }
    ButtonState PauseButton() override { return pause; }
    ButtonState ActionButton() override { return GetActionButtonState(0); }
    bool AnyKey() override { return anyKey; }
    ButtonState GetActionButtonState(int i) override {
        // The sign test comes first because casting a negative index to size_t would give a huge
        // number. With two entries, index 1 returns the second, while 2 and -1 both give NONE.
        return i >= 0 && static_cast<size_t>(i) < actions.size() ? actions[static_cast<size_t>(i)] : ButtonState::NONE;
    }
    // Leaves actions untouched, so a forced state is not seen by a later GetActionButtonState.
    void ForceButtonState(int index, ButtonState state) override { forced.emplace_back(index, state); }

    bool SetAxis(KeyType, const std::string&, bool) override { return Configure(); }
    bool SetKey(KeyType, KeyCode) override { return Configure(); }
    bool SetKey(KeyType, KeyCode, int) override { return Configure(); }
    KeyCode GetKeyForType(KeyType, int) override {
        ++configurationCalls;
        return keyForType;
    }
    std::string GetAxisForType(KeyType) override {
        ++configurationCalls;
        return axisForType;
    }
    bool SaveInputData() override { return Configure(); }
    bool LoadInputData(const std::string&) override { return Configure(); }
    void LoadInputData(const Stridekit::StandardInputData&) override { Configure(); }

private:
    // Shared by the setters, save and loads: it ignores their arguments, adds one to the count and
    // reports success.
    bool Configure() {
        ++configurationCalls;
        return true;
    }
};

/// Runs a test's reads inside the frame, where the characters read their sources.
class FrameProbe : public Engine::Component {
public:
    std::function<void()> onUpdate;

protected:
    void Update() override {
        // Calling an empty std::function throws, so a probe with no callback set does nothing.
        if (onUpdate) onUpdate();
    }
};

}  // namespace CharacterTests
