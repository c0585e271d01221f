#pragma once

#include "content/ui/dialog.h"
#include "presentation/dialogs/panel.h"
#include "simulation/restriction.h"

namespace vestiq {

// Gives a dialog its component, which its close button and its veil then close.
template <class T>
Ref<T> AddPanel(const DialogParts& dialog, std::string name) {
    auto panel = Named(dialog.root, std::move(name))->Add<T>();
    panel->close = dialog.close;
    panel->bg = dialog.background;
    return panel;
}

// Makes a dialog hold FullScreenUI, and stay shut under another that does or under a modal step of the tutorial.
// A modal step that needs the dialog holds one of the `permissions`.
inline Ref<Restriction> Restrict(const DialogParts& dialog, Restriction::Mask permissions = Restriction::None) {
    auto restriction = dialog.root->Add<Restriction>();
    restriction->flags = Restriction::FullScreenUI;
    restriction->restrictions = Restriction::FullScreenUI | Restriction::OnboardingModal;
    restriction->permissions = permissions;
    return restriction;
}

}  // namespace vestiq
