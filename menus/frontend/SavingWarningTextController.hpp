#pragma once
#include "engine/Component.hpp"
#include "menus/frontend/InitialScreenDirector.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Engine {
class CanvasGroup;
}

namespace Brem {

/// The notice that the game saves by itself: fades in, stays, and hands over to the next panel.
/// It is not faded out: the screen's closing covers it.
class SavingWarningTextController : public Engine::Component, public IFirstScreenQueuablePanel {
public:
    float fadingTime = 0.5f;
    float stayTime = 2;

    static void Describe(Engine::TypeBuilder<SavingWarningTextController>& t);

    void Activate() override;

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::CanvasGroup* canvasGroup_ = nullptr;
};

}  // namespace Brem
