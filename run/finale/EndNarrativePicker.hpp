#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Engine {
class SceneObject;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

class CameraEndingPath;

/// Chooses the final journey's narration variants from what the player did before: the level's
/// kill events are bound to its operations.
class EndNarrativePicker : public Engine::Component {
public:
    /// The steps whose narration changes (counting from 0).
    static constexpr int PrincessStep = 1;
    static constexpr int DragonStep = 4;
    static constexpr int KingStep = 6;

    /// Hidden once the king is dead.
    Engine::Handle<Engine::SceneObject> kingNotDead;
    Engine::Handle<CameraEndingPath> cameraEndingPath;
    bool janitorIsDeath = false;
    bool princessIsDeath = false;

    void OnKillDragon();
    void OnKillKing();
    void OnKillPrincess();
    void OnKillJanitor();

    static void Describe(Engine::TypeBuilder<EndNarrativePicker>& t);

private:
    void SetVariant(int index, int variant);
};

}  // namespace Brem
