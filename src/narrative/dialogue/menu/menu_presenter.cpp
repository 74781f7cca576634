/*
 * Picks a menu dialog on construction and readies it in `Prepare`. The pick is written to the
 * shared `ActiveMenuDialog`, so it outlasts the presenter and serves later commands that name no
 * dialog.
 */
#include "narrative/dialogue/menu/menu_presenter.h"

#include "engine/render/cameras/camera.h"
#include "engine/text/label.h"
#include "engine/ui/canvas/canvas.h"
#include "narrative/dialogue/menu/glim_menu_dialog.h"
#include "narrative/dialogue/registry/narrative_assets.h"
#include "narrative/dialogue/text/substitute_text.h"

using Flowkit::MenuDialog;

MenuPresenter::MenuPresenter(const Flowkit::Flowchart& flowchart, engine::Ref<MenuDialog> chosen,
                             const std::string& key, const std::string& title)
    : title_(SubstituteText::SubstituteVariables(title, flowchart)) {
  if (chosen) {
    MenuDialog::ActiveMenuDialog = chosen;
  } else if (!key.empty()) {
    MenuDialog::ActiveMenuDialog = NarrativeAssets::GetMenuDialog(key);
  }
  dialog_ = MenuDialog::GetMenuDialog();
}

// The presenter must have tested true before this call, since `dialog_` is dereferenced without a
// check.
MenuDialog& MenuPresenter::Prepare() const {
  const auto glimDialog = dialog_.As<GlimMenuDialog>();
  // A dialog that is not a `GlimMenuDialog` keeps its canvas settings.
  if (const auto canvas = glimDialog ? glimDialog->Canvas() : nullptr) {
    canvas->renderMode = engine::RenderMode::Camera;
    canvas->worldCamera = engine::Camera::Main();
  }
  dialog_->SetActive(true);
  // An empty title leaves the text that the dialog already has.
  if (dialog_->title && !title_.empty()) dialog_->title->text = title_;
  return *dialog_;
}
