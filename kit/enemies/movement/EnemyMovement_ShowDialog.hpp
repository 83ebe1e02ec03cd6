#pragma once
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/enemies/movement/EnemyMovement.hpp"
#include "kit/ui/UIDialog.hpp"

namespace Stridekit {

namespace Extras {
class UIDialog;
}

/// Shows a kit dialog once and tells the enemy that the movement is complete when the dialog
/// has closed.
class EnemyMovement_ShowDialog : public EnemyMovement, public ICompletableMovement {
public:
    Engine::Handle<Extras::UIDialog> dialog;

    /// Always true.
    bool DoMove() override;
    bool LosingControl() override;

    bool Showing() const { return showing; }
    bool Done() const { return done; }

    static void Describe(Engine::TypeBuilder<EnemyMovement_ShowDialog>& t) {
        t.Field("dialog", &EnemyMovement_ShowDialog::dialog);
    }

protected:
    bool showing = false;
    bool done = false;
};

}  // namespace Stridekit
