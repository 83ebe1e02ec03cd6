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
    /// The bindings, in their stored record (both devices on until a record says otherwise).
    /// Files give its fields as the source's own.
    StandardInputData inputData = DefaultInputData();

    static StandardInputData DefaultInputData() {
        StandardInputData data;
        data.enableController = true;
        data.enableKeyboard = true;
        return data;
    }

    float HorizontalAxis() override;
    int HorizontalAxisDigital() override;
    float VerticalAxis() override;
    int VerticalAxisDigital() override;
    float AltHorizontalAxis() override;
    int AltHorizontalAxisDigital() override;
    float AltVerticalAxis() override;
    int AltVerticalAxisDigital() override;
    ButtonState JumpButton() override { return GetStateForKey(inputData.jump); }
    ButtonState RunButton() override { return GetStateForKey(inputData.run); }
    ButtonState PauseButton() override { return GetStateForKey(inputData.pause); }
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
