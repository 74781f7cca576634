/*
 * Covers the screen through one panel, found on the main canvas or made there. Init has to run
 * before Show and Hide. Show switches the panel on before its animation starts, and Hide switches
 * it off only after the animation has ended.
 */
#include "pipkin/ui/overlay/overlay.h"

#include "pipkin/ui/overlay/overlay_panels.h"
#include "pipkin/ui/pages/ui_controller.h"

namespace Pipkin {
namespace {

engine::Ref<IOverlayPanel> FindOrMakePanel(engine::Transform& canvas) {
  for (const auto child : canvas.Children()) {
    if (const auto panel = child->GetComponent<IOverlayPanel>()) return panel;
  }
  return DummyOverlayPanel::Create(canvas);
}

}  // namespace

void Overlay::Init(UIController& uiController) {
  overlayPanel_ = FindOrMakePanel(uiController.GetTransform());
  overlayPanel_->Init();
  Conceal();
}

void Overlay::Show(float duration, SimpleCallback onCompleted, bool showLoadingAnimation) {
  overlayPanel_->SetState(true);
  overlayPanel_->Show(duration, std::move(onCompleted));
  if (showLoadingAnimation) overlayPanel_->SetLoadingState(true);
}

void Overlay::Hide(float duration, SimpleCallback onCompleted) {
  // Conceal runs before the caller's callback, so a callback that calls Show again does not have
  // its panel switched off.
  overlayPanel_->Hide(duration, {overlayPanel_, [onCompleted = std::move(onCompleted)] {
                                   Conceal();
                                   onCompleted();
                                 }});
}

void Overlay::Clear() {
  if (overlayPanel_) overlayPanel_->Clear();
  overlayPanel_ = nullptr;
}

void Overlay::Conceal() {
  overlayPanel_->SetState(false);
  overlayPanel_->SetLoadingState(false);
}

}  // namespace Pipkin
