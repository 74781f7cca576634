/*
 * Finds or adds the page's canvas and raycaster, and shows or hides the page through that canvas,
 * so `CacheComponents` must run before `SetDisplayed`.
 */
#include "pipkin/ui/pages/ui_page.h"

#include "engine/ui/canvas/canvas.h"

namespace Pipkin {

void UIPage::CacheComponents() {
  defaultName_ = Name();
  canvas_ = GetObject().GetOrAddComponent<engine::Canvas>();
  graphicRaycaster_ = GetObject().GetOrAddComponent<engine::GraphicRaycaster>();
}

void UIPage::SetDisplayed(bool displayed) {
  isPageDisplayed_ = displayed;
  canvas_->SetEnabled(displayed);
}

}  // namespace Pipkin
