#pragma once
#include "engine/Math.hpp"
#include "engine/camera/CameraLetterbox.hpp"
#include "services/container/MulticastEvent.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem {

/// The camera rig's letterbox with an on and an off amount: the black bars of cinematics and
/// narrations slide in and out over `animationTime`, and each switch is announced (the
/// interface panels that follow the bars listen).
class LetterboxController : public Engine::CameraLetterbox {
public:
    /// Raised with true when the bars go on, false when they go off.
    MulticastEvent<bool> OnLetterboxAction;
    /// x: the amount when off, y: the amount when on (each bar's share of the picture's height).
    Engine::Vec2 letterboxRange{0, 0.12f};
    float animationTime = 0.5f;

    /// The scene's letterbox: the one on the camera rig's object; nullptr when there is none.
    static LetterboxController* Instance();

    void Set(bool value);
    void Activate();
    void Deactivate();

    static void Describe(Engine::TypeBuilder<LetterboxController>& t);
};

}  // namespace Brem
