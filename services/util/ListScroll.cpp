#include "services/util/ListScroll.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Transform.hpp"

namespace Brem {

void VerticalLayoutScrollTweener::Setup(const Data& data) {
    content_ = data.content;
    viewport_ = data.viewport;
    viewportHeight_ = data.viewportHeight;
}

float VerticalLayoutScrollTweener::CurrentContentPosition() const { return content_ ? content_->LocalPosition().y : 0; }

float VerticalLayoutScrollTweener::CalculateScrolledPosition(float position, float offset) const {
    const float c = CurrentContentPosition();
    const float b = offset + aditionalOffset - position;
    if (std::fabs(b - c) > viewportHeight_) return b - viewportHeight_;
    if (c > -position) return -(position + aditionalOffset);
    return c;
}

void VerticalScrollTweener::Setup(Engine::Transform* grid, float rectHeight, float cellHeight, float spacingY,
                                  float gridHeight) {
    grid_ = grid;
    RecalculateParameters(rectHeight, cellHeight, spacingY, gridHeight);
}

void VerticalScrollTweener::RecalculateParameters(float rectHeight, float cellHeight, float spacingY,
                                                  float gridHeight) {
    rectHeight_ = rectHeight;
    verticalSize_ = cellHeight;
    halfCellHeight_ = (cellHeight + spacingY) * 0.5f;
    gridHeight_ = gridHeight;
}

float VerticalScrollTweener::CurrentGridPosition() const { return grid_ ? grid_->LocalPosition().y : 0; }

float VerticalScrollTweener::CalculateScrolledPosition(float p) const {
    const float g = CurrentGridPosition();
    const float h = halfCellHeight_;
    if (p > -g - h) return -std::min(0.0f, p + h + moveOffset);
    if (p < h - g - rectHeight_) return -std::max(-gridHeight_, p - h + rectHeight_ - moveOffset);
    return g;
}

}  // namespace Brem
