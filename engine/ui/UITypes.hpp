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
PIXELRUN_ENUM(CanvasRenderMode, int, ScreenOverlay, WorldSpace)

/// One of nine places in a box: the corners, the middles of the sides and the centre.
PIXELRUN_ENUM(BoxAlignment, int, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// How an image fills its rectangle: the whole sprite stretched over it, or the part that its
/// fill amount uncovers.
PIXELRUN_ENUM(ImageType, int, Simple, Filled)

/// The way a filled image uncovers its picture: along x, along y, or around its centre.
PIXELRUN_ENUM(FillMethod, int, Horizontal, Vertical, Radial360)

/// Where a fill starts: Left or Right for a horizontal fill, Bottom or Top for a vertical fill,
/// and the side of the centre whose middle the radial fill starts from.
PIXELRUN_ENUM(FillOrigin, int, Bottom, Right, Top, Left)

/// The look a selectable is in.
PIXELRUN_ENUM(SelectionState, int, Normal, Highlighted, Pressed, Selected, Disabled)

/// How a selectable shows its state: not at all, by tinting its target graphic, or by swapping
/// the sprite of its target image.
PIXELRUN_ENUM(SelectableTransition, int, None, ColorTint, SpriteSwap)

/// Which neighbours a selectable moves to: none, the nearest ones on the horizontal or the
/// vertical axis only, the nearest in every direction, or the ones set explicitly.
PIXELRUN_ENUM(NavigationMode, int, None, Horizontal, Vertical, Automatic, Explicit)

/// The direction of a navigation move.
PIXELRUN_ENUM(MoveDirection, int, Left, Up, Right, Down, None)

/// The mouse button that made a pointer event; touches are Left.
PIXELRUN_ENUM(PointerButton, int, Left, Right, Middle)

/// Which way a slider's value grows.
PIXELRUN_ENUM(SliderDirection, int, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

/// What a scroll view does when its content is dragged past its edges: nothing, pull back
/// elastically, or stop at the edge.
PIXELRUN_ENUM(ScrollMovement, int, Unrestricted, Elastic, Clamped)

/// How an aspect-ratio fitter keeps its rectangle's proportions.
PIXELRUN_ENUM(AspectMode, int, None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent)

/// The corner a grid layout starts in, and the axis it fills first.
PIXELRUN_ENUM(GridCorner, int, TopLeft, TopRight, BottomLeft, BottomRight)
PIXELRUN_ENUM(GridAxis, int, Horizontal, Vertical)
/// A grid's fixed column count, fixed row count, or as many columns as fit.
PIXELRUN_ENUM(GridConstraint, int, Flexible, FixedColumnCount, FixedRowCount)

/// The kinds of event the UI event system sends (used to bind pointer events in files).
PIXELRUN_ENUM(UIEventKind, int,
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
    Cancel
)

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
