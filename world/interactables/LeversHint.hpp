#pragma once
#include "engine/Component.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tween.hpp"

namespace Brem {

/// A row of dots (the object's children) that blinks three times to point at the right lever.
class LeversHint : public Engine::Component {
public:

    bool showing = false;

    static void Describe(Engine::TypeBuilder<LeversHint>& t) { t.Field("showing", &LeversHint::showing); }

    void Activate_() { ShowHint(); }
    void ShowHint();
    void DisplayDots();
    void HideDots();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetDots(bool shown);

    Engine::Sequence blink_;
};

}  // namespace Brem
