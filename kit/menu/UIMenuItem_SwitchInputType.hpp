#pragma once
#include <string>
#include <vector>

#include "character/input/Input.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/menu/UIMenuItem.hpp"

namespace Stridekit::Extras {

/// One pre-configured input layout: the name shown and stored, and the resource of its bindings.
struct NameAndPref {
    std::string name;
    std::string resourceName;

    static void Describe(Engine::TypeBuilder<NameAndPref>& t) {
        t.Field("name", &NameAndPref::name).Field("resourceName", &NameAndPref::resourceName);
    }
};

/// Steps through pre-configured input layouts with right and left. The chosen layout's name is
/// kept in the preferences store, so the choice outlives the scene; a rebound key turns the
/// switcher to a custom layout, which is kept the same way.
class UIMenuItem_SwitchInputType : public UIMenuItem {
public:
    static constexpr const char* StaticCurrentInputPlayerPrefName = "SK.CurrentInput";

    std::vector<NameAndPref> inputs;
    Engine::Handle<Stridekit::Input> input;

    int CurrentListPosition() const { return currentListPosition; }
    /// "SK.CurrentInput" followed by the input's data name for a keyboard and controller input.
    virtual std::string CurrentInputPlayerPrefName() const;
    /// The layout is now the player's own: stored as the custom label.
    void SetToCustom();

    std::string Title() override;
    void DoAction() override {}
    void DoRightAction() override;
    void DoLeftAction() override;

    static void Describe(Engine::TypeBuilder<UIMenuItem_SwitchInputType>& t) {
        t.Field("inputs", &UIMenuItem_SwitchInputType::inputs).Field("input", &UIMenuItem_SwitchInputType::input);
    }

protected:
    void Awake() override;

    int currentListPosition = -1;

private:
    void LoadLayout(const NameAndPref& layout);
    void RefreshMenu();
};

}  // namespace Stridekit::Extras
