#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/render/Sprite.hpp"

namespace Engine {
class SpriteRenderer;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Proto {

/// A tile that rounds the corners that no neighbour touches. Its mask number comes from the
/// four points one unit above, left, right and below it, each tested for a collider:
///
///   none 9; only below 5; only left 6; only above 7; only right 8; below and right 1; left and
///   below 2; above and left 3; right and above 4; two opposite ones, three or four 0.
///
/// The mask clears the outer pixels of each rounded corner from the tile's sprite (drawn by our
/// renderer as a copy of the sprite with those pixels cut out), so the tile keeps the sprite it
/// was given and shows it through its mask.
class RoundedCorners : public Engine::Component {
public:
    int maskID = 0;
    int collisionMask = 0;

    static void Describe(Engine::TypeBuilder<RoundedCorners>& t);

    /// The mask number for neighbours above, left, right and below.
    static int MaskFor(bool up, bool left, bool right, bool down);
    /// Which corners the mask rounds: top left, top right, bottom left, bottom right.
    struct Corners {
        bool topLeft, topRight, bottomLeft, bottomRight;
    };
    static Corners CornersOf(int mask);
    /// The sprite with the mask's corners cut out.
    static Engine::SpriteRef Masked(const Engine::SpriteRef& sprite, int mask);
    /// The horizontal offset of the mask strip for a sprite cut from an atlas of eight tiles in
    /// a row: a tenth of the strip per mask number, less the tile's own place in the atlas.
    static float MaskOffset(const Engine::Sprite& sprite, int mask);

    /// Looks at the neighbours again and shows the tile through the new mask (also the by-name
    /// message "GetIDAndSetImage", which a placed neighbour sends).
    void GetIDAndSetImage();

protected:
    void Start() override;

private:
    Engine::Handle<Engine::SpriteRenderer> renderer_;
    Engine::SpriteRef original_;
};

}  // namespace Proto
