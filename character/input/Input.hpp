#pragma once
#include <string>

#include "character/input/ButtonState.hpp"
#include "engine/Component.hpp"

namespace Stridekit {

struct StandardInputData;

/// A character's input source. Readers poll it during their own frame step; every read in one
/// frame describes that frame. DOWN and UP last exactly one frame. A source that cannot do an
/// operation answers with a fixed message and a neutral result (false, 0, NONE) instead of
/// failing.
///
/// A source gives its analogue axes and its buttons; the rest has a default here, so a source
/// overrides only what differs:
/// - an axis's digital form is the sign of its analogue value;
/// - an axis's button state comes from its digital form this frame and at the end of the frame
///   before, which a source that keeps the default remembers with RememberDigitalAxes in its
///   LateUpdate;
/// - the alternate axes read 0, action button 0 is ActionButton, other action buttons read NONE
///   and forcing a button's state does nothing;
/// - the configuration group (SetAxis to LoadInputData), which only the keyboard and controller
///   source implements, calls RefuseConfiguration and answers neutrally.
class Input : public Engine::Component {
public:
    virtual float HorizontalAxis() = 0;
    virtual int HorizontalAxisDigital() { return DigitalOf(HorizontalAxis()); }
    virtual ButtonState HorizontalAxisState() {
        return AxisStateFromDigital(HorizontalAxisDigital(), lastDigitalHorizontalAxisState);
    }
    virtual float VerticalAxis() = 0;
    virtual int VerticalAxisDigital() { return DigitalOf(VerticalAxis()); }
    virtual ButtonState VerticalAxisState() {
        return AxisStateFromDigital(VerticalAxisDigital(), lastDigitalVerticalAxisState);
    }
    virtual float AltHorizontalAxis() { return 0; }
    virtual int AltHorizontalAxisDigital() { return DigitalOf(AltHorizontalAxis()); }
    virtual ButtonState AltHorizontalAxisState() {
        return AxisStateFromDigital(AltHorizontalAxisDigital(), lastDigitalAltHorizontalAxisState);
    }
    virtual float AltVerticalAxis() { return 0; }
    virtual int AltVerticalAxisDigital() { return DigitalOf(AltVerticalAxis()); }
    virtual ButtonState AltVerticalAxisState() {
        return AxisStateFromDigital(AltVerticalAxisDigital(), lastDigitalAltVerticalAxisState);
    }
    virtual ButtonState JumpButton() = 0;
    virtual ButtonState RunButton() = 0;
    virtual ButtonState PauseButton() = 0;
    /// Action button 0.
    virtual ButtonState ActionButton() { return GetActionButtonState(0); }
    virtual bool AnyKey() = 0;
    /// NONE for an index the source has no button for, negative ones included.
    virtual ButtonState GetActionButtonState(int) { return ButtonState::NONE; }
    /// Asks the source to report `state` for action button `index` until the end of the frame.
    virtual void ForceButtonState(int, ButtonState) {}

    virtual bool SetAxis(KeyType, const std::string&, bool) { return Refused(false); }
    virtual bool SetKey(KeyType, KeyCode) { return Refused(false); }
    virtual bool SetKey(KeyType, KeyCode, int) { return Refused(false); }
    virtual KeyCode GetKeyForType(KeyType, int) { return Refused(KeyCode::None); }
    virtual std::string GetAxisForType(KeyType) { return Refused(std::string()); }
    virtual bool SaveInputData() { return Refused(false); }
    virtual bool LoadInputData(const std::string&) { return Refused(false); }
    virtual void LoadInputData(const StandardInputData&) { RefuseConfiguration(); }

    /// The digital form of an analogue value: 1, -1 or 0 by its sign.
    static int DigitalOf(float value) { return value > 0 ? 1 : (value < 0 ? -1 : 0); }

protected:
    /// What the source says when asked to change or tell its bindings; by default nothing.
    virtual void RefuseConfiguration() {}
    /// Keeps this frame's digital axes for the next frame's default button states (the alternate
    /// ones too unless `alternate` is false).
    void RememberDigitalAxes(bool alternate = true) {
        lastDigitalHorizontalAxisState = HorizontalAxisDigital();
        lastDigitalVerticalAxisState = VerticalAxisDigital();
        if (!alternate) return;
        lastDigitalAltHorizontalAxisState = AltHorizontalAxisDigital();
        lastDigitalAltVerticalAxisState = AltVerticalAxisDigital();
    }

    int lastDigitalHorizontalAxisState = 0;
    int lastDigitalVerticalAxisState = 0;
    int lastDigitalAltHorizontalAxisState = 0;
    int lastDigitalAltVerticalAxisState = 0;

private:
    template <class V> V Refused(V neutral) {
        RefuseConfiguration();
        return neutral;
    }
};

}  // namespace Stridekit
