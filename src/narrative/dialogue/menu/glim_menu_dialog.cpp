/*
 * Lets a canvas be authored for the dialog, and looks for a component on each call while there is
 * none.
 */
#include "narrative/dialogue/menu/glim_menu_dialog.h"

#include "engine/ui/canvas/canvas.h"

void GlimMenuDialog::Describe(engine::Type<GlimMenuDialog>& type) {
  type.Base<MenuDialog>().Field("canvas", &GlimMenuDialog::canvas_);
}

engine::Ref<engine::Canvas> GlimMenuDialog::Canvas() const {
  return canvas_ ? canvas_ : GetComponent<engine::Canvas>();
}
