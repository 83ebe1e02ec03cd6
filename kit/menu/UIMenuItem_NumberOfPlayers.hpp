#pragma once
#include <string>
#include <vector>

#include "engine/serialization/TypeRegistry.hpp"
#include "kit/menu/UIMenuItem.hpp"

namespace Stridekit::Extras {

/// Chooses how many of the configured players the next scene loads (wrapping both ways); the
/// character loader's list of characters to load becomes the first that many player ids.
class UIMenuItem_NumberOfPlayers : public UIMenuItem {
public:
    std::vector<std::string> playerIds{"Player 1", "Player 2"};
    std::string singlePlayerFormatString = "1 Player Game";
    std::string multiPlayerFormatString = "{0} Player Game";

    int NumberOfPlayers() const { return numberOfPlayers; }
    void SetNumberOfPlayers(int n);

    std::string Title() override;
    void DoAction() override;
    void DoRightAction() override { DoAction(); }
    void DoLeftAction() override;

    static void Describe(Engine::TypeBuilder<UIMenuItem_NumberOfPlayers>& t) {
        t.Field("playerIds", &UIMenuItem_NumberOfPlayers::playerIds)
            .Field("singlePlayerFormatString", &UIMenuItem_NumberOfPlayers::singlePlayerFormatString)
            .Field("multiPlayerFormatString", &UIMenuItem_NumberOfPlayers::multiPlayerFormatString);
    }

protected:
    void Awake() override;

    int numberOfPlayers = 1;

private:
    void RefreshMenu();
};

}  // namespace Stridekit::Extras
