#pragma once

namespace Engine {
class SceneObject;
}

namespace Brem::GameplayLinks {

// What the narration, the dialogues and the balloons ask of the run in play, in one place: each
// does nothing when the scene has no such part (a menu scene, a test without a hero).

/// The object is (part of) the hero: the run's hero, or the player's character in a scene
/// without a run.
bool IsHero(const Engine::SceneObject& object);
/// The hero's input: enabled, or disabled while the player answers the box.
void SetHeroInputEnabled(bool enabled);
/// The hero's jump button went down this frame.
bool HeroJumpDown();
/// The run director's pause lock.
void DisablePause(bool disabled);
/// The letterbox bars of the camera rig's letterbox.
void SetLetterbox(bool on);
/// Leaves the run (the run director's way out), with the closing transition or without.
void EndGame(bool withTransition);

}  // namespace Brem::GameplayLinks
