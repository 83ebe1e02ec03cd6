#pragma once
#include <array>
#include <cstdint>

#include "engine/EnumNames.hpp"

// The small enumerations and records shared by the UI canvas's components. The registration of
// every UI type with the type registry is RegisterUITypes (UITypes.cpp).

namespace Engine {

template <class T> class TypeBuilder;

/// Where a canvas draws. An overlay canvas covers the whole game picture at its pixel size, over
/// everything the cameras drew; a world canvas lies in the world and is drawn by the cameras
/// among the other renderers, in its sorting order.
enum class CanvasRenderMode { ScreenOverlay, WorldSpace };

/// One of nine places in a box: the corners, the middles of the sides and the centre.
enum class BoxAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// How an image fills its rectangle: the whole sprite stretched over it, or the part that its
/// fill amount uncovers.
enum class ImageType { Simple, Filled };

/// The way a filled image uncovers its picture: along x, along y, or around its centre.
enum class FillMethod { Horizontal, Vertical, Radial360 };

/// Where a fill starts: Left or Right for a horizontal fill, Bottom or Top for a vertical fill,
/// and the side of the centre whose middle the radial fill starts from.
enum class FillOrigin { Bottom, Right, Top, Left };

/// The look a selectable is in.
enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

/// How a selectable shows its state: not at all, by tinting its target graphic, or by swapping
/// the sprite of its target image.
enum class SelectableTransition { None, ColorTint, SpriteSwap };

/// Which neighbours a selectable moves to: none, the nearest ones on the horizontal or the
/// vertical axis only, the nearest in every direction, or the ones set explicitly.
enum class NavigationMode { None, Horizontal, Vertical, Automatic, Explicit };

/// The direction of a navigation move.
enum class MoveDirection { Left, Up, Right, Down, None };

/// The mouse button that made a pointer event; touches are Left.
enum class PointerButton { Left, Right, Middle };

/// Which way a slider's value grows.
enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// What a scroll view does when its content is dragged past its edges: nothing, pull back
/// elastically, or stop at the edge.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };

/// How an aspect-ratio fitter keeps its rectangle's proportions.
enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

/// The corner a grid layout starts in, and the axis it fills first.
enum class GridCorner { TopLeft, TopRight, BottomLeft, BottomRight };
enum class GridAxis { Horizontal, Vertical };
/// A grid's fixed column count, fixed row count, or as many columns as fit.
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

/// The kinds of event the UI event system sends (used to bind pointer events in files).
enum class UIEventKind {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    BeginDrag,
    Drag,
    EndDrag,
    Scroll,
    Select,
    Deselect,
    Move,
    Submit,
    Cancel,
};

/// Space kept free inside a layout group's rectangle, in canvas units.
struct RectPadding {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
    static void Describe(TypeBuilder<RectPadding>& t);
};

/// Registers every UI component and record with the type registry (see UITypes.cpp for the list
/// and the serialized fields), and what tweens drive on them (RegisterUITweenProperties).
/// Calling it again changes nothing.
void RegisterUITypes();

/// Tells the tween library what it drives on UI components: the colour and alpha of graphics,
/// the alpha of canvas groups, the fill amount of images, and the anchored position and size
/// (size delta) of rectangles. Done by RegisterUITypes and by the first canvas of a world.
void RegisterUITweenProperties();

}  // namespace Engine

template <> struct Engine::EnumInfo<Engine::CanvasRenderMode> {
    static constexpr std::array<Engine::EnumEntry<Engine::CanvasRenderMode>, 2> entries{
        {{Engine::CanvasRenderMode::ScreenOverlay, "ScreenOverlay"},
         {Engine::CanvasRenderMode::WorldSpace, "WorldSpace"}}};
};

template <> struct Engine::EnumInfo<Engine::BoxAlignment> {
    static constexpr std::array<Engine::EnumEntry<Engine::BoxAlignment>, 9> entries{
        {{Engine::BoxAlignment::TopLeft, "TopLeft"},
         {Engine::BoxAlignment::Top, "Top"},
         {Engine::BoxAlignment::TopRight, "TopRight"},
         {Engine::BoxAlignment::Left, "Left"},
         {Engine::BoxAlignment::Center, "Center"},
         {Engine::BoxAlignment::Right, "Right"},
         {Engine::BoxAlignment::BottomLeft, "BottomLeft"},
         {Engine::BoxAlignment::Bottom, "Bottom"},
         {Engine::BoxAlignment::BottomRight, "BottomRight"}}};
};

template <> struct Engine::EnumInfo<Engine::ImageType> {
    static constexpr std::array<Engine::EnumEntry<Engine::ImageType>, 2> entries{
        {{Engine::ImageType::Simple, "Simple"}, {Engine::ImageType::Filled, "Filled"}}};
};

template <> struct Engine::EnumInfo<Engine::FillMethod> {
    static constexpr std::array<Engine::EnumEntry<Engine::FillMethod>, 3> entries{
        {{Engine::FillMethod::Horizontal, "Horizontal"},
         {Engine::FillMethod::Vertical, "Vertical"},
         {Engine::FillMethod::Radial360, "Radial360"}}};
};

template <> struct Engine::EnumInfo<Engine::FillOrigin> {
    static constexpr std::array<Engine::EnumEntry<Engine::FillOrigin>, 4> entries{
        {{Engine::FillOrigin::Bottom, "Bottom"},
         {Engine::FillOrigin::Right, "Right"},
         {Engine::FillOrigin::Top, "Top"},
         {Engine::FillOrigin::Left, "Left"}}};
};

template <> struct Engine::EnumInfo<Engine::SelectionState> {
    static constexpr std::array<Engine::EnumEntry<Engine::SelectionState>, 5> entries{
        {{Engine::SelectionState::Normal, "Normal"},
         {Engine::SelectionState::Highlighted, "Highlighted"},
         {Engine::SelectionState::Pressed, "Pressed"},
         {Engine::SelectionState::Selected, "Selected"},
         {Engine::SelectionState::Disabled, "Disabled"}}};
};

template <> struct Engine::EnumInfo<Engine::SelectableTransition> {
    static constexpr std::array<Engine::EnumEntry<Engine::SelectableTransition>, 3> entries{
        {{Engine::SelectableTransition::None, "None"},
         {Engine::SelectableTransition::ColorTint, "ColorTint"},
         {Engine::SelectableTransition::SpriteSwap, "SpriteSwap"}}};
};

template <> struct Engine::EnumInfo<Engine::NavigationMode> {
    static constexpr std::array<Engine::EnumEntry<Engine::NavigationMode>, 5> entries{
        {{Engine::NavigationMode::None, "None"},
         {Engine::NavigationMode::Horizontal, "Horizontal"},
         {Engine::NavigationMode::Vertical, "Vertical"},
         {Engine::NavigationMode::Automatic, "Automatic"},
         {Engine::NavigationMode::Explicit, "Explicit"}}};
};

template <> struct Engine::EnumInfo<Engine::MoveDirection> {
    static constexpr std::array<Engine::EnumEntry<Engine::MoveDirection>, 5> entries{
        {{Engine::MoveDirection::Left, "Left"},
         {Engine::MoveDirection::Up, "Up"},
         {Engine::MoveDirection::Right, "Right"},
         {Engine::MoveDirection::Down, "Down"},
         {Engine::MoveDirection::None, "None"}}};
};

template <> struct Engine::EnumInfo<Engine::PointerButton> {
    static constexpr std::array<Engine::EnumEntry<Engine::PointerButton>, 3> entries{
        {{Engine::PointerButton::Left, "Left"},
         {Engine::PointerButton::Right, "Right"},
         {Engine::PointerButton::Middle, "Middle"}}};
};

template <> struct Engine::EnumInfo<Engine::SliderDirection> {
    static constexpr std::array<Engine::EnumEntry<Engine::SliderDirection>, 4> entries{
        {{Engine::SliderDirection::LeftToRight, "LeftToRight"},
         {Engine::SliderDirection::RightToLeft, "RightToLeft"},
         {Engine::SliderDirection::BottomToTop, "BottomToTop"},
         {Engine::SliderDirection::TopToBottom, "TopToBottom"}}};
};

template <> struct Engine::EnumInfo<Engine::ScrollMovement> {
    static constexpr std::array<Engine::EnumEntry<Engine::ScrollMovement>, 3> entries{
        {{Engine::ScrollMovement::Unrestricted, "Unrestricted"},
         {Engine::ScrollMovement::Elastic, "Elastic"},
         {Engine::ScrollMovement::Clamped, "Clamped"}}};
};

template <> struct Engine::EnumInfo<Engine::AspectMode> {
    static constexpr std::array<Engine::EnumEntry<Engine::AspectMode>, 5> entries{
        {{Engine::AspectMode::None, "None"},
         {Engine::AspectMode::WidthControlsHeight, "WidthControlsHeight"},
         {Engine::AspectMode::HeightControlsWidth, "HeightControlsWidth"},
         {Engine::AspectMode::FitInParent, "FitInParent"},
         {Engine::AspectMode::EnvelopeParent, "EnvelopeParent"}}};
};

template <> struct Engine::EnumInfo<Engine::GridCorner> {
    static constexpr std::array<Engine::EnumEntry<Engine::GridCorner>, 4> entries{
        {{Engine::GridCorner::TopLeft, "TopLeft"},
         {Engine::GridCorner::TopRight, "TopRight"},
         {Engine::GridCorner::BottomLeft, "BottomLeft"},
         {Engine::GridCorner::BottomRight, "BottomRight"}}};
};

template <> struct Engine::EnumInfo<Engine::GridAxis> {
    static constexpr std::array<Engine::EnumEntry<Engine::GridAxis>, 2> entries{
        {{Engine::GridAxis::Horizontal, "Horizontal"}, {Engine::GridAxis::Vertical, "Vertical"}}};
};

template <> struct Engine::EnumInfo<Engine::GridConstraint> {
    static constexpr std::array<Engine::EnumEntry<Engine::GridConstraint>, 3> entries{
        {{Engine::GridConstraint::Flexible, "Flexible"},
         {Engine::GridConstraint::FixedColumnCount, "FixedColumnCount"},
         {Engine::GridConstraint::FixedRowCount, "FixedRowCount"}}};
};

template <> struct Engine::EnumInfo<Engine::UIEventKind> {
    static constexpr std::array<Engine::EnumEntry<Engine::UIEventKind>, 14> entries{
        {{Engine::UIEventKind::PointerEnter, "PointerEnter"},
         {Engine::UIEventKind::PointerExit, "PointerExit"},
         {Engine::UIEventKind::PointerDown, "PointerDown"},
         {Engine::UIEventKind::PointerUp, "PointerUp"},
         {Engine::UIEventKind::PointerClick, "PointerClick"},
         {Engine::UIEventKind::BeginDrag, "BeginDrag"},
         {Engine::UIEventKind::Drag, "Drag"},
         {Engine::UIEventKind::EndDrag, "EndDrag"},
         {Engine::UIEventKind::Scroll, "Scroll"},
         {Engine::UIEventKind::Select, "Select"},
         {Engine::UIEventKind::Deselect, "Deselect"},
         {Engine::UIEventKind::Move, "Move"},
         {Engine::UIEventKind::Submit, "Submit"},
         {Engine::UIEventKind::Cancel, "Cancel"}}};
};
