/*
 * Registers the UI's components and records with the type registry, and tells the tween library
 * how to read and write their animated properties. RegisterUITypes does both; the tween part can
 * also be called alone and does its work only once. The names given here identify the types and
 * fields to the registry.
 */
#include "engine/ui/UITypes.hpp"

#include <string>

#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/tween/TweenProperties.hpp"
#include "engine/ui/AspectRatioFitter.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/CanvasRaycaster.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollView.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Shadow.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/UIEvent.hpp"
#include "engine/ui/UIEventBindings.hpp"
#include "engine/ui/UIImage.hpp"

namespace Engine {

// The strings are given separately from the member pointers, so renaming a member in C++ does not
// change the registered name.
void RectPadding::Describe(TypeBuilder<RectPadding>& t) {
    t.Field("left", &RectPadding::left)
        .Field("right", &RectPadding::right)
        .Field("top", &RectPadding::top)
        .Field("bottom", &RectPadding::bottom);
}

void RegisterUITweenProperties() {
    // One flag for the whole process: the UISystem constructor and RegisterUITypes both call this,
    // and whichever comes first does the registering.
    static bool done = false;
    if (done) return;
    done = true;
    // Each registration pairs a getter, which reads the current value, with a setter that takes
    // the tweened one. Registering on Graphic names the base class, not each kind of graphic.
    TweenProperties::Register<Graphic>(
        TweenProperty::Color, [](Graphic& g) { return g.GetColor(); },
        [](Graphic& g, const TweenValue& v) { g.SetColor(v.ToColor()); });
    TweenProperties::Register<Graphic>(
        TweenProperty::Alpha, [](Graphic& g) { return g.Alpha(); },
        [](Graphic& g, const TweenValue& v) { g.SetAlpha(v.Float()); });
    // Alpha is registered a second time under another component type, so the property and the type
    // together pick the accessors.
    TweenProperties::Register<CanvasGroup>(
        TweenProperty::Alpha, [](CanvasGroup& g) { return g.Alpha(); },
        [](CanvasGroup& g, const TweenValue& v) { g.SetAlpha(v.Float()); });
    // SetFillAmount clamps, so a tween that overshoots to 1.1 leaves the image at 1.
    TweenProperties::Register<UIImage>(
        TweenProperty::FillAmount, [](UIImage& i) { return i.FillAmount(); },
        [](UIImage& i, const TweenValue& v) { i.SetFillAmount(v.Float()); });
    TweenProperties::Register<RectTransform>(
        TweenProperty::AnchoredPosition, [](RectTransform& r) { return r.AnchoredPosition(); },
        [](RectTransform& r, const TweenValue& v) { r.SetAnchoredPosition(v.ToVec2()); });
    // Size drives the size delta, not the rectangle that GetRect returns.
    TweenProperties::Register<RectTransform>(
        TweenProperty::Size, [](RectTransform& r) { return r.SizeDelta(); },
        [](RectTransform& r, const TweenValue& v) { r.SetSizeDelta(v.ToVec2()); });
}

void RegisterUITypes() {
    RegisterUITweenProperties();

    // Records used by the components' fields.
    TypeRegistry::Record<RectPadding>("RectPadding");
    // Each instantiation of the template is a separate C++ type, so each payload needs its own
    // registration and a distinct name.
    TypeRegistry::Record<UIEvent<>>("UIEvent");
    TypeRegistry::Record<UIEvent<bool>>("UIEventBool");
    TypeRegistry::Record<UIEvent<float>>("UIEventFloat");
    TypeRegistry::Record<UIEvent<std::string>>("UIEventString");
    TypeRegistry::Record<UIEvent<Vec2>>("UIEventVec2");
    TypeRegistry::Record<SelectableColors>("SelectableColors");
    TypeRegistry::Record<SelectableSprites>("SelectableSprites");
    TypeRegistry::Record<Navigation>("Navigation");
    TypeRegistry::Record<UIEventBinding>("UIEventBinding");

    // Canvases and their elements.
    TypeRegistry::Component<RectTransform>("RectTransform");
    // The second template argument names the base type, here Renderer.
    TypeRegistry::Component<Canvas, Renderer>("Canvas");
    TypeRegistry::Component<CanvasRaycaster>("CanvasRaycaster");
    TypeRegistry::Component<CanvasGroup>("CanvasGroup");
    // Bases listed in this function come before the types that name them, as Graphic does before
    // UIImage; keep to that order when adding a type.
    TypeRegistry::Component<Graphic>("Graphic");
    TypeRegistry::Component<UIImage, Graphic>("UIImage");
    TypeRegistry::Component<RectMask>("RectMask");
    TypeRegistry::Component<Shadow>("Shadow");

    // Selectables.
    TypeRegistry::Component<Selectable>("Selectable");
    TypeRegistry::Component<Button, Selectable>("Button");
    TypeRegistry::Component<Toggle, Selectable>("Toggle");
    TypeRegistry::Component<Slider, Selectable>("Slider");
    TypeRegistry::Component<InputField, Selectable>("InputField");
    // Registered without Selectable as its base, unlike the four types above it.
    TypeRegistry::Component<ScrollView>("ScrollView");

    // Layouts.
    TypeRegistry::Component<LayoutElement>("LayoutElement");
    TypeRegistry::Component<LayoutGroup>("LayoutGroup");
    // The shared base is registered too, giving a chain of three: HorizontalLayoutGroup, this
    // type, then LayoutGroup.
    TypeRegistry::Component<HorizontalOrVerticalLayoutGroup, LayoutGroup>("HorizontalOrVerticalLayoutGroup");
    TypeRegistry::Component<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup>("HorizontalLayoutGroup");
    TypeRegistry::Component<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup>("VerticalLayoutGroup");
    TypeRegistry::Component<GridLayoutGroup, LayoutGroup>("GridLayoutGroup");
    TypeRegistry::Component<AspectRatioFitter>("AspectRatioFitter");

    // Events.
    TypeRegistry::Component<EventSystem>("EventSystem");
    TypeRegistry::Component<UIEventBindings>("UIEventBindings");
}

}  // namespace Engine
