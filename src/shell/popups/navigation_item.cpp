#include "shell/popups/navigation_item.h"

#include <utility>

#include "engine/animation/machines/animator.h"
#include "engine/core/strings.h"
#include "engine/preferences/preferences.h"
#include "engine/prelude.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/events/tap_guard.h"
#include "foundation/clock/n_time_manager.h"

namespace Glimmerbark::RivirevarerManager {

using namespace engine;
using TimeManager::NTimeManager;

void NavigationItem::Describe(Type<NavigationItem>& type) {
  type.Field("memoryType", &NavigationItem::memoryType);
}

void NavigationItem::OnCreate() {
  animator_ = GetComponent<Animator>();
  canvasGroup_ = GetComponent<engine::CanvasGroup>();
  Conceal();
}

void NavigationItem::OnEnable() {
  if (!animator_) return;
  animating = false;
  for (const auto link : animator_->GetBehaviours<NavItemLink>()) link->SetNavItem(this);
}

void NavigationItem::SetOpenCloseCallbacks(OpenCloseEvent onOpen, OpenCloseEvent onClose) {
  onOpenCallback_ = std::move(onOpen);
  onCloseCallback_ = std::move(onClose);
}

void NavigationItem::Open() {
  itemSaved = false;
  GetTransform().SetAsLastSibling();
  TapGuard::Opening(GetObject());
  if (canvasGroup_) {
    canvasGroup_->alpha = 1;
    canvasGroup_->blocksRaycasts = true;
  }
  if (Animate(false)) return;
  GetObject().SetActive(true);
  OnOpenAnimationEnds();
}

void NavigationItem::OnOpenAnimationEnds() {
  animating = false;
  TapGuard::Opened(GetObject());
  std::exchange(onOpenCallback_, {})();
  if (canvasGroup_ && !closing_) canvasGroup_->interactable = canvasGroup_->blocksRaycasts = true;
}

void NavigationItem::Close() {
  itemSaved = false;
  if (memoryType == MemoryPopupType::Cached) GetTransform().SetAsFirstSibling();
  if (canvasGroup_) canvasGroup_->interactable = false;
  TapGuard::Closed(GetObject());
  if (Animate(true)) return;
  GetObject().SetActive(false);
  OnCloseAnimationEnds();
}

void NavigationItem::CloseWithoutWaitingForAnimation() {
  Conceal();
  Close();
}

void NavigationItem::OnCloseAnimationEnds() {
  animating = false;
  const bool disposable = memoryType == MemoryPopupType::Disposable;
  if (!disposable) Conceal();
  if (!disposable && itemSaved) return;
  OnClose();
  if (!closing_) return;  // The callback has opened it again.
  GetObject().SetActive(false);
  if (disposable && !itemSaved) Destroy(GetObject());
}

void NavigationItem::OnClose() { std::exchange(onCloseCallback_, {})(); }

void NavigationItem::Save() {
  itemSaved = true;
  if (!Animate(true)) LogWarning("ON CLOSE : No animator attached to Navigation Item");
}

void NavigationItem::ReOpen() {
  itemSaved = false;
  GetObject().SetActive(true);
  if (!Animate(false)) LogWarning("ON OPEN : No animator attached to Navigation Item");
  GetTransform().SetAsLastSibling();
  if (!canvasGroup_) return;
  canvasGroup_->alpha = 1;
  canvasGroup_->blocksRaycasts = true;
}

bool NavigationItem::Animate(bool closing) {
  closing_ = closing;
  if (!animator_) return false;
  animating = true;
  animator_->Play(closing ? "close" : "open");
  return true;
}

void NavigationItem::Conceal() {
  if (!canvasGroup_) return;
  canvasGroup_->alpha = 0;
  canvasGroup_->interactable = canvasGroup_->blocksRaycasts = false;
}

void NavigationItem::CountTimeStarts() { startedTime_ = NTimeManager::CurrentTime(); }

int NavigationItem::CountTimeEnds() {
  const int timeSpent = static_cast<int>((NTimeManager::CurrentTime() - startedTime_).TotalSeconds());
  Preferences::SetInt(TotalTimeKey(), GetTotalTimeOpened() + timeSpent);
  return timeSpent;
}

int NavigationItem::GetTotalTimeOpened() const { return Preferences::GetInt(TotalTimeKey()); }

std::string NavigationItem::PopupName() const { return Replace(Name(), "(Clone)", ""); }

std::string NavigationItem::TotalTimeKey() const { return "Total_Time_Spent_Looking_" + PopupName(); }

void NavItemOpenLink::OnStateExit(Animator&) {
  if (item_) item_->OnOpenAnimationEnds();
}

void NavItemCloseLink::OnStateExit(Animator&) {
  // Opening a popup that is still closing also ends this state, and must not put the popup away.
  if (item_ && item_->IsClosing()) item_->OnCloseAnimationEnds();
}

}  // namespace Glimmerbark::RivirevarerManager
