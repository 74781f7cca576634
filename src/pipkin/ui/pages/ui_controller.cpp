/*
 * Finds the pages among the canvas's children, files them by class and takes them through opening
 * and closing. Init comes first and InitPages second, which readies the safe area and the clouds
 * before the pages. Hiding takes two steps: HidePage stores the callback and starts the animation,
 * and OnPageClosed later switches the canvas off, tells the listeners and then calls what was
 * stored.
 */
#include "pipkin/ui/pages/ui_controller.h"

#include "engine/core/log.h"
#include "engine/render/cameras/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "pipkin/ui/overlay/overlay.h"
#include "pipkin/ui/ui_utils.h"

namespace Pipkin {

void UIController::Describe(engine::Type<UIController>& type) {
  type.Field("currencyCloud", &UIController::currencyCloud)
      .Field("notchSaveArea", &UIController::notchSaveArea);
}

void UIController::Init() {
  uiController_ = this;
  mainCanvas_ = GetComponent<engine::Canvas>();
  canvasScaler_ = GetComponent<engine::CanvasScaler>();
  mainCamera_ = engine::Camera::Main();
  world_->isTablet = UIUtils::IsWideScreen(*mainCamera_);
  canvasScaler_->matchWidthOrHeight = world_->isTablet ? 1 : 0;
  world_->popupWindows.clear();
  RegisterPages();
  Overlay::Init(*this);
}

void UIController::RegisterPages() {
  world_->pages.clear();
  world_->pagesLink.clear();
  for (const auto child : GetTransform().Children()) {
    const auto page = child->GetComponent<UIPage>();
    if (!page) continue;
    page->CacheComponents();
    // Through a reference typeid gives the page's real class, the key that GetPage looks for; a
    // page is therefore not found by a base class.
    const UIPage& held = *page;
    if (world_->pagesLink.try_emplace(typeid(held), page).second) {
      world_->pages.push_back(page);
    } else {
      // A second page of one class stays out of the list, so InitPages neither readies nor hides
      // it.
      engine::LogError(
          "[UI Controller] Page {0} is already added to the UIController. Please remove the duplicate object "
          "to resolve this issue.",
          page->Name());
    }
  }
}

void UIController::InitPages() {
  notchSaveArea.Init();
  currencyCloud.Init();
  for (const auto page : world_->pages) {
    page->Init();
    page->DisableCanvas();
  }
}

// A window can be resized at any time.
void UIController::OnLateFrame() { NotchSaveArea::Refresh(); }

void UIController::OnDestroy() {
  // A controller that another has replaced must not tear down what its successor uses.
  if (uiController_ != this) return;
  FloatingCloud::Unload();
  Overlay::Clear();
}

engine::Vec3 UIController::FixUIElementToWorld(const engine::Transform& target, engine::Vec3 offset) {
  return mainCamera_->WorldToScreenPoint(target.Position() + offset);
}

void UIController::ShowPage(UIPage& page) {
  if (page.IsPageDisplayed()) return;
  page.PlayShowAnimation();
  page.EnableCanvas();
  // Undoes HidePage, which stops the taps before the hide animation starts.
  page.GetGraphicRaycaster()->SetEnabled(true);
}

void UIController::HidePage(UIPage& page, SimpleCallback onPageClosed) {
  if (!page.IsPageDisplayed()) return onPageClosed();
  // Stored before the animation starts, so that even a close during that call finds it. Hiding a
  // page twice while it is still displayed keeps both callbacks for the one close.
  world_->localPageClosedCallbacks[page.Id()].push_back(std::move(onPageClosed));
  page.GetGraphicRaycaster()->SetEnabled(false);
  page.PlayHideAnimation();
}

void UIController::ResetPages() {
  for (const auto page : world_->pages) {
    if (page && page->IsPageDisplayed()) page->Unload();
  }
}

void UIController::OnPageClosed(UIPage& page) {
  page.DisableCanvas();
  // Taken out first: a listener that shows and hides this page again leaves a callback for its next close.
  const auto waiting = world_->localPageClosedCallbacks.extract(page.Id());
  PageClosed.Invoke(page, typeid(page));
  // A page closed through DisablePage may have no callbacks waiting, and an empty node has no list
  // to read.
  if (waiting.empty()) return;
  for (const auto& callback : waiting.mapped()) callback();
}

void UIController::OnPopupWindowOpened(engine::Ref<IPopupWindow> window) {
  if (std::ranges::count(world_->popupWindows, window) > 0) return;
  // Listed before the event, so its listeners already see IsPopupOpened as true.
  world_->popupWindows.push_back(window);
  PopupOpened.Invoke(window, true);
}

void UIController::OnPopupWindowClosed(engine::Ref<IPopupWindow> window) {
  if (std::erase(world_->popupWindows, window) > 0) PopupClosed.Invoke(window, false);
}

}  // namespace Pipkin
