#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "presentation/balloons/DisplayChat.hpp"
#include "services/container/MulticastEvent.hpp"

namespace Brem {

namespace Services {
class IInputService;
class ILocalizationService;
}  // namespace Services

/// The tutorial balloon that names the player's keys: its term is a pattern with four places,
/// {0} the movement keys ("the arrow keys" or "WASD"), {1} the jump key, {2} the action key and
/// {3} the pause key, filled from the current keyboard layout. A language or layout change makes
/// the next showing build the message again.
class ControlerDisplayChat : public DisplayChat {
public:
    static constexpr std::string_view ARROW_KEYS_KEY = "general/input/arrowkeys";
    static constexpr std::string_view ARROW = "arrow";

    /// The pattern's term.
    std::string key;

    static void Describe(Engine::TypeBuilder<ControlerDisplayChat>& t);
    ~ControlerDisplayChat() override;

    std::string GetString() override;

protected:
    void Awake() override;

private:
    void Detach();

    std::shared_ptr<Services::ILocalizationService> localization_;
    std::shared_ptr<Services::IInputService> input_;
    EventToken localizeToken_ = 0;
    EventToken layoutToken_ = 0;
};

}  // namespace Brem
