#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Engine {
class UIImage;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

class Chronometer;

/// A countdown ring of the run's interface (the pizza's spoil time): full when it starts, empty
/// when the time is up, on game time. Shown by E_UITimer_SetTime, hidden by E_UITimer_Hide.
class UITimer : public Engine::Component {
public:
    float defaultTimeout = 60;
    Engine::Handle<Engine::UIImage> timerImage;

    static void Describe(Engine::TypeBuilder<UITimer>& t);

    /// Shows the ring and counts `seconds` down (the default time when negative).
    void StartTimer(float seconds);
    void Hide();
    bool Started() const { return started_; }
    float Timeout() const { return timeout_; }

protected:
    void Awake() override;
    void Start() override { Hide(); }
    void Update() override;

private:
    std::shared_ptr<Chronometer> chronometer_;
    float timeout_ = 0;
    bool started_ = false;
};

}  // namespace Brem
