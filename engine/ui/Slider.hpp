#pragma once
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UIEvent.hpp"

namespace Engine {

template <class T> class TypeBuilder;
class RectTransform;

/// A value between a minimum and a maximum, shown by a fill rectangle that grows from the
/// start to the value and a handle that sits at the value (both placed by their anchors inside
/// their parents). Pressing or dragging with a pointer sets the value under it (pressing on the
/// handle keeps it where it is under the pointer); moves along the slider's axis step the value
/// by 1 for whole numbers, else by a tenth of the range; moves across it navigate as usual.
class Slider : public Selectable, public IDragHandler {
public:
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
    UIEvent<float> onValueChanged;

    float Value() const { return value; }
    /// Clamped (and rounded for whole numbers); onValueChanged runs when it changed.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    /// 0..1 from the minimum to the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float n);
    /// The amount a move steps the value by.
    float StepSize() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnMove(AxisEventData& e) override;
    Selectable* FindSelectableOnLeft() override;
    Selectable* FindSelectableOnRight() override;
    Selectable* FindSelectableOnUp() override;
    Selectable* FindSelectableOnDown() override;

    static void Describe(TypeBuilder<Slider>& t);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Set(float v, bool notify);
    float Clamp(float v) const;
    void UpdateVisuals();
    void DragTo(const PointerEventData& e);
    RectTransform* Track();
    int Axis() const;
    bool Reversed() const;

    Vec2 handleOffset_;
};

}  // namespace Engine
