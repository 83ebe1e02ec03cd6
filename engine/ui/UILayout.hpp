#pragma once

namespace Engine {

class RectTransform;

/// The layout sizes of UI elements and the layout passes of a canvas (see LayoutInterfaces.hpp
/// for the order of a pass).
///
/// An element's sizes come from the layout elements of its object (a LayoutElement's values
/// win over those of a layout group, an image or a text): an image's preferred size is its
/// sprite's size in pixels; a text label's preferred width is its text's width unwrapped and its
/// preferred height the height of its text wrapped in its rectangle's width.
class UILayout {
public:
    static float MinSize(RectTransform& rect, int axis);
    /// At least the minimum size.
    static float PreferredSize(RectTransform& rect, int axis);
    static float FlexibleSize(RectTransform& rect, int axis);
    /// Whether the element stays out of its parent's layout group (a LayoutElement says so).
    static bool IgnoresLayout(RectTransform& rect);

    /// Runs the layout passes of everything under `root` (root included) now.
    static void Rebuild(RectTransform& root);
    /// Brings every rectangle under `root` up to date with its fields and its Transform.
    static void RefreshRects(RectTransform& root);

    /// Counts the enabled components that take part in layouts (a canvas without any skips its
    /// layout passes).
    static void CountLayoutComponent(int delta);
};

}  // namespace Engine
