#pragma once
#include "engine/Object.hpp"
#include "engine/tween/Tween.hpp"

namespace Engine {
class GridLayoutGroup;
class RectTransform;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

// Positions are in the list's local units with y growing upwards: an element further down has a
// more negative local y, and scrolling down moves the content up (a larger local y). The scroll
// itself is a tween of the content's local y, made with the library's default ease and kept so
// that the owner can stop it (a drag takes over) or set it to run on real time (a paused menu).
// The scrollers are plain records held by their list's component, in its serialized fields.

/// Scrolls a vertical list just far enough that a chosen element is visible.
class VerticalLayoutScrollTweener {
public:
    struct Data {
        Engine::RectTransform* viewport = nullptr;  // the visible window
        Engine::RectTransform* content = nullptr;   // the moving list content
        float elementHeight = 0;                    // not read
    };

    /// Duration of a scroll, seconds.
    float scrollMovement = 0.2f;
    /// Margin kept beyond the element.
    float aditionalOffset = 10;
    /// The last scroll made.
    Engine::Tween scrollTween;
    Engine::Handle<Engine::RectTransform> viewport;
    Engine::Handle<Engine::RectTransform> content;

    void Setup(const Data& data);
    /// The content's local y (0 without content).
    float CurrentContentPosition() const;
    /// The viewport rectangle's height (0 without a viewport).
    float ViewportHeight() const;
    /// A tween of the content's local y to CalculateScrolledPosition(position, offset) over
    /// `scrollMovement` seconds; kept in `scrollTween` and returned (inactive without content).
    Engine::Tween GetScrollTween(float position, float offset);
    /// Where the content goes so that the element at local y `position`, `offset` tall, is
    /// visible: its lower edge `aditionalOffset` above the window's bottom when it is far below,
    /// its top `aditionalOffset` below the window's top when it is above, else where it is.
    float CalculateScrolledPosition(float position, float offset) const;
    /// Stops the last scroll where it is.
    void KillTween();

    static void Describe(Engine::TypeBuilder<VerticalLayoutScrollTweener>& t);
};

/// Scrolls a grid of equal cells so that a chosen cell is visible, never past the grid's ends.
class VerticalScrollTweener {
public:
    /// Duration of a scroll, seconds.
    float scrollMovement = 0.2f;
    /// Margin kept beyond the cell.
    float moveOffset = 8;
    /// The scroll window's height, the cell height and half of (cell height + vertical spacing),
    /// as RecalculateParameters last read them.
    float rectHeight = 0;
    float verticalSize = 0;
    float halfCellHeight = 0;
    /// The last scroll made.
    Engine::Tween scrollTween;
    float finalPosition = 0;  // not used
    /// The grid's own rectangle (it moves), the scroll window and the grid of cells.
    Engine::Handle<Engine::RectTransform> grid;
    Engine::Handle<Engine::RectTransform> scrollTransform;
    Engine::Handle<Engine::GridLayoutGroup> gridLayout;

    /// `transform` is the scroll window; the grid is the layout's own rectangle.
    void Setup(Engine::RectTransform& transform, Engine::GridLayoutGroup& gridLayout);
    /// Reads the window's height and the grid's cell height and spacing again (the owner calls
    /// it when its rectangle changes size).
    void RecalculateParameters();
    /// A tween of the grid's local y to CalculateScrolledPosition(position) over
    /// `scrollMovement` seconds; kept in `scrollTween` and returned (inactive without a grid).
    Engine::Tween GetScrollTween(float position);
    /// The grid's local y target for the cell at local y `position`: between 0 (the grid's top
    /// in the window) and the grid rectangle's height.
    float CalculateScrolledPosition(float position) const;
    /// Stops the last scroll where it is (a drag takes over).
    void killTween();

    float CurrentGridPosition() const;
    /// The grid rectangle's height (0 without a grid).
    float GridHeight() const;

    static void Describe(Engine::TypeBuilder<VerticalScrollTweener>& t);
};

/// Registers the two scrollers as records that components hold in their fields (once).
void RegisterListScrollTypes();

}  // namespace Brem
