/*
 * Turns the kill events into narration variants on the camera path; the two flags remember the
 * princess and janitor deaths, which share one step, so that their order does not matter.
 */
#include "run/finale/EndNarrativePicker.hpp"

#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "run/finale/CameraEndingPath.hpp"

namespace Brem {

void EndNarrativePicker::Describe(Engine::TypeBuilder<EndNarrativePicker>& t) {
    t.Field("kingNotDead", &EndNarrativePicker::kingNotDead)
        .Field("cameraEndingPath", &EndNarrativePicker::cameraEndingPath)
        .Field("janitorIsDeath", &EndNarrativePicker::janitorIsDeath)
        .Field("princessIsDeath", &EndNarrativePicker::princessIsDeath);
}

void EndNarrativePicker::SetVariant(int index, int variant) {
    if (CameraEndingPath* path = cameraEndingPath.Get()) path->SetNarrativeVariant(index, variant);
}

void EndNarrativePicker::OnKillDragon() { SetVariant(DragonStep, 1); }

void EndNarrativePicker::OnKillKing() {
    SetVariant(KingStep, 1);
    if (Engine::SceneObject* king = kingNotDead.Get()) king->SetActive(false);
}

void EndNarrativePicker::OnKillPrincess() {
    princessIsDeath = true;
    SetVariant(PrincessStep, janitorIsDeath ? 2 : 1);
}

// Princess first gives variant 1, which the janitor's death then raises to 2; janitor first
// changes nothing until the princess dies, which gives 2 directly.
void EndNarrativePicker::OnKillJanitor() {
    janitorIsDeath = true;
    if (princessIsDeath) SetVariant(PrincessStep, 2);
}

}  // namespace Brem
