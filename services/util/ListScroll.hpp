#pragma once

namespace Engine {
class Transform;
}

namespace Brem {

// Positions are in the list's local units with y growing upwards: an element further down has a
// more negative local y, and scrolling down moves the content up (a larger local y). The owner
// animates the content's local y to the target these work out, over `scrollMovement` seconds.

/// Scrolls a vertical list just far enough that a chosen element is visible.
class VerticalLayoutScrollTweener {
public:
    struct Data {
        Engine::Transform* viewport = nullptr;
        Engine::Transform* content = nullptr;
        float viewportHeight = 0;  // the visible window's height
        float elementHeight = 0;   // not read
    };

    float scrollMovement = 0.2f;
    float aditionalOffset = 10;

    void Setup(const Data& data);
    /// The content's local y (0 without content).
    float CurrentContentPosition() const;
    float ViewportHeight() const { return viewportHeight_; }
    void SetViewportHeight(float height) { viewportHeight_ = height; }
    /// Where the content goes so that the element at local y `position`, `offset` tall, is
    /// visible: its lower edge `aditionalOffset` above the window's bottom when it is far below,
    /// its top `aditionalOffset` below the window's top when it is above, else where it is.
    float CalculateScrolledPosition(float position, float offset) const;

private:
    Engine::Transform* viewport_ = nullptr;
    Engine::Transform* content_ = nullptr;
    float viewportHeight_ = 0;
};

/// Scrolls a grid of equal cells so that a chosen cell is visible, never past the grid's ends.
class VerticalScrollTweener {
public:
    float scrollMovement = 0.2f;
    float moveOffset = 8;

    /// `rectHeight` the scroll window's height, `cellHeight` and `spacingY` the grid's cell
    /// height and vertical spacing, `gridHeight` the grid rectangle's height.
    void Setup(Engine::Transform* grid, float rectHeight, float cellHeight, float spacingY, float gridHeight);
    /// Takes the sizes again (the window changed size).
    void RecalculateParameters(float rectHeight, float cellHeight, float spacingY, float gridHeight);
    /// The grid's local y target for the cell at local y `position`.
    float CalculateScrolledPosition(float position) const;
    float CurrentGridPosition() const;

    float RectHeight() const { return rectHeight_; }
    float VerticalSize() const { return verticalSize_; }
    float HalfCellHeight() const { return halfCellHeight_; }

private:
    Engine::Transform* grid_ = nullptr;
    float rectHeight_ = 0;
    float verticalSize_ = 0;
    float halfCellHeight_ = 0;
    float gridHeight_ = 0;
};

}  // namespace Brem
