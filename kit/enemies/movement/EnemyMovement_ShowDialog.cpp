/*
 * Opens a dialog, watches for it to close and then reports completion once. The flags showing and
 * done mark how far this has got, and LosingControl clears both, so the next turn shows the dialog
 * again.
 */
#include "kit/enemies/movement/EnemyMovement_ShowDialog.hpp"

#include "kit/enemies/Enemy.hpp"
#include "kit/ui/UIDialog.hpp"

namespace Stridekit {

bool EnemyMovement_ShowDialog::DoMove() {
    Extras::UIDialog* d = dialog.Get();
    // Without a dialog there is nothing to wait for.
    if (!d) {
        if (!done) {
            done = true;
            if (Enemy* e = enemy.Get()) e->MovementComplete();
        }
        return true;
    }
    // Visibility is first checked on a later call, not on the one that opens the dialog.
    if (!showing && !done) {
        d->ShowDialog();
        showing = true;
    } else if (showing && !done && !d->Visible()) {
        if (Enemy* e = enemy.Get()) e->MovementComplete();
        d->HideDialog();
        done = true;
    }
    return true;
}

bool EnemyMovement_ShowDialog::LosingControl() {
    if (Extras::UIDialog* d = dialog.Get(); d && d->Visible()) d->HideDialog();
    showing = false;
    done = false;
    return false;
}

}  // namespace Stridekit
