/*
 * Keeps a yaw-based quaternion for a model and turns it a limited step each frame towards a facing
 * read from the mob. Start links the mob and takes the model's present rotation as the first
 * target. Update then picks a facing from the animation state or the mob's directions, stores it
 * in targetRotation, and derives a corrected copy for this frame. RotateTowards moves
 * localRotation_ towards that copy, and localRotation_ is what other code reads. The quaternion
 * functions at the top expect unit quaternions and return them.
 */
#include "character/animation/ModelRotationDirectionFacer.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "engine/Console.hpp"
#include "engine/Math.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

// ---------------------------------------------------------------- Rotation3

Rotation3 Rotation3::Yaw(float degrees) {
    // A quaternion stores half the turn: 90 degrees gives w and y both about 0.707, from the
    // cosine and sine of 45 degrees.
    const float h = degrees * Engine::Deg2Rad * 0.5f;
    return {std::cos(h), 0, std::sin(h), 0};
}

Rotation3 Rotation3::AboutZ(float degrees) {
    const float h = degrees * Engine::Deg2Rad * 0.5f;
    return {std::cos(h), 0, 0, std::sin(h)};
}

// The order of the factors matters: in a * b, b is applied first and a after it, in the frame
// outside. Only turns about the same axis can be swapped.
Rotation3 Rotation3::operator*(const Rotation3& o) const {
    return {w * o.w - x * o.x - y * o.y - z * o.z, w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y - x * o.z + y * o.w + z * o.x, w * o.z + x * o.y - y * o.x + z * o.w};
}

namespace {
float Dot(const Rotation3& a, const Rotation3& b) { return a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z; }
}  // namespace

float Rotation3::Angle(const Rotation3& a, const Rotation3& b) {
    // From the rotation between them; atan2 keeps small angles exact where acos of a dot
    // product close to 1 would not.
    const Rotation3 r = a.Inverse() * b;
    const float s = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
    // A quaternion and its negation are the same rotation; dropping the sign of w makes both give
    // the same angle and keeps the result at 180 or below.
    return 2.0f * std::atan2(s, std::fabs(r.w)) * Engine::Rad2Deg;
}

Rotation3 Rotation3::RotateTowards(const Rotation3& from, const Rotation3& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Taking `to` itself when it is within reach ends the turn exactly on the target instead of
    // creeping up to it.
    if (angle <= 0 || maxDegrees >= angle) return to;
    if (maxDegrees <= 0) return from;
    // The share of the way to go this time: a limit of 6 degrees with 90 left gives 1/15.
    const float t = maxDegrees / angle;
    Rotation3 target = to;
    float d = Dot(from, to);
    if (d < 0) {  // the same rotation the shorter way round
        target = {-to.w, -to.x, -to.y, -to.z};
        d = -d;
    }
    // Rounding can lift the dot product just above 1, where acos would give NaN, hence the min.
    // theta is half the angle between the rotations, which does not matter to t, as t is a ratio.
    const float theta = std::acos(std::min(d, 1.0f));
    const float s = std::sin(theta);
    const float a = std::sin((1 - t) * theta) / s;
    const float b = std::sin(t * theta) / s;
    Rotation3 r{a * from.w + b * target.w, a * from.x + b * target.x, a * from.y + b * target.y,
                a * from.z + b * target.z};
    // Scaling back to length 1 keeps rounding errors from building up, since the result is the
    // starting point of the next frame.
    const float n = std::sqrt(Dot(r, r));
    return {r.w / n, r.x / n, r.y / n, r.z / n};
}

float Rotation3::YawDegrees() const {
    // Doubling atan2 can give up to 360 either way, so the loops bring it into range: Yaw(270)
    // comes out as 270 and becomes -90.
    float yaw = 2.0f * std::atan2(y, w) * Engine::Rad2Deg;
    while (yaw <= -180.0f) yaw += 360.0f;
    while (yaw > 180.0f) yaw -= 360.0f;
    return yaw;
}

// ---------------------------------------------------------------- facer

namespace {
bool Contains(const std::vector<AnimationState>& list, AnimationState state) {
    return std::find(list.begin(), list.end(), state) != list.end();
}
// Angles this close to a half turn count as one: float rounding keeps them just below.
constexpr float HalfTurn = 180.0f - 1e-3f;
}  // namespace

void ModelRotationDirectionFacer::Start() {
    if (GetComponent<Character>())
        Engine::Console::Error(
            "ModelRotationDirectionFacer should not be palced on the character, put it on the root "
            "of model (which should be a descendant of the character).");
    // A character among the parents is preferred; Find is the fallback. If both leave the link
    // empty, the error is logged and Update does nothing.
    if (Character* c = GetComponentInParent<Character>()) character.Set(c);
    else character.Find(*this);
    if (!character.Get()) Engine::Console::Error("Direction facer can't find the IMob reference");
    // Without this the first target would be yaw 0, and a model placed otherwise would turn
    // although no facing had been chosen.
    targetRotation = localRotation_;
}

void ModelRotationDirectionFacer::Update() {
    if (TimeManager::Paused()) return;
    const IMob* mob = character.Get();
    if (!mob) return;

    const AnimationState state = mob->GetAnimationState();
    std::optional<float> yaw;
    // The first match wins, so a state listed twice follows the order back, forward, right, left.
    // If nothing matches, yaw stays empty and the previous target is kept.
    if (Contains(faceBackAnimations, state)) yaw = 0.0f;
    else if (Contains(faceForwardAnimations, state)) yaw = 180.0f;
    else if (Contains(faceRightAnimations, state)) yaw = 90.0f;
    else if (Contains(faceLeftAnimations, state)) yaw = -90.0f;
    else if (mob->LastFacedDirection() == 1) yaw = 90.0f;
    else if (mob->LastFacedDirection() == -1) yaw = -90.0f;
    else if (mob->FacingDirection() == 0) yaw = 180.0f;
    if (yaw) targetRotation = Rotation3::Yaw(*yaw);

    // The offset and the parent correction apply to this frame's target only, so a target
    // that stays does not gather them frame after frame.
    Rotation3 target = targetRotation;
    if (rotationOffset != 0) target = target * Rotation3::Yaw(rotationOffset);
    if (dontRotateInZ) {
        const Engine::Transform* parent = GetTransform().Parent();
        const float parentZ = parent ? parent->Rotation() : 0.0f;
        // The parent's z turn is applied outside this rotation, so its inverse goes on the left
        // and the two cancel: a parent at 30 degrees is met by -30.
        target = Rotation3::AboutZ(parentZ).Inverse() * target;
    }
    // A half turn has no shorter way, so it aims at the front first. From -90 to 90 with steps of
    // 6 degrees, the first step reaches -96; the way to 90 is then 174 degrees through 180, and
    // the real target takes over.
    if (Rotation3::Angle(localRotation_, target) >= HalfTurn)
        target = Rotation3::Yaw(180.0f) * Rotation3::Yaw(rotationOffset);
    localRotation_ = Rotation3::RotateTowards(localRotation_, target, rotationSpeed * GetWorld().GetTime().deltaTime);
}

// Only the settings are described; the mob link and both rotations are run-time state.
void ModelRotationDirectionFacer::Describe(Engine::TypeBuilder<ModelRotationDirectionFacer>& t) {
    t.Field("rotationOffset", &ModelRotationDirectionFacer::rotationOffset)
        .Field("dontRotateInZ", &ModelRotationDirectionFacer::dontRotateInZ)
        .Field("faceBackAnimations", &ModelRotationDirectionFacer::faceBackAnimations)
        .Field("faceForwardAnimations", &ModelRotationDirectionFacer::faceForwardAnimations)
        .Field("faceRightAnimations", &ModelRotationDirectionFacer::faceRightAnimations)
        .Field("faceLeftAnimations", &ModelRotationDirectionFacer::faceLeftAnimations)
        .Field("rotationSpeed", &ModelRotationDirectionFacer::rotationSpeed);
}

}  // namespace Stridekit
