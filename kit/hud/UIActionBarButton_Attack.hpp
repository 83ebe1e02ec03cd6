#pragma once
#include <string>

#include "character/attacks/BasicAttacks.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/hud/UIActionBarButton.hpp"

namespace Stridekit::Extras {

/// A button that starts one of the character's attacks (found by name): a press forces the
/// attack's action button down for the frame. An attack with ammunition counts its ammunition
/// and is disabled while none is left.
class UIActionBarButton_Attack : public UIActionBarButton {
public:
    Engine::Handle<BasicAttacks> attack;
    std::string attackName;
    int attackIndex = -1;

    Stridekit::Character* GetButtonCharacter() const override;
    void DoPointerClick() override;

    static void Describe(Engine::TypeBuilder<UIActionBarButton_Attack>& t) {
        t.Field("attack", &UIActionBarButton_Attack::attack)
            .Field("attackName", &UIActionBarButton_Attack::attackName)
            .Field("attackIndex", &UIActionBarButton_Attack::attackIndex);
    }

protected:
    void Init() override;
    void HandleCharacterLoaded(Engine::Component& sender, const CharacterEventArgs& args) override;
    virtual void UpdateFromAttackData();

private:
    void FindAttackByName(Stridekit::Character& c);
};

}  // namespace Stridekit::Extras
