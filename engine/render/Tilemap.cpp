/*
 * Stores tile indices in one row-major vector and converts between world points and cells through
 * the object's transform. Reading outside the grid, or past the end of a short vector, gives -1,
 * and writing outside does nothing, so callers need not check bounds first.
 */
#include "engine/render/Tilemap.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Transform.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

void Tilemap::Resize(int newWidth, int newHeight) {
    newWidth = std::max(0, newWidth);
    newHeight = std::max(0, newHeight);
    std::vector<int> next(static_cast<size_t>(newWidth) * static_cast<size_t>(newHeight), -1);
    // GetTile indexes with the old width, so the new size is assigned only after the copy.
    for (int y = 0; y < std::min(height, newHeight); ++y)
        for (int x = 0; x < std::min(width, newWidth); ++x) next[static_cast<size_t>(y) * newWidth + x] = GetTile(x, y);
    width = newWidth;
    height = newHeight;
    tiles = std::move(next);
}

int Tilemap::GetTile(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return -1;
    size_t i = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
    return i < tiles.size() ? tiles[i] : -1;
}

void Tilemap::SetTile(int x, int y, int tile) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    size_t i = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
    // A grid read from data may hold fewer entries than its size says.
    if (tiles.size() < static_cast<size_t>(width) * static_cast<size_t>(height))
        tiles.resize(static_cast<size_t>(width) * static_cast<size_t>(height), -1);
    tiles[i] = tile;
}

bool Tilemap::HasTile(int x, int y) const {
    int t = GetTile(x, y);
    // An index beyond the tile set, or one whose entry is null, counts as no tile.
    return t >= 0 && t < static_cast<int>(tileSet.size()) && tileSet[static_cast<size_t>(t)];
}

void Tilemap::Fill(int x, int y, int w, int h, int tile) {
    // Clipping moves the start but not the end: x = -2 with w = 5 fills columns 0 to 2.
    for (int cy = std::max(0, y); cy < std::min(height, y + h); ++cy)
        for (int cx = std::max(0, x); cx < std::min(width, x + w); ++cx) SetTile(cx, cy, tile);
}

void Tilemap::WorldToCell(Vec2 world, int& x, int& y) const {
    Vec2 local = GetTransform().InverseTransformPoint(world).xy();
    // Floor rather than a bare cast, which rounds towards zero: -0.3 belongs to cell -1, not 0.
    x = static_cast<int>(std::floor(local.x));
    y = static_cast<int>(std::floor(local.y));
}

Vec2 Tilemap::CellCenter(int x, int y) const { return GetTransform().TransformPoint({x + 0.5f, y + 0.5f, 0}).xy(); }

void Tilemap::Describe(Engine::TypeBuilder<Tilemap>& t) {
    t.Field("width", &Tilemap::width)
        .Field("height", &Tilemap::height)
        .Field("tiles", &Tilemap::tiles)
        .Field("tileSet", &Tilemap::tileSet);
}

}  // namespace Engine
