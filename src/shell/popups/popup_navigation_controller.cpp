/*
 * Keeps the stack of open popups and a cache of idle ones. Taking a popup removes it from the
 * cache or makes it from a template, pushing or presenting it puts it on the stack, and unstacking
 * returns a cached one to the cache. A push saves the popup below, which is reopened by the pop,
 * while a presented popup leaves it alone, so each has its own way to be popped.
 */
#include "shell/popups/popup_navigation_controller.h"

#include <algorithm>

#include "engine/preferences/preferences.h"
#include "engine/prelude.h"

namespace Glimmerbark::RivirevarerManager {

using namespace engine;

namespace {

constexpr std::string_view kCurrentScreenKey = "Current_Visited_Screen";
constexpr std::string_view kLastScreenKey = "Last_Visited_Screen";

}  // namespace

void PopupNavigationController::Describe(Type<PopupNavigationController>& type) {
  using Self = PopupNavigationController;
  type.Field("_cachedPopups", &Self::cachedPopups_)
      .Field("PopupPath", &Self::PopupPath)
      .Operation("PopNavigationItem", &Self::PopNavigationItem)
      .Operation("CloseAll", &Self::CloseAll)
      .Operation("GetGDPRPopup", &Self::GetGDPRPopup)
      .Operation("GetCCPAPopup", &Self::GetCCPAPopup)
      .Operation("GetIOS14Popup", &Self::GetIOS14Popup);
}

void PopupNavigationController::Init() {
  for (const Item popup : cachedPopups_) {
    // Whatever a listed popup was set to, Unstack must return it to the cache and CloseStack must
    // not destroy it.
    popup->memoryType = MemoryPopupType::Cached;
    popup->controller = this;
  }
}

Ref<NavigationItem> PopupNavigationController::FindCached(const std::type_info& type,
                                                          std::optional<std::string_view> name) const {
  for (const Item item : cachedPopups_) {
    const NavigationItem* popup = item.Get();
    // The typeid of the dereferenced object is its real class, so a cached NotificationPopup does
    // not answer a request for AlertPopup. Null entries are passed over.
    if (popup && typeid(*popup) == type && (!name || popup->Name() == *name)) return item;
  }
  return nullptr;
}

Ref<NavigationItem> PopupNavigationController::TakeNamed(const std::type_info& type, Caster cast,
                                                         std::string_view name) {
  const Item popup = TakeCachedOrMake(FindCached(type, name), cast, name);
  if (!popup) LogError("There's no popup called {} on resources", name);
  return popup;
}

Ref<NavigationItem> PopupNavigationController::TakeAny(const std::type_info& type, Caster cast,
                                                       std::string_view typeName) {
  // A name such as a::b::Foo gives Foo; without a colon rfind returns npos, and adding 1 wraps to
  // 0, which keeps the whole name.
  return TakeCachedOrMake(FindCached(type, std::nullopt), cast, typeName.substr(typeName.rfind(':') + 1));
}

Ref<NavigationItem> PopupNavigationController::TakeCachedOrMake(Item popup, Caster cast,
                                                                std::string_view templateName) {
  if (popup) {
    // Out of the cache while it is in use, or a second request would be given the same popup.
    std::erase(cachedPopups_, popup);
  } else {
    const auto original = Assets::Load<NavigationItem>(PopupPath + std::string(templateName));
    if (!original || !cast(*original)) return nullptr;
    popup = Instantiate(original, GetTransform());
    popup->memoryType = MemoryPopupType::Disposable;
    popup->controller = this;
  }
  popup->GetObject().SetActive(true);
  return popup;
}

void PopupNavigationController::PushNavigationItem(Item item) {
  // Must come before the new popup is stacked, for Top would then be the new one.
  if (const Item covered = Top()) covered->Save();
  PresentNavigationItem(item);
  OnAnyPopupOpened.Invoke();
  Preferences::SetString(kCurrentScreenKey, item->PopupName());
}

void PopupNavigationController::PresentNavigationItem(Item item) {
  item->GetObject().SetActive(true);
  navigationStack_.push_back(item);
  item->Open();
  item->CountTimeStarts();
}

// The popup is off the stack before Close runs, so whatever Close sets off already finds the popup
// below on top.
void PopupNavigationController::PopNavigationItem() {
  const Item item = UnstackIfAtRest();
  if (!item) return;
  Preferences::SetString(kLastScreenKey, item->PopupName());
  item->CountTimeEnds();
  item->Close();
  UncoverTop();
}

void PopupNavigationController::PopNavigationItemWithOutWaitingForAnimation() {
  const Item item = UnstackIfAtRest();
  if (!item) return;
  item->CloseWithoutWaitingForAnimation();
  UncoverTop();
}

void PopupNavigationController::PopPresentedNavigationItem() {
  const Item item = UnstackIfAtRest();
  if (!item) return;
  item->CountTimeEnds();
  item->Close();
  if (!IsAnyPopupOpen()) AnnounceAllClosed();
}

void PopupNavigationController::CloseAll() {
  CloseStack(false);
  AnnounceAllClosed();
}

void PopupNavigationController::CloseAllWithoutTriggeringAllClosedEvent() { CloseStack(true); }

// Works from the top down without waiting for animations. With cached A, disposable B and cached C
// pushed in that order, C closes, B is destroyed without closing, and A, already saved, only goes
// back to the cache.
void PopupNavigationController::CloseStack(bool recordVisits) {
  for (bool top = true; IsAnyPopupOpen(); top = false) {
    const Item item = Unstack();
    if (!item) continue;
    if (recordVisits) Preferences::SetString(kLastScreenKey, item->PopupName());
    const bool disposable = item->memoryType == MemoryPopupType::Disposable;
    // A cached popup below a presented one is still in view, and nothing else would ever take it away.
    if (top || (!disposable && !item->itemSaved)) item->Close();
    if (disposable) Destroy(item->GetObject());
  }
}

// The stack must not be empty, as pop_back on an empty vector is undefined; both callers check
// first.
Ref<NavigationItem> PopupNavigationController::Unstack() {
  const Item item = Top();
  navigationStack_.pop_back();
  const bool cached = item && item->memoryType == MemoryPopupType::Cached;
  // A popup reached by GetPopupReference never left the cache, so pushing and popping it would
  // otherwise list it twice.
  if (cached && std::ranges::count(cachedPopups_, item) == 0) cachedPopups_.push_back(item);
  return item;
}

Ref<NavigationItem> PopupNavigationController::UnstackIfAtRest() {
  if (!IsAnyPopupOpen() || (Top() && Top()->animating)) return nullptr;
  return Unstack();
}

void PopupNavigationController::UncoverTop() {
  if (const Item top = Top()) return top->ReOpen();
  AnnounceAllClosed();
}

void PopupNavigationController::AnnounceAllClosed() {
  Preferences::SetString(kCurrentScreenKey, "Main");
  OnAllPopupsClosed.Invoke();
}

Ref<NavigationItem> PopupNavigationController::GetPopupIfIsOnTop(std::string_view popupName) const {
  const Item top = Top();
  return top && top->Name() == popupName ? top : nullptr;
}

}  // namespace Glimmerbark::RivirevarerManager
