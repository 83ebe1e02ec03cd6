#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "services/container/MulticastEvent.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem {

class UIInputButton;

/// The on-screen horizontal stick: a left and a right button. The value points at the button
/// held alone; with both held it is 0, and when one of the two is let go it points at once at the
/// one still held.
class UIInputAxis : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIInputAxis>& t);

    /// Raised with the value at every change of either button.
    MulticastEvent<int> OnAxisChange;
    Engine::Handle<UIInputButton> negative;
    Engine::Handle<UIInputButton> positive;

    int Value() const { return value_; }
    void SetValue(int value) { value_ = value; }
    /// A button went down this frame and the axis points somewhere.
    bool Down() const;
    /// A button was released this frame and the axis still points somewhere.
    bool Up() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetFrom(bool changed, bool otherPressed, int target);

    int value_ = 0;
    EventToken negativeToken_ = 0;
    EventToken positiveToken_ = 0;
};

}  // namespace Brem
