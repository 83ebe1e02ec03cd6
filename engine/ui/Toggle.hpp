#pragma once
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UIEvent.hpp"

namespace Engine {

template <class T> class TypeBuilder;
/// A selectable that is on or off: a click or a submit flips it. Its `graphic` (a check mark)
/// shows while it is on.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    bool isOn = false;
    Handle<Graphic> graphic;
    UIEvent<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    /// Changes the value; onValueChanged runs when it changed.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;

    static void Describe(TypeBuilder<Toggle>& t);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Set(bool value, bool notify);
    void ShowGraphic(bool instant);
    void Flip();

    // What the check mark shows, to follow a graphic or a value set as a field.
    Handle<Graphic> shownGraphic_;
    bool shownOn_ = false;
};

}  // namespace Engine
