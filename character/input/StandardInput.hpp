#pragma once
#include <string>
#include <vector>

#include "character/input/Input.hpp"
#include "character/input/StandardInputData.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Stridekit {

/// The keyboard and controller source. Directions come from the controller's named axes with
/// the direction keys as fall-back; buttons come from key codes. Every binding can be changed
/// while the game runs and stored in the preferences store under "SK.Input." + a data name.
class StandardInput : public Input {
public:
    static void Describe(Engine::TypeBuilder<StandardInput>& t);

    static constexpr const char* SavedPreferencePrefix = "SK.Input.";

    std::string dataToLoad = "Player1";
    bool enableController = true;
    bool enableKeyboard = true;
    std::string horizontalAxisName = "Joystick1Axis1";
    bool reverseHorizontalAxis = false;
    float digitalHorizontalThreshold = 0.25f;
    std::string verticalAxisName = "Joystick1Axis2";
    bool reverseVerticalAxis = false;
    float digitalVerticalThreshold = 0.25f;
    std::string altHorizontalAxisName = "Joystick1Axis7";
    bool reverseAltHorizontalAxis = false;
    float digitalAltHorizontalThreshold = 0.25f;
    std::string altVerticalAxisName = "Joystick1Axis8";
    bool reverseAltVerticalAxis = false;
    float digitalAltVerticalThreshold = 0.25f;
    KeyCode right = KeyCode::RightArrow;
    KeyCode left = KeyCode::LeftArrow;
    KeyCode up = KeyCode::UpArrow;
    KeyCode down = KeyCode::DownArrow;
    KeyCode jump = KeyCode::Z;
    KeyCode run = KeyCode::X;
    KeyCode pause = KeyCode::P;
    std::vector<KeyCode> actionButtons;

    float HorizontalAxis() override;
    int HorizontalAxisDigital() override;
    ButtonState HorizontalAxisState() override;
    float VerticalAxis() override;
    int VerticalAxisDigital() override;
    ButtonState VerticalAxisState() override;
    float AltHorizontalAxis() override;
    int AltHorizontalAxisDigital() override;
    ButtonState AltHorizontalAxisState() override;
    float AltVerticalAxis() override;
    int AltVerticalAxisDigital() override;
    ButtonState AltVerticalAxisState() override;
    ButtonState JumpButton() override { return GetStateForKey(jump); }
    ButtonState RunButton() override { return GetStateForKey(run); }
    ButtonState PauseButton() override { return GetStateForKey(pause); }
    ButtonState ActionButton() override { return GetActionButtonState(0); }
    /// Whether any key or button went down this frame.
    bool AnyKey() override;
    ButtonState GetActionButtonState(int buttonIndex) override;
    void ForceButtonState(int index, ButtonState state) override;

    bool SetAxis(KeyType type, const std::string& axis, bool reverseAxis) override;
    bool SetKey(KeyType type, KeyCode key) override { return SetKey(type, key, 0); }
    /// Binds the key to that input, first clearing it from every other binding. A failed
    /// binding (an action index out of range) changes nothing.
    bool SetKey(KeyType type, KeyCode key, int keyNumber) override;
    KeyCode GetKeyForType(KeyType type, int keyNumber) override;
    std::string GetAxisForType(KeyType type) override;
    bool SaveInputData() override { return SaveInputData(dataToLoad); }
    bool LoadInputData(const std::string& dataName) override;
    void LoadInputData(const StandardInputData& data) override { SetInputData(data); }

    virtual void PreInit();
    virtual bool SaveInputData(const std::string& dataName);
    virtual void SetInputData(const StandardInputData& data);
    /// The bindings as a record; the action list has exactly 8 entries (none where unbound),
    /// which is the stored form's size.
    virtual StandardInputData GetInputData();
    virtual void ClearKeyCode(KeyCode key);
    virtual ButtonState GetStateForKey(KeyCode key);
    void SetActionButton(int, ButtonState) {}

    /// Number of action entries a stored record holds.
    static constexpr size_t StoredActionButtonCount = 8;

protected:
    void Awake() override { PreInit(); }
    /// End of the frame: toggle the pause on a pause press, remember the digital axes, drop
    /// the forced states.
    void LateUpdate() override;

    int lastDigitalVerticalAxisState = 0;
    int lastDigitalHorizontalAxisState = 0;
    int lastDigitalAltVerticalAxisState = 0;
    int lastDigitalAltHorizontalAxisState = 0;
    std::vector<ButtonState> forceButtonState;

private:
    float MainAxis(const std::string& axisName, bool reverse, KeyCode positive, KeyCode negative);
    int MainDigital(const std::string& axisName, bool reverse, float threshold, KeyCode positive, KeyCode negative);
    float AltAxis(const std::string& axisName, bool reverse);
    int AltDigital(const std::string& axisName, bool reverse, float threshold);
    int KeyboardDigital(KeyCode positive, KeyCode negative) const;
    void ResetForcedStates();
};

/// A variant of the keyboard and controller source that behaves exactly like it.
class TriggerAsButtonInput : public StandardInput {};

}  // namespace Stridekit
