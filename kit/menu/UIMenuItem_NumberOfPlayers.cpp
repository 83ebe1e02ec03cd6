/*
 * Steps in either direction go through SetNumberOfPlayers, which wraps the count and at once
 * replaces the character loader's list, and then refresh the owning menu.
 */
#include "kit/menu/UIMenuItem_NumberOfPlayers.hpp"

#include <algorithm>

#include "character/persistence/CharacterLoader.hpp"
#include "engine/Console.hpp"
#include "kit/hud/HudFormat.hpp"
#include "kit/menu/IMenu.hpp"

namespace Stridekit::Extras {

// Sets the count only; the loader's list is left alone until SetNumberOfPlayers is called.
void UIMenuItem_NumberOfPlayers::Awake() {
    numberOfPlayers = 1;
    if (playerIds.size() < 2)
        Engine::Console::Warning("You need at least 2 players configured to be able to pick between players.");
}

void UIMenuItem_NumberOfPlayers::SetNumberOfPlayers(int n) {
    const int count = static_cast<int>(playerIds.size());
    // With two ids, 3 becomes 1 and 0 becomes 2.
    if (n > count) n = 1;
    else if (n <= 0) n = count;
    numberOfPlayers = n;
    // With no ids n can still be 1 here, and the clamp to 0 keeps the range within the empty
    // vector.
    const size_t taken = static_cast<size_t>(std::clamp(n, 0, count));
    CharacterLoader::ShouldLoadCharacters(std::vector<std::string>(playerIds.begin(), playerIds.begin() + taken));
}

std::string UIMenuItem_NumberOfPlayers::Title() {
    if (numberOfPlayers == 1) return singlePlayerFormatString;
    return FormatWithOneArgument(multiPlayerFormatString, numberOfPlayers);
}

void UIMenuItem_NumberOfPlayers::DoAction() {
    SetNumberOfPlayers(numberOfPlayers + 1);
    RefreshMenu();
}

void UIMenuItem_NumberOfPlayers::DoLeftAction() {
    SetNumberOfPlayers(numberOfPlayers - 1);
    RefreshMenu();
}

void UIMenuItem_NumberOfPlayers::RefreshMenu() {
    if (IMenu* menu = OwningMenu()) menu->Refresh();
}

}  // namespace Stridekit::Extras
