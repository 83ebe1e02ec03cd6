#pragma once
#include <vector>

#include "engine/ui/Selectable.hpp"
#include "engine/ui/UIEvent.hpp"

namespace Engine {

template <class T> class TypeBuilder;
class ToggleGroup;

/// A selectable that is on or off: a click or a submit flips it. Its `graphic` (a check mark)
/// shows while it is on. In a toggle group, turning one on turns the others off.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    bool isOn = false;
    Handle<Graphic> graphic;
    Handle<ToggleGroup> group;
    UIEvent<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    /// Changes the value; onValueChanged runs when it changed.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    void SetGroup(ToggleGroup* newGroup);

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;

    static void Describe(TypeBuilder<Toggle>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic(bool instant);
    void Flip();
    Handle<ToggleGroup> registered_;
};

/// Toggles of which at most one is on; unless switching off is allowed, the one that is on
/// cannot be turned off by clicking it.
class ToggleGroup : public UIBehaviour {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    /// The first toggle of the group that is on; nullptr when none is.
    Toggle* ActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);
    const std::vector<Toggle*>& Toggles() const { return toggles_; }

    static void Describe(TypeBuilder<ToggleGroup>& t);

private:
    friend class Toggle;
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    void NotifyOn(Toggle* on, bool notify);
    std::vector<Toggle*> toggles_;
};

}  // namespace Engine
