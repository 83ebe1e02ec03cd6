#pragma once
// Private to the physics layer. The fixtures of static colliders that have never moved, filed by
// the cells of a uniform grid over the level: a short ray looks only at what lies in the few cells
// around it instead of walking the whole broad phase.
#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Engine::PhysicsDetail {

class StaticGrid {
public:
    /// Smallest side of a cell: a couple of tiles.
    static constexpr float MinCellSize = 2.0f;
    /// Cells at most; a level too wide for them gets bigger cells.
    static constexpr int MaxCells = 1 << 16;
    /// A fixture over more cells than this is kept on the side list (a long floor, say).
    static constexpr int MaxCellsPerFixture = 256;
    /// Fixtures on the side list that every query still looks at one by one.
    static constexpr size_t MaxLoose = 32;
    /// A query over more cells than this is left to the broad phase.
    static constexpr int MaxQueryCells = 16;

    /// Files a fixture whose shapes are placed in world space and never move.
    void Add(b2Fixture* f);
    /// Takes a filed fixture out (nothing happens for one that is not filed).
    void Remove(b2Fixture* f);

    /// Calls visit(fixture, childIndex) once for every filed fixture whose box overlaps `box`,
    /// in no particular order. Returns false, without a call, when the grid cannot answer cheaply
    /// (the box spans too many cells, or too much lies outside the cells): ask the broad phase.
    template <class Visit> bool Query(const b2AABB& box, Visit&& visit);

private:
    struct Entry {
        b2Fixture* fixture = nullptr;
        int32 child = 0;
        b2AABB box{};
        int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // the cells it is filed in; none while loose
        uint32_t seen = 0;                      // the last query that looked at it
    };

    void Rebuild();
    void File(uint32_t id);
    bool CellRange(const b2AABB& box, int& x0, int& y0, int& x1, int& y1) const;
    bool Checked(Entry& e);

    std::vector<Entry> entries_;
    std::vector<uint32_t> free_;
    std::unordered_map<const b2Fixture*, std::vector<uint32_t>> index_;  // a fixture's entries, one a child
    std::vector<std::vector<uint32_t>> cells_;
    std::vector<uint32_t> loose_;
    size_t looseAfterRebuild_ = 0;
    b2Vec2 origin_{0, 0};
    float cellSize_ = MinCellSize, inverseCell_ = 1.0f / MinCellSize;
    int nx_ = 0, ny_ = 0;
    bool dirty_ = false;
    uint32_t stamp_ = 0;
};

template <class Visit> bool StaticGrid::Query(const b2AABB& box, Visit&& visit) {
    if (dirty_) Rebuild();
    if (loose_.size() > MaxLoose) return false;
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    const bool inCells = CellRange(box, x0, y0, x1, y1);
    if (inCells && (x1 - x0 + 1) * (y1 - y0 + 1) > MaxQueryCells) return false;
    if (++stamp_ == 0) {
        for (Entry& e : entries_) e.seen = 0;
        stamp_ = 1;
    }
    if (inCells) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                for (uint32_t id : cells_[static_cast<size_t>(y) * static_cast<size_t>(nx_) + static_cast<size_t>(x)]) {
                    Entry& e = entries_[id];
                    if (Checked(e) && b2TestOverlap(e.box, box)) visit(e.fixture, e.child);
                }
    }
    for (uint32_t id : loose_) {
        Entry& e = entries_[id];
        if (b2TestOverlap(e.box, box)) visit(e.fixture, e.child);
    }
    return true;
}

inline bool StaticGrid::Checked(Entry& e) {
    if (e.seen == stamp_) return false;
    e.seen = stamp_;
    return true;
}

}  // namespace Engine::PhysicsDetail
