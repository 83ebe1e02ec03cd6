#pragma once
#include <string>

#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/activation/ActivationGroup.hpp"
#include "kit/hud/UIActionBarButton.hpp"

namespace Stridekit {
class IUIActivationGroup;
}

namespace Stridekit::Extras {

/// A button that activates one item of an activation group (and with allowDeactivate
/// deactivates it again), shown active while that item is active. The group is the one set in
/// the scene (`group`) or given in code (SetGroup), else the one named `groupName` on the
/// character or in the scene.
class UIActionBarButton_Activation : public UIActionBarButton {
public:
    Engine::Handle<ActivationGroup> group;
    std::string groupName;
    std::string activationItemId;

    void SetGroup(IUIActivationGroup* group);
    IUIActivationGroup* Group() const;

    Stridekit::Character* GetButtonCharacter() const override;
    void DoPointerClick() override;

    static void Describe(Engine::TypeBuilder<UIActionBarButton_Activation>& t) {
        t.Field("group", &UIActionBarButton_Activation::group)
            .Field("groupName", &UIActionBarButton_Activation::groupName)
            .Field("activationItemId", &UIActionBarButton_Activation::activationItemId);
    }

protected:
    void Init() override;
    void DoDestroy() override;
    void HandleCharacterLoaded(Engine::Component& sender, const CharacterEventArgs& args) override;

private:
    Engine::Routine SetUpAfterOneFrame();
    /// Counts the group's item when the group asks for one, and follows the group's changes.
    void BindGroup();
    /// Finds the group by name; a button without its group switches itself off.
    bool FindGroup();
    void ShowGroupState();
    void StopListeningToGroup();

    Engine::Handle<Engine::Component> group_;
    Engine::Handle<Engine::Component> listenedGroup_;
    int changeId_ = 0;
};

}  // namespace Stridekit::Extras
