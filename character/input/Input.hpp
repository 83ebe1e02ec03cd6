#pragma once
#include <string>

#include "character/input/ButtonState.hpp"
#include "engine/Component.hpp"

namespace Stridekit {

struct StandardInputData;

/// A character's input source. Readers poll it during their own frame step; every read in one
/// frame describes that frame. DOWN and UP last exactly one frame. A source that cannot do an
/// operation answers with a fixed message and a neutral result (false, 0, NONE) instead of
/// failing. The configuration group (SetAxis to LoadInputData) is only implemented by the
/// keyboard and controller source.
class Input : public Engine::Component {
public:
    virtual float HorizontalAxis() = 0;
    virtual int HorizontalAxisDigital() = 0;
    virtual ButtonState HorizontalAxisState() = 0;
    virtual float VerticalAxis() = 0;
    virtual int VerticalAxisDigital() = 0;
    virtual ButtonState VerticalAxisState() = 0;
    virtual float AltHorizontalAxis() = 0;
    virtual int AltHorizontalAxisDigital() = 0;
    virtual ButtonState AltHorizontalAxisState() = 0;
    virtual float AltVerticalAxis() = 0;
    virtual int AltVerticalAxisDigital() = 0;
    virtual ButtonState AltVerticalAxisState() = 0;
    virtual ButtonState JumpButton() = 0;
    virtual ButtonState RunButton() = 0;
    virtual ButtonState PauseButton() = 0;
    /// Action button 0.
    virtual ButtonState ActionButton() = 0;
    virtual bool AnyKey() = 0;
    /// NONE for an index the source has no button for, negative ones included.
    virtual ButtonState GetActionButtonState(int buttonIndex) = 0;
    /// Asks the source to report `state` for action button `index` until the end of the frame.
    virtual void ForceButtonState(int index, ButtonState state) = 0;

    virtual bool SetAxis(KeyType type, const std::string& axis, bool reverseAxis) = 0;
    virtual bool SetKey(KeyType type, KeyCode key) = 0;
    virtual bool SetKey(KeyType type, KeyCode key, int keyNumber) = 0;
    virtual KeyCode GetKeyForType(KeyType type, int keyNumber) = 0;
    virtual std::string GetAxisForType(KeyType type) = 0;
    virtual bool SaveInputData() = 0;
    virtual bool LoadInputData(const std::string& dataName) = 0;
    virtual void LoadInputData(const StandardInputData& data) = 0;
};

}  // namespace Stridekit
