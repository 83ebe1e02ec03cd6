#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/render/Sprite.hpp"

namespace Engine {
template <class T> class TypeBuilder;

/// A grid of tiles of one world unit each. Cell (0, 0) has its bottom-left corner on the
/// object's position; x grows right and y up. Each cell holds an index into `tileSet`, or -1
/// for an empty cell.
class Tilemap : public Component {
public:
    static void Describe(Engine::TypeBuilder<Tilemap>& t);

    int width = 0;
    int height = 0;
    /// Row by row from the bottom: cell (x, y) is tiles[y * width + x].
    std::vector<int> tiles;
    std::vector<SpriteRef> tileSet;

    /// Changes the size, keeping the cells that stay inside and emptying the new ones.
    void Resize(int newWidth, int newHeight);
    /// -1 for an empty cell or one outside the grid.
    int GetTile(int x, int y) const;
    /// Ignored outside the grid.
    void SetTile(int x, int y, int tile);
    bool HasTile(int x, int y) const;
    /// Fills a rectangle of cells (clipped to the grid).
    void Fill(int x, int y, int w, int h, int tile);
    /// The cell that holds a world point (it may lie outside the grid).
    void WorldToCell(Vec2 world, int& x, int& y) const;
    /// The world position of a cell's centre.
    Vec2 CellCenter(int x, int y) const;
};

}  // namespace Engine
