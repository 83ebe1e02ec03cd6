#include "proto/screen/RoundedCorners.hpp"

#include <cmath>

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Proto {

void RoundedCorners::Describe(Engine::TypeBuilder<RoundedCorners>& t) {
    t.Field("maskID", &RoundedCorners::maskID).Field("collisionMask", &RoundedCorners::collisionMask);
}

int RoundedCorners::MaskFor(bool up, bool left, bool right, bool down) {
    const int count = int(up) + int(left) + int(right) + int(down);
    if (count == 0) return 9;
    if (count == 1) return down ? 5 : left ? 6 : up ? 7 : 8;
    if (count == 2) {
        if (down && right) return 1;
        if (left && down) return 2;
        if (up && left) return 3;
        if (right && up) return 4;
    }
    return 0;  // two opposite ones, three or four
}

RoundedCorners::Corners RoundedCorners::CornersOf(int mask) {
    // A corner is rounded when neither of the two sides that meet there has a neighbour.
    switch (mask) {
        case 9: return {true, true, true, true};
        case 5: return {true, true, false, false};    // ground below: the top corners
        case 6: return {false, true, false, true};    // a neighbour left: the right corners
        case 7: return {false, false, true, true};    // above: the bottom corners
        case 8: return {true, false, true, false};    // right: the left corners
        case 1: return {true, false, false, false};   // below and right: top left
        case 2: return {false, true, false, false};   // left and below: top right
        case 3: return {false, false, false, true};   // above and left: bottom right
        case 4: return {false, false, true, false};   // right and above: bottom left
        default: return {false, false, false, false};
    }
}

Engine::SpriteRef RoundedCorners::Masked(const Engine::SpriteRef& sprite, int mask) {
    if (!sprite || !sprite->texture) return sprite;
    const Corners corners = CornersOf(mask);
    if (!corners.topLeft && !corners.topRight && !corners.bottomLeft && !corners.bottomRight) return sprite;
    const int w = sprite->rect.width, h = sprite->rect.height;
    // The corner pixel and its two neighbours along the edges: a two-pixel rounding.
    auto cut = [](int x, int y) { return x + y <= 1; };
    const Engine::SpriteRef source = sprite;
    return Engine::Sprites::Procedural(
        w, h,
        [source, corners, w, h, cut](int x, int y) -> Engine::Color32 {
            const int right = w - 1 - x, bottom = h - 1 - y;
            if ((corners.topLeft && cut(x, y)) || (corners.topRight && cut(right, y)) ||
                (corners.bottomLeft && cut(x, bottom)) || (corners.bottomRight && cut(right, bottom)))
                return Engine::Color32{};
            return source->PixelAt(x, y);
        },
        sprite->pivot, sprite->name);
}

float RoundedCorners::MaskOffset(const Engine::Sprite& sprite, int mask) {
    const int width = sprite.texture ? sprite.texture->Width() : 0;
    const float a = width > 0 ? std::nearbyint(static_cast<float>(sprite.rect.x - 1) / width * 8) : 0;
    return 0.1f * (static_cast<float>(mask) - a);
}

void RoundedCorners::Start() {
    collisionMask = Engine::LayerMask::GetMask("Default");
    renderer_ = Owner().GetComponent<Engine::SpriteRenderer>();
    if (renderer_) original_ = renderer_->sprite;
    GetIDAndSetImage();
}

void RoundedCorners::GetIDAndSetImage() {
    const Engine::Vec2 at = GetTransform().Position2D();
    auto touches = [&](Engine::Vec2 offset) {
        Engine::Collider2D* hit = Engine::Physics2D::OverlapPoint(at + offset, collisionMask);
        return hit != nullptr && &hit->Owner() != &Owner();
    };
    maskID = MaskFor(touches({0, 1}), touches({-1, 0}), touches({1, 0}), touches({0, -1}));
    if (Engine::SpriteRenderer* r = renderer_.Get()) r->sprite = Masked(original_, maskID);
}

}  // namespace Proto
