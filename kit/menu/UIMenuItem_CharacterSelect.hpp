#pragma once
#include <string>

#include "engine/serialization/TypeRegistry.hpp"
#include "kit/menu/UIMenuItem.hpp"

namespace Stridekit::Extras {

/// Chooses the one character (by id, `supportingString`) that the next scene loads, and loads
/// that scene when one is named.
class UIMenuItem_CharacterSelect : public UIMenuItem {
public:
    std::string altCharacterName;
    std::string sceneToLoadOnSelect;

    std::string ExtraInfo() override { return altCharacterName; }
    void DoAction() override;

    static void Describe(Engine::TypeBuilder<UIMenuItem_CharacterSelect>& t) {
        t.Field("altCharacterName", &UIMenuItem_CharacterSelect::altCharacterName)
            .Field("sceneToLoadOnSelect", &UIMenuItem_CharacterSelect::sceneToLoadOnSelect);
    }
};

}  // namespace Stridekit::Extras
