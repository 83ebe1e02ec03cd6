/*
 * Drops a vine segment by segment through one tween sequence. Start sets the platforms for a
 * standing vine; Break swaps them around the fall, using AddSequenceStep to queue each segment
 * after the one before it.
 */
#include "world/damage/HugeVine.hpp"

#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/tween/Tweens.hpp"

namespace Brem {

void HugeVine::Describe(Engine::TypeBuilder<HugeVine>& t) {
    t.Field("platformsToActivate", &HugeVine::platformsToActivate)
        .Field("oneWayPlatformsToDeactivate", &HugeVine::oneWayPlatformsToDeactivate)
        .Field("vineSegments", &HugeVine::vineSegments)
        .Field("isBroken", &HugeVine::isBroken);
}

void HugeVine::Start() {
    if (Engine::SceneObject* o = platformsToActivate.Get()) o->SetActive(false);
    if (Engine::SceneObject* o = oneWayPlatformsToDeactivate.Get()) o->SetActive(true);
}

// A bad index or a missing object adds no step, so the rest of the vine still falls. The collider
// comes on while the sequence is being built, not when this segment's turn comes.
void HugeVine::AddSequenceStep(int index, Engine::Ease ease, bool activateCollider) {
    if (index < 0 || static_cast<size_t>(index) >= vineSegments.size()) return;
    const VineSegment& segment = vineSegments[static_cast<size_t>(index)];
    Engine::SceneObject* o = segment.transform.Get();
    if (!o) return;
    if (activateCollider)
        if (auto* collider = o->GetComponent<Engine::Collider2D>()) collider->SetEnabled(true);
    sequence.Append(Engine::Tweens::LocalRotate(o->GetTransform(), segment.breakAngle, segment.breakTime,
                                                Engine::RotateMode::Shortest)
                        .SetEase(ease));
}

// Works once, and not at all if isBroken is already set in the scene. Four segments give: 0
// speeding up, the platforms on, 1 and 2 at an even pace, 3 with a bounce.
void HugeVine::Break() {
    if (isBroken || vineSegments.empty()) return;
    isBroken = true;
    if (Engine::SceneObject* o = oneWayPlatformsToDeactivate.Get()) o->SetActive(false);
    const int n = static_cast<int>(vineSegments.size());
    sequence = Engine::Tweens::NewSequence();
    AddSequenceStep(0, Engine::Ease::InQuad, false);
    Engine::Handle<Engine::SceneObject> platforms = platformsToActivate;
    sequence.AppendCallback([platforms] {
        if (Engine::SceneObject* o = platforms.Get()) o->SetActive(true);
    });
    for (int i = 1; i < n - 1; ++i) AddSequenceStep(i, Engine::Ease::Linear, true);
    AddSequenceStep(n - 1, Engine::Ease::OutBounce, true);
}

void HugeVine::ToggleVine() {
    if (vineSegments.empty()) return;
    Engine::SceneObject* first = vineSegments[0].transform.Get();
    // The first segment decides for the whole vine: any rotation other than 0 counts as down.
    const bool down = first && first->GetTransform().LocalRotation() != 0;
    for (const VineSegment& segment : vineSegments)
        if (Engine::SceneObject* o = segment.transform.Get()) o->GetTransform().SetLocalRotation(down ? 0 : segment.breakAngle);
}

// Overwrites every break angle whose object exists, so call it with the vine in its fallen pose;
// an upright one would store zeros.
void HugeVine::GetRotations() {
    for (VineSegment& segment : vineSegments)
        if (Engine::SceneObject* o = segment.transform.Get()) segment.breakAngle = o->GetTransform().LocalRotation();
}

}  // namespace Brem
