#include "engine/physics/StaticGrid.hpp"

#include <algorithm>
#include <cmath>

namespace Engine::PhysicsDetail {

void StaticGrid::Add(b2Fixture* f) {
    std::vector<uint32_t>& ids = index_[f];
    if (!ids.empty()) return;
    const b2Transform& xf = f->GetBody()->GetTransform();
    const int32 children = f->GetShape()->GetChildCount();
    for (int32 child = 0; child < children; ++child) {
        uint32_t id;
        if (!free_.empty()) {
            id = free_.back();
            free_.pop_back();
        } else {
            id = static_cast<uint32_t>(entries_.size());
            entries_.emplace_back();
        }
        Entry& e = entries_[id];
        e = Entry{};
        e.fixture = f;
        e.child = child;
        f->GetShape()->ComputeAABB(&e.box, xf, child);
        ids.push_back(id);
        File(id);
    }
    // Too much outside the cells: file everything again over the level as it is now.
    if (loose_.size() > looseAfterRebuild_ + MaxLoose) dirty_ = true;
}

void StaticGrid::Remove(b2Fixture* f) {
    auto it = index_.find(f);
    if (it == index_.end()) return;
    for (uint32_t id : it->second) {
        Entry& e = entries_[id];
        if (e.x1 < e.x0) {
            std::erase(loose_, id);
        } else {
            for (int y = e.y0; y <= e.y1; ++y)
                for (int x = e.x0; x <= e.x1; ++x) {
                    std::vector<uint32_t>& cell =
                        cells_[static_cast<size_t>(y) * static_cast<size_t>(nx_) + static_cast<size_t>(x)];
                    auto at = std::find(cell.begin(), cell.end(), id);
                    *at = cell.back();
                    cell.pop_back();
                }
        }
        e = Entry{};
        free_.push_back(id);
    }
    index_.erase(it);
    if (loose_.size() < looseAfterRebuild_) looseAfterRebuild_ = loose_.size();
}

bool StaticGrid::CellRange(const b2AABB& box, int& x0, int& y0, int& x1, int& y1) const {
    if (nx_ == 0) return false;
    // Worked out in floats clamped just past the grid, so that no coordinate overflows an int.
    auto cell = [this](float v, float from, int n) {
        float c = (v - from) * inverseCell_;
        c = c > -1.0f ? std::min(c, static_cast<float>(n)) : -1.0f;  // NaN too goes below
        const int i = static_cast<int>(c);  // toward zero: one less below it
        return c < static_cast<float>(i) ? i - 1 : i;
    };
    x0 = cell(box.lowerBound.x, origin_.x, nx_);
    x1 = cell(box.upperBound.x, origin_.x, nx_);
    y0 = cell(box.lowerBound.y, origin_.y, ny_);
    y1 = cell(box.upperBound.y, origin_.y, ny_);
    if (x1 < 0 || y1 < 0 || x0 >= nx_ || y0 >= ny_) return false;
    x0 = std::max(x0, 0), y0 = std::max(y0, 0);
    x1 = std::min(x1, nx_ - 1), y1 = std::min(y1, ny_ - 1);
    return true;
}

void StaticGrid::File(uint32_t id) {
    Entry& e = entries_[id];
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    // Only a box wholly inside the cells is filed in them: one that reaches past them would be
    // missed by a query out there.
    const bool inside = nx_ > 0 && e.box.lowerBound.x >= origin_.x && e.box.lowerBound.y >= origin_.y &&
                        e.box.upperBound.x < origin_.x + cellSize_ * static_cast<float>(nx_) &&
                        e.box.upperBound.y < origin_.y + cellSize_ * static_cast<float>(ny_);
    if (inside && CellRange(e.box, x0, y0, x1, y1) && (x1 - x0 + 1) * (y1 - y0 + 1) <= MaxCellsPerFixture) {
        e.x0 = x0, e.y0 = y0, e.x1 = x1, e.y1 = y1;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                cells_[static_cast<size_t>(y) * static_cast<size_t>(nx_) + static_cast<size_t>(x)].push_back(id);
    } else {
        e.x0 = 0, e.y0 = 0, e.x1 = -1, e.y1 = -1;
        loose_.push_back(id);
    }
}

void StaticGrid::Rebuild() {
    dirty_ = false;
    for (std::vector<uint32_t>& cell : cells_) cell.clear();
    loose_.clear();
    nx_ = ny_ = 0;
    b2Vec2 lower(b2_maxFloat, b2_maxFloat), upper(-b2_maxFloat, -b2_maxFloat);
    for (const Entry& e : entries_) {
        if (!e.fixture) continue;
        lower = b2Min(lower, e.box.lowerBound);
        upper = b2Max(upper, e.box.upperBound);
    }
    const b2Vec2 size = upper - lower;
    // Nothing filed, or spread so far that cells would say nothing: every fixture stays loose.
    constexpr float MaxExtent = 1e7f;
    if (lower.x <= upper.x && lower.y <= upper.y && size.x < MaxExtent && size.y < MaxExtent) {
        // A margin of a cell on every side: what is added later near the edges still fits.
        cellSize_ = MinCellSize;
        auto count = [this](float extent) { return static_cast<double>(std::ceil(extent / cellSize_)) + 2.0; };
        while (count(size.x) * count(size.y) > MaxCells) cellSize_ *= 2.0f;
        inverseCell_ = 1.0f / cellSize_;
        nx_ = static_cast<int>(count(size.x));
        ny_ = static_cast<int>(count(size.y));
        origin_ = lower - b2Vec2(cellSize_, cellSize_);
        cells_.resize(static_cast<size_t>(nx_) * static_cast<size_t>(ny_));
    } else {
        cells_.clear();
    }
    for (uint32_t id = 0; id < entries_.size(); ++id)
        if (entries_[id].fixture) File(id);
    looseAfterRebuild_ = loose_.size();
}

}  // namespace Engine::PhysicsDetail
