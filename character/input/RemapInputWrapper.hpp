#pragma once
#include <memory>
#include <string>
#include <vector>

#include "character/input/Input.hpp"
#include "engine/inputmap/InputPlayer.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Stridekit::Wrappers {

/// A source over the actions of one player of the engine's input map. Buttons follow the
/// player's actions, so no press is lost: a key pressed and released between two frames reads
/// DOWN in the next frame and UP in the one after. The axes are the actions' values and the
/// digital axes their signs; it keeps no history, so the axes have no button states. It cannot
/// be configured from the game: its bindings are the input map's.
class RemapInputWrapper : public Stridekit::Input {
public:
    static void Describe(Engine::TypeBuilder<RemapInputWrapper>& t);

    int playerId = 0;
    std::string horizontalAxisName = "MoveHorizontal";
    std::string horizontalAxisAltName = "MoveHorizontalAlt";
    std::string verticalAxisName = "MoveVertical";
    std::string verticalAxisAltName = "MoveVerticalAlt";
    std::string jumpButtonName = "Jump";
    std::string runButtonName = "Run";
    std::string pauseButtonName = "Pause";
    std::vector<std::string> actionButtonNames{"Shoot"};

    float HorizontalAxis() override;
    /// Axes have no button states here (a warning for the main axes, an error for the
    /// alternate ones, and NONE).
    ButtonState HorizontalAxisState() override;
    float VerticalAxis() override;
    ButtonState VerticalAxisState() override;
    float AltHorizontalAxis() override;
    ButtonState AltHorizontalAxisState() override;
    float AltVerticalAxis() override;
    ButtonState AltVerticalAxisState() override;
    ButtonState JumpButton() override { return GetButtonState(jumpButtonName); }
    ButtonState RunButton() override { return GetButtonState(runButtonName); }
    ButtonState PauseButton() override { return GetButtonState(pauseButtonName); }
    /// Whether any button action of the player is held.
    bool AnyKey() override;
    ButtonState GetActionButtonState(int buttonIndex) override;
    void ForceButtonState(int index, ButtonState state) override;

    /// Takes the input map's player with id `playerId`; without one (logged) every read is
    /// neutral.
    virtual void Init();
    virtual ButtonState GetButtonState(const std::string& button);

protected:
    void Start() override {
        if (!initialised_) Init();
    }
    void RefuseConfiguration() override;
    /// The player, taken on first use when a reader comes before Start.
    Engine::InputPlayer* Player();

    std::shared_ptr<Engine::InputPlayer> player;
    bool initialised_ = false;

private:
    float Axis(const std::string& action);
};

}  // namespace Stridekit::Wrappers
