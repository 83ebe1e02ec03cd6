/*
 * Turns a climber's place on a rope segment into world points, fractions and angles. FindParts
 * must run first, since it stores the rope and collider that the other methods read. The
 * collider's ends give the length and the scale for fractions, while the rope supplies the
 * neighbours that let a hand offset run on into another segment.
 */
#include "kit/ropes/RopeSection.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "kit/ropes/Rope.hpp"

namespace Stridekit {

// fmod keeps the sign of its input, so both sides need a correction: 270 becomes -90 and -190
// becomes 170. Exactly 180 and -180 stay as they are.
float NormaliseAngle180(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a > 180) a -= 360;
    else if (a < -180) a += 360;
    return a;
}

void RopeSection::Init() { FindParts("RopeSection", true); }

void RopeSection::FindParts(const char* kind, bool colliderRequired) {
    Rope* found = nullptr;
    // The walk starts at the parent and stops at the nearest Rope, so a Rope on this same object
    // is not found.
    for (Engine::Transform* t = GetTransform().Parent(); t && !found; t = t->Parent())
        found = t->Owner().GetComponent<Rope>();
    rope = found;
    if (!found) Engine::Console::Warning(std::string(kind) + " couldn't find a Rope in its parents.");
    myCollider = GetComponent<Engine::BoxCollider2D>();
    if (!myCollider && colliderRequired)
        Engine::Console::Warning(std::string(kind) + " must be on the same scene object as a BoxCollider2D.");
}

Rope* RopeSection::GetRope() const { return rope.Get(); }

Engine::Vec2 RopeSection::BottomEnd() const {
    const Engine::BoxCollider2D* box = myCollider.Get();
    if (!box) return GetTransform().Position2D();
    // The half height is taken in local space and then transformed, so the end follows the
    // section's rotation and scale.
    const Engine::Vec2 local = box->Offset() - Engine::Vec2{0, box->Size().y * 0.5f};
    return GetTransform().TransformPoint(Engine::Vec3(local)).xy();
}

Engine::Vec2 RopeSection::TopEnd() const {
    const Engine::BoxCollider2D* box = myCollider.Get();
    if (!box) return GetTransform().Position2D();
    const Engine::Vec2 local = box->Offset() + Engine::Vec2{0, box->Size().y * 0.5f};
    return GetTransform().TransformPoint(Engine::Vec3(local)).xy();
}

float RopeSection::Length() const { return myCollider ? (TopEnd() - BottomEnd()).Length() : 0.0f; }

RopeSection* RopeSection::GetSectionAbove() const {
    const Rope* r = rope.Get();
    return r ? r->GetSectionAbove(*this) : nullptr;
}

RopeSection* RopeSection::GetSectionBelow() const {
    const Rope* r = rope.Get();
    return r ? r->GetSectionBelow(*this) : nullptr;
}

Engine::Vec2 RopeSection::GetCharacterPositionForPosition(float position) {
    const float p = std::clamp(position, 0.0f, 1.0f);
    const Engine::Vec2 bottom = BottomEnd();
    return bottom + (TopEnd() - bottom) * p;
}

// Only height counts, not sideways distance. An upside-down section still works because both
// differences change sign: bottom 4, top 2 and y 3 give -1 / -2 = 0.5.
float RopeSection::GetPositionForCharacterPosition(Engine::Vec2 position) {
    if (usedFixedPosition) return 0.5f;
    if (!myCollider) return 0;
    const float bottom = BottomEnd().y;
    const float top = TopEnd().y;
    // A section lying flat has no height to measure along.
    if (top == bottom) return 0.5f;
    return std::clamp((position.y - bottom) / (top - bottom), 0.0f, 1.0f);
}

RopeSection& RopeSection::FindHandSection(float position, float handOffset, float& q) {
    const float length = Length();
    // Converts the offset from world units into a fraction of this section; a section without
    // length ignores the offset, which avoids dividing by zero.
    q = length > 0 ? position + handOffset / length : position;
    RopeSection* section = this;
    // Each step moves one section along the rope, so the rope's own length bounds the walk. What
    // is left over past a section's end is carried into the next one by length, so that sections
    // of different lengths (a long anchor over short pieces) keep the hands where they belong.
    const Rope* r = rope.Get();
    // Without a rope there are no neighbours, so one pass is enough to hit the end and clamp q.
    const size_t bound = r ? r->sections.size() + 1 : 1;
    for (size_t i = 0; q > 1 && i < bound; ++i) {
        RopeSection* above = section->GetSectionAbove();
        const float aboveLength = above ? above->Length() : 0.0f;
        if (!above || aboveLength <= 0) {
            // An anchor without a collider has no length to carry into, so the hands stop at its
            // position, which is the same for any q.
            if (above) section = above;
            q = 1;
            break;
        }
        // With lengths 2 and then 4, position 0.75 and offset 1 give q = 1.25; the excess 0.25 is
        // 0.5 units, which is 0.125 of the section above.
        q = (q - 1) * section->Length() / aboveLength;
        section = above;
    }
    if (q > 1) q = 1;
    for (size_t i = 0; q < -1 && i < bound; ++i) {
        RopeSection* below = section->GetSectionBelow();
        const float belowLength = below ? below->Length() : 0.0f;
        if (!below || belowLength <= 0) {
            if (below) section = below;
            q = -1;
            break;
        }
        q = (q + 1) * section->Length() / belowLength;
        section = below;
    }
    if (q < -1) q = -1;
    return *section;
}

Engine::Vec2 RopeSection::GetCharacterPositionForPosition(float position, float handOffset) {
    float q = 0;
    RopeSection& section = FindHandSection(position, handOffset, q);
    // The one-argument overload clamps q to 0..1 and is virtual, so the section reached decides
    // the final point.
    return section.GetCharacterPositionForPosition(q);
}

// Only the section found matters here; q is discarded because a section has one rotation along its
// whole length.
float RopeSection::GetCharacterRotationForPosition(float position, float handOffset) {
    float q = 0;
    RopeSection& section = FindHandSection(position, handOffset, q);
    return NormaliseAngle180(section.GetTransform().LocalRotation());
}

}  // namespace Stridekit
