/*
 * Derives step data from a two-point edge collider and decides, for each foot ray, whether the
 * stairs hold a character or let it through. Init sorts the world end points and computes the step
 * size, on which the step lookups and the validity test depend. The ignore test asks both the
 * climb and the descent check, and the stairs hold the feet only when both agree. The collision
 * hook records who was held and in which frame, and later ignore tests read that record to keep a
 * walker on the stairs.
 */
#include "kit/platforms/Stairs.hpp"

#include <cmath>

#include "character/core/BasicRaycast.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "character/core/AirMovement.hpp"
#include "character/movements/ground/GroundMovement_Stairs.hpp"
#include "engine/Console.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/EdgeCollider2D.hpp"

namespace Stridekit {

void Stairs::Init() {
    // Reset first, so that an unusable collider leaves the step size at zero and the stairs
    // invalid.
    stepSize = {};
    stepDirection = 0;
    const auto* edge = GetComponent<Engine::EdgeCollider2D>();
    if (!edge || edge->Points().size() != 2) {
        Engine::Console::Warning("Stairs are expected to consist of an edge collider with two points");
    } else {
        const Engine::Transform& t = GetTransform();
        const Engine::Vec2 a = t.TransformPoint(Engine::Vec3(edge->Points()[0] + edge->Offset())).xy();
        const Engine::Vec2 b = t.TransformPoint(Engine::Vec3(edge->Points()[1] + edge->Offset())).xy();
        leftPoint = a.x <= b.x ? a : b;
        rightPoint = a.x <= b.x ? b : a;
        if (leftPoint.y == rightPoint.y) {
            Engine::Console::Warning(
                "The stairs collider doesn't look to define a valid set of stiars, both points have the same y value");
        } else if (stepCount > 0) {
            stepDirection = rightPoint.y > leftPoint.y ? 1.0f : -1.0f;
            // The rise is stored without sign and the direction apart from it: ends at (0, 0) and
            // (5, 2.5) with 5 steps give a size of (1, 0.5) and a direction of +1.
            stepSize = {(rightPoint.x - leftPoint.x) / static_cast<float>(stepCount),
                        std::fabs(rightPoint.y - leftPoint.y) / static_cast<float>(stepCount)};
        }
    }
    Platform::Init();
}

int Stairs::GetStepForPosition(float x, float) {
    if (!Valid() || x < leftPoint.x || x > rightPoint.x) return -1;
    int step = 1;
    float runningX = leftPoint.x + stepSize.x;
    // An x exactly on a border belongs to the step on its left: with steps 1 wide from 0, x = 1 is
    // step 1 and x = 1.2 is step 2. The limit on step keeps rounding in the running sum from going
    // past the last step.
    while (runningX < x && step < stepCount) {
        ++step;
        runningX += stepSize.x;
    }
    return step;
}

Engine::Vec2 Stairs::GetPositionForStep(int step) {
    const float s = static_cast<float>(step);
    Engine::Vec2 p = leftPoint + Engine::Vec2{s * stepSize.x, s * stepSize.y * stepDirection};
    // A falling flight starts at its top, so its first tread lies level with the left point, not
    // one rise below it. Falling from (0, 2.5) with steps of (1, 0.5), step 1 is at (0.5, 2.5);
    // rising from (0, 0), it is at (0.5, 0.5).
    if (stepDirection < 0) p.y += stepSize.y;
    p.x -= stepSize.x * 0.5f;
    return p;
}

// Returns 1 to mount, 0 to pass through and -1 when the caller must decide by step, facing and
// input. The order matters: a character moving upwards in the air is refused before the mount type
// is looked at, even with ALWAYS.
int Stairs::SharedMountAnswer(Character& character, StairCollisionType mountType) const {
    Movement* active = character.ActiveMovement();
    if (dynamic_cast<GroundMovement_Stairs*>(active)) return 1;
    if (dynamic_cast<AirMovement*>(active)) return character.Velocity().y >= 0 ? 0 : 1;
    // Mounted once, a walker stays on the stairs to their end: let through in the middle steps,
    // it would drop onto each lower step and bob all the way.
    if (StoodOnRecently(character)) return 1;
    if (mountType == StairCollisionType::ALWAYS) return 1;
    return -1;
}

bool Stairs::StoodOnRecently(const Character& character) const {
    const int64_t now = Engine::Time::FrameCount();
    for (const Rider& r : riders_)
        if (r.character.Get() == &character) return r.frame >= now - 1;
    return false;
}

bool Stairs::CustomCollide(PlatformCollisionArgs& args) {
    auto* c = dynamic_cast<Character*>(args.Character);
    if (c && args.RaycastCollider && args.RaycastCollider->GetRaycastType() == RaycastType::FOOT) {
        const int64_t now = Engine::Time::FrameCount();
        Rider* slot = nullptr;
        // The search goes on past empty slots until it finds the character's own entry. Taking an
        // empty one at once could leave two entries for one character, and the lookup stops at the
        // first match.
        for (Rider& r : riders_)
            if (r.character.Get() == c || !r.character.Get()) {
                slot = &r;
                if (r.character.Get() == c) break;
            }
        if (!slot) slot = &riders_.emplace_back();
        slot->character = c;
        slot->frame = now;
    }
    return Platform::CustomCollide(args);
}

namespace {
int VerticalInput(Character& character) {
    Input* input = character.GetInput();
    return input ? input->VerticalAxisDigital() : 0;
}
}  // namespace

bool Stairs::ShouldStartClimb(Character& character, const BasicRaycast*) {
    if (const int shared = SharedMountAnswer(character, bottomMountType); shared >= 0) return shared == 1;
    const Engine::Vec2 at = character.GetTransform().Position2D();
    const int i = GetStepForPosition(at.x, at.y);
    const bool rising = stepDirection > 0;
    // The top step passes here because the descent check decides there. The descent check does the
    // same for the bottom step, so that each end is governed by its own mount type.
    if (i == (rising ? stepCount : 1)) return true;
    const int vertical = VerticalInput(character);
    if (vertical == -1) return false;
    if (i != (rising ? 1 : stepCount)) return false;
    if (character.FacingDirection() != (rising ? 1 : -1)) return false;
    if (bottomMountType == StairCollisionType::WALK_DIRECTION) return true;
    return vertical == 1;
}

bool Stairs::ShouldStartDescent(Character& character, const BasicRaycast*) {
    if (const int shared = SharedMountAnswer(character, topMountType); shared >= 0) return shared == 1;
    const Engine::Vec2 at = character.GetTransform().Position2D();
    const int i = GetStepForPosition(at.x, at.y);
    const bool rising = stepDirection > 0;
    if (i == (rising ? 1 : stepCount)) return true;
    const int vertical = VerticalInput(character);
    if (vertical == 1) return false;
    if (i != (rising ? stepCount : 1)) return false;
    if (character.FacingDirection() != (rising ? -1 : 1)) return false;
    if (topMountType == StairCollisionType::WALK_DIRECTION) return true;
    return vertical == -1;
}

bool Stairs::IgnoreCollision(Character& character, const BasicRaycast& ray) {
    if (Platform::IgnoreCollision(character, ray)) return true;
    if (ray.GetRaycastType() != RaycastType::FOOT) return true;
    // Stairs without valid step data have no steps to stand on.
    if (!Valid()) return true;
    // Only the feet under the character's middle mount the stairs; one already on them stands on
    // them with every foot, so that stepping on or off at an end leaves no gap under it.
    if (std::fabs(ray.WorldExtent().x - character.GetTransform().Position().x) > ignoreColliderDistance &&
        !StoodOnRecently(character))
        return true;
    // On step 3 of 5, a ground walker not held before fails both checks unless a mount type is
    // ALWAYS, and passes through. On step 1 of a rising flight the descent check agrees, so the
    // climb check settles it.
    return !(ShouldStartClimb(character, &ray) && ShouldStartDescent(character, &ray));
}

}  // namespace Stridekit
