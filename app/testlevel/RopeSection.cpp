/*
 * Maps between world points and places along a rope made of sibling pieces. A character's position
 * becomes a 0..1 share of one piece's length; going back, that share plus a hand offset becomes a
 * distance, which Holding carries over to a neighbouring piece when it runs past an end. Child
 * order under the parent decides what is above and below.
 */
#include "app/testlevel/RopeSection.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace App {

namespace {
constexpr float kDegToRad = 0.01745329252f;
}

float RopeSection::Length() const {
    const auto* box = GetComponent<Engine::BoxCollider2D>();
    return box ? box->Size().y * std::fabs(GetTransform().LocalScale().y) : 0;
}

RopeSection* RopeSection::Sibling(int step) const {
    Engine::Transform* parent = GetTransform().Parent();
    if (!parent) return nullptr;
    const auto& children = parent->Children();
    for (size_t i = 0; i < children.size(); ++i) {
        if (&children[i]->Owner() != &Owner()) continue;
        // Signed, so that stepping above the first child gives -1 instead of a huge index.
        const long j = static_cast<long>(i) + step;
        if (j < 0 || j >= static_cast<long>(children.size())) return nullptr;
        return children[static_cast<size_t>(j)]->Owner().GetComponent<RopeSection>();
    }
    return nullptr;
}

Stridekit::IRopeSection* RopeSection::SectionAbove() const { return Sibling(-1); }
Stridekit::IRopeSection* RopeSection::SectionBelow() const { return Sibling(1); }

// Unit vector along the piece: rotation 0 gives (0, 1), 90 degrees gives (-1, 0).
Engine::Vec2 RopeSection::Up() const {
    const float a = GetTransform().Rotation() * kDegToRad;
    return {-std::sin(a), std::cos(a)};
}

Engine::Vec2 RopeSection::Bottom() const {
    const auto* box = GetComponent<Engine::BoxCollider2D>();
    const Engine::Vec2 centre = GetTransform().Position2D() + (box ? box->Offset() : Engine::Vec2{});
    return centre - Up() * (Length() * 0.5f);
}

// Projects the offset from the lower end onto the piece's axis, so sideways distance does not
// count: 1.5 units up a piece of length 2 gives 0.75.
float RopeSection::GetPositionForCharacterPosition(Engine::Vec2 position) {
    const float length = Length();
    if (length <= 0) return 0;
    const Engine::Vec2 d = position - Bottom();
    const Engine::Vec2 up = Up();
    return std::clamp((d.x * up.x + d.y * up.y) / length, 0.0f, 1.0f);
}

const RopeSection& RopeSection::Holding(float along, float& alongThere) const {
    const RopeSection* piece = this;
    alongThere = along;
    // Bounded by the rope's own pieces, so that a rope that somehow loops cannot hold us here.
    for (int guard = 0; guard < 1024; ++guard) {
        const float length = piece->Length();
        // With pieces of length 2, 2.5 becomes 0.5 on the piece above and -0.5 becomes 1.5 on the
        // one below. Going up subtracts the length of the piece left; going down adds that of the
        // piece entered, so piece changes first there.
        if (alongThere > length) {
            const RopeSection* above = piece->Sibling(-1);
            // At the rope's end the distance stays out of range, and the point lies beyond the
            // piece on its own line.
            if (!above) break;
            alongThere -= length;
            piece = above;
        } else if (alongThere < 0) {
            const RopeSection* below = piece->Sibling(1);
            if (!below) break;
            piece = below;
            alongThere += piece->Length();
        } else {
            break;
        }
    }
    return *piece;
}

Engine::Vec2 RopeSection::GetCharacterPositionForPosition(float position, float handOffset) {
    float along = 0;
    const RopeSection& piece = Holding(position * Length() + handOffset, along);
    return piece.Bottom() + piece.Up() * along;
}

float RopeSection::GetCharacterRotationForPosition(float position, float handOffset) {
    float along = 0;
    return Holding(position * Length() + handOffset, along).GetTransform().Rotation();
}

void RopeSection::Describe(Engine::TypeBuilder<RopeSection>& t) { t.Field("isAnchor", &RopeSection::isAnchor); }

}  // namespace App
