/*
 * Turns a character's stored ray hits into contacts: it picks one hit per ray, tells platforms
 * they are touched, decides what the character stands on and pushes it out of walls, floors and
 * ceilings. DoCollisions first reads the rays, keeping the deepest penetration of each kind, and
 * applies its pushes only afterwards. A negative penetration lies inside the outline, a positive
 * one is a gap. Init must run first, as it sizes the arrays that share their index with the
 * character's ray list.
 */
#include "character/core/BaseCollisions.hpp"

#include <cmath>

#include "character/core/BasicRaycast.hpp"
#include "character/core/Character.hpp"
#include "character/core/Gravity.hpp"
#include "character/core/Movement.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

namespace {
/// The time to fall a distance from rest under a (negative) gravity.
float TimeToFall(float distance, float gravity) { return std::sqrt(-2.0f * distance / gravity); }
}  // namespace

void BaseCollisions::Init(Character& c) {
    character = &c;
    const auto& rays = c.Colliders();
    if (assumeConstantGravityAndFeetDistance) {
        // The movements that decide the character's reported gravity do not exist yet, so the
        // gravity component's own value is used.
        const float g = c.DefaultGravity();
        for (BasicRaycast* ray : rays) {
            if (ray->GetRaycastType() == RaycastType::FOOT) {
                // From d = g * t * t / 2: a foot ray of length 1 under gravity -20 gives
                // sqrt(0.1), about 0.32 s. The check keeps zero and upward gravity out of the
                // division and the root.
                if (g < 0) timeToFallFeetDistance = TimeToFall(ray->Length(), g);
                // The first foot ray stands for all of them.
                break;
            }
        }
    }
    closestColliders.assign(rays.size(), -1);
    collidersAlreadySentMessages.assign(rays.size(), nullptr);
    feetPenetrations.assign(rays.size(), 0.0f);
    feetGrounded.assign(rays.size(), 0);
    platformCollisionArgs = PlatformCollisionArgs();
}

void BaseCollisions::ResetCollisions() {
    for (auto& slot : collidersAlreadySentMessages) slot = nullptr;
}

bool BaseCollisions::HasReceivedCollideMessage(const Engine::Collider2D* collider) const {
    if (!collider) return false;
    for (const auto* slot : collidersAlreadySentMessages)
        if (slot == collider) return true;
    return false;
}

// One slot per ray is enough: a ray adds at most one collider in a pass, and the slots are emptied
// when the pass starts.
void BaseCollisions::AddColliderToSentMessageReceivers(const Engine::Collider2D* collider) {
    for (auto& slot : collidersAlreadySentMessages) {
        if (!slot) {
            slot = collider;
            return;
        }
    }
}

Engine::Vec2 BaseCollisions::DoCollisions(RaycastType typeMask, int layerMask, int passthroughLayerMask) {
    Engine::Vec2 result;
    if (!character) return result;
    Character& c = *character;
    const bool feetPass = Stridekit::Contains(typeMask, RaycastType::FOOT);

    ResetCollisions();
    // A pass without feet leaves the ground found by an earlier pass untouched.
    if (feetPass) {
        grounded = false;
        c.SetStoodOnPlatform(nullptr);
        c.SetGroundLayer(-1);
        c.SetGroundCollider(nullptr);
    }

    // Starting from 0 means only surfaces inside the outline can win; a surface just touched or
    // still apart causes no push.
    float sidePenetration = 0, solidFeetPenetration = 0, anyFeetPenetration = 0, headPenetration = 0;
    int sideRay = -1, solidFeetRay = -1, anyFeetRay = -1, headRay = -1;
    int groundedFeet = 0;
    bool platformAccepted = false;

    const auto& rays = c.Colliders();
    const auto& stored = c.CurrentCollisions();
    const int middleFoot = c.FootCount() / 2;
    for (size_t i = 0; i < rays.size(); ++i) {
        BasicRaycast& ray = *rays[i];
        const RaycastType type = ray.GetRaycastType();
        if (!Stridekit::InMask(typeMask, type)) continue;
        // Cleared before the test for missing hits, so a ray that hit nothing does not keep an
        // index from an earlier pass.
        if (i < closestColliders.size()) closestColliders[i] = -1;
        if (i < feetGrounded.size()) feetGrounded[i] = 0;
        const RaycastHitList* hits = i < stored.size() ? stored[i] : nullptr;
        if (!hits) continue;

        // a. The usable hit nearest to the ray's start.
        int chosen = -1;
        Platform* chosenPlatform = nullptr;
        for (size_t h = 0; h < hits->size(); ++h) {
            const Engine::RaycastHit2D& hit = (*hits)[h];
            Engine::Collider2D* collider = hit.Collider();
            // Written as a negation so that a fraction that is not a number is dropped along with
            // 0.
            if (!collider || !(hit.fraction > 0)) continue;
            const int layer = collider->Layer();
            // Pass-through layers count for feet alone, so sides and head move freely through a
            // one-way platform unless `layerMask` holds its layer too.
            const bool inMask = Engine::LayerMask::Contains(layerMask, layer) ||
                                (type == RaycastType::FOOT && Engine::LayerMask::Contains(passthroughLayerMask, layer));
            if (!inMask) continue;
            Platform* platform = collider->Owner().GetComponent<Platform>();
            // Refused hits are dropped before the nearest is chosen, so the ray can still find a
            // surface behind this platform.
            if (platform && platform->IgnoreCollision(c, ray)) continue;
            if (chosen < 0 || hit.fraction < (*hits)[static_cast<size_t>(chosen)].fraction) {
                chosen = static_cast<int>(h);
                chosenPlatform = platform;
            }
        }
        if (i < closestColliders.size()) closestColliders[i] = chosen;
        if (chosen < 0) continue;
        const Engine::RaycastHit2D& hit = (*hits)[static_cast<size_t>(chosen)];
        Engine::Collider2D* collider = hit.Collider();
        const int layer = collider->Layer();

        // b. How deep the surface lies inside the character's outline.
        const float p = ray.PenetrationAt(hit.fraction);

        // c. One collision message per platform and pass.
        auto sendMessage = [&]() -> bool {
            // The result says whether a message went out, not whether the platform accepted it.
            // The first ray to touch a platform is the one that reports its penetration.
            if (!chosenPlatform || HasReceivedCollideMessage(collider)) return false;
            platformCollisionArgs.Character = &c;
            platformCollisionArgs.RaycastCollider = &ray;
            platformCollisionArgs.Penetration = p;
            // Accepting makes the platform the character's parent. The ray kind is stored with it
            // so that later passes know which of them may release it.
            if (chosenPlatform->Collide(platformCollisionArgs)) {
                c.SetParentPlatform(chosenPlatform);
                c.SetParentRaycastType(type);
                platformAccepted = true;
            }
            AddColliderToSentMessageReceivers(collider);
            return true;
        };

        switch (type) {
            case RaycastType::SIDE_LEFT:
            case RaycastType::SIDE_RIGHT:
                if (p < sidePenetration) {
                    sidePenetration = p;
                    sideRay = static_cast<int>(i);
                }
                sendMessage();
                break;
            case RaycastType::FOOT: {
                const bool oneWay = Engine::LayerMask::Contains(passthroughLayerMask, layer);
                if (p < anyFeetPenetration) {
                    anyFeetPenetration = p;
                    anyFeetRay = static_cast<int>(i);
                    if (!oneWay && p < solidFeetPenetration) {
                        solidFeetPenetration = p;
                        solidFeetRay = static_cast<int>(i);
                    }
                }
                if (sendMessage()) c.SetStoodOnPlatform(chosenPlatform);
                if (i < feetPenetrations.size()) feetPenetrations[i] = p;
                // A one-way surface is ground only for a character that is not rising and whose
                // foot has not sunk past the leeway. With a leeway of -0.2, a penetration of -0.1
                // lands and -0.3 does not.
                const bool landsOnOneWay = c.Velocity().y <= 0 && p > c.passthroughLeeway;
                // The foot need not touch: with a reach of 0.05, a surface 0.03 below it is still
                // ground.
                if (p <= c.GroundReach(hit) && (!oneWay || landsOnOneWay)) {
                    grounded = true;
                    ++groundedFeet;
                    if (i < feetGrounded.size()) feetGrounded[i] = 1;
                    // The first grounded foot names the ground, and the one at the middle index
                    // overrides it, so on a seam between two colliders the middle decides.
                    if (c.GroundLayer() == -1 || static_cast<int>(i) == middleFoot) {
                        c.SetGroundLayer(layer);
                        c.SetGroundCollider(collider);
                    }
                }
                break;
            }
            case RaycastType::HEAD:
                if (p < headPenetration) {
                    headPenetration = p;
                    headRay = static_cast<int>(i);
                }
                sendMessage();
                // Set for every usable head hit, even one with a gap left, whereas the push
                // further down needs a negative penetration.
                c.SetWouldHitHeadThisFrame(true);
                break;
            default: Engine::Console::Error("Unexpected collider type"); break;
        }
    }

    // Sides: out of the wall, stopping the motion into it unless the movement keeps it.
    if (sideRay >= 0 && sidePenetration < 0) {
        const bool leftRay = rays[static_cast<size_t>(sideRay)]->GetRaycastType() == RaycastType::SIDE_LEFT;
        // The push is away from the wall: a penetration of -0.1 moves the character +0.1 for a
        // left ray and -0.1 for a right one. Only the deepest side ray counts.
        const float dx = leftRay ? -sidePenetration : sidePenetration;
        c.Translate(dx, 0, false);
        const Movement* active = c.ActiveMovement();
        if (!(active && active->PreventXVelocityReset())) {
            const float vx = c.Velocity().x;
            // Speed away from the wall is kept, so a character can leave it in the same frame.
            if ((!leftRay && vx > 0) || (leftRay && vx < 0)) c.SetVelocityX(0);
        }
        result.x = dx;
    }
    // Solid feet: up out of the ground, stopping a fall.
    if (solidFeetRay >= 0 && solidFeetPenetration < 0) {
        c.Translate(0, -solidFeetPenetration, false);
        if (c.Velocity().y < 0) c.SetVelocityY(0);
        result.y = -solidFeetPenetration;
    }
    // One-way feet: only when falling onto it from above.
    if (anyFeetRay >= 0 && anyFeetRay != solidFeetRay && anyFeetPenetration < solidFeetPenetration) {
        BasicRaycast& ray = *rays[static_cast<size_t>(anyFeetRay)];
        // Without the constant-gravity setting the fall time follows the present gravity and this
        // ray's length. If gravity is not downward, the last time stays in force.
        if (!assumeConstantGravityAndFeetDistance && ray.GetRaycastType() == RaycastType::FOOT && c.Gravity() < 0)
            timeToFallFeetDistance = TimeToFall(ray.Length(), c.Gravity());
        const size_t index = static_cast<size_t>(anyFeetRay);
        // The index cannot be -1 here: a ray becomes `anyFeetRay` only after its chosen hit was
        // stored in this pass.
        const Engine::Collider2D* oneWay = (*stored[index])[static_cast<size_t>(closestColliders[index])].Collider();
        // A character that stood on this platform as the frame began is still on it, however
        // deep a long frame sank it: it has not come from below.
        const bool stoodOnIt = oneWay && oneWay == c.GroundColliderAtFrameStart();
        // A character that is not rising is lifted if a foot is already grounded, if it stood here
        // as the frame began, or if it has fallen long enough to cover a whole foot ray and so
        // came from above. With a fall time of 0.32 s, one that jumped up into the platform and
        // has fallen for 0.1 s keeps sinking through instead of snapping to the top.
        if (c.Velocity().y <= 0 && (grounded || stoodOnIt || c.TimeFalling() >= timeToFallFeetDistance)) {
            c.Translate(0, -anyFeetPenetration, false);
            if (c.Velocity().y < 0) c.SetVelocityY(0);
            result.y = -anyFeetPenetration;
            // Lifted onto it, it stands on it: the feet the lift brought to the surface are
            // grounded, so that the next frame does not take it for a fall and sink it back.
            GroundLiftedFeet(-anyFeetPenetration, passthroughLayerMask, groundedFeet);
        }
    }
    // Head: down out of the ceiling, stopping a rise.
    if (headRay >= 0 && headPenetration < 0) {
        // The penetration is negative, so adding it to y moves the character down.
        c.Translate(0, headPenetration, false);
        if (c.Velocity().y > 0) c.SetVelocityY(0);
        result.y = headPenetration;
    }

    // The parent is released only by a pass that covers the ray kind that attached it, so a pass
    // over the sides does not drop a platform held by the feet.
    if (!platformAccepted && Stridekit::InMask(typeMask, c.ParentRaycastType())) c.SetParentPlatform(nullptr);
    // Written last because the lift onto a one-way platform may have added feet to the count.
    if (feetPass) c.SetGroundedFootCount(groundedFeet);
    return result;
}

// Repeats the ground test for feet over one-way surfaces as if the rays had been cast after the
// lift. Feet already grounded are skipped, so none is counted twice.
void BaseCollisions::GroundLiftedFeet(float lift, int passthroughLayerMask, int& groundedFeet) {
    Character& c = *character;
    const auto& rays = c.Colliders();
    const auto& stored = c.CurrentCollisions();
    const int middleFoot = c.FootCount() / 2;
    for (size_t i = 0; i < rays.size() && i < feetGrounded.size(); ++i) {
        if (rays[i]->GetRaycastType() != RaycastType::FOOT || feetGrounded[i] || closestColliders[i] < 0) continue;
        const RaycastHitList* hits = i < stored.size() ? stored[i] : nullptr;
        if (!hits) continue;
        const Engine::RaycastHit2D& hit = (*hits)[static_cast<size_t>(closestColliders[i])];
        Engine::Collider2D* collider = hit.Collider();
        if (!collider || !Engine::LayerMask::Contains(passthroughLayerMask, collider->Layer())) continue;
        // The stored penetration predates the lift, so the lift is added: -0.3 lifted by 0.3 gives
        // 0, on the surface. A foot that had a gap of 0.2 ends at 0.5 and stays ungrounded if the
        // look-ahead is smaller.
        const float p = feetPenetrations[i] + lift;
        if (p > c.groundedLookAhead) continue;
        feetGrounded[i] = 1;
        grounded = true;
        ++groundedFeet;
        // Same choice as in DoCollisions: ground already named stays unless the middle index is
        // lifted onto another.
        if (c.GroundLayer() == -1 || static_cast<int>(i) == middleFoot) {
            c.SetGroundLayer(collider->Layer());
            c.SetGroundCollider(collider);
        }
    }
}

void BaseCollisions::Describe(Engine::TypeBuilder<BaseCollisions>& t) {
    t.Field("assumeConstantGravityAndFeetDistance", &BaseCollisions::assumeConstantGravityAndFeetDistance);
}

}  // namespace Stridekit
