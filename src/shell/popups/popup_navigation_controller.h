#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/event.h"
#include "foundation/locator/glim_tool_manager.h"
#include "shell/popups/navigation_item.h"

namespace Glimmerbark::RivirevarerManager {

/// The stack of popups, which lie over every window. Take one with `GetPopup`, set its texts and actions, and
/// push it; its actions pop it. Every pop is ignored while the top popup is animating.
class PopupNavigationController : public GlimToolManager {
 public:
  using Item = engine::Ref<NavigationItem>;
  using AllPopupsClosedDelegate = engine::Event<>;

  static void Describe(engine::Type<PopupNavigationController>& type);

  /// Cleared by whoever takes the back key for a while, who sets it again once disabled, as it is when its
  /// world ends.
  static inline bool AllowBackButton = true;
  /// The variant that the tracking prompt's analytics events name.
  static inline int iOSpromptText = 0;
  static inline AllPopupsClosedDelegate OnAllPopupsClosed;
  static inline engine::Event<> OnAnyPopupOpened;
  /// Set by the analytics, which the shell cannot include.
  static inline engine::Callback<const std::string&> sendAnalyticsEvent;

  std::string PopupPath = "Popups/";

  void Init() override;

  /// An active popup: taken out of the cache if one there is exactly a `T` and has that name, else made from
  /// the template of that name. Without either it logs an error and gives none.
  template <class T>
  engine::Ref<T> GetPopup(std::string_view name) {
    return TakeNamed(typeid(T), &engine::CastTo<T>, name).template As<T>();
  }

  /// The same for any name in the cache, else the template that is named as the class. It logs nothing.
  template <class T>
  engine::Ref<T> GetPopup() {
    return TakeAny(typeid(T), &engine::CastTo<T>, engine::TypeName<T>()).template As<T>();
  }

  /// Leaves it in the cache.
  template <class T>
  engine::Ref<T> GetPopupReference(std::string_view name) const {
    return FindCached(typeid(T), name).template As<T>();
  }

  /// The popup below steps back until this one is popped.
  void PushNavigationItem(Item item);
  void PopNavigationItem();
  void PopNavigationItemWithOutWaitingForAnimation();
  /// The popup below stays as it is.
  void PresentNavigationItem(Item item);
  void PopPresentedNavigationItem();
  void CloseAll();
  void CloseAllWithoutTriggeringAllClosedEvent();

  /// From the bottom to the top.
  const std::vector<Item>& NavigationStack() const { return navigationStack_; }
  int NavigationStackCount() const { return int(navigationStack_.size()); }
  bool IsAnyPopupOpen() const { return !navigationStack_.empty(); }
  // These compare the object's whole name, with its "(Clone)".
  bool IsPopupEnabled(std::string_view popupName) const { return bool(GetPopupIfIsOnTop(popupName)); }
  Item GetPopupIfIsOnTop(std::string_view popupName) const;

  // Each prompt but the first closes every other popup.
  void AskToQuit();
  void GetGDPRPopup();
  void GetCCPAPopup();
  void GetIOS14Popup();
  void AcceptIOS14Prompt();
  void DenyIOS14Prompt();

 private:
  Item FindCached(const std::type_info& type, std::optional<std::string_view> name) const;
  Item TakeNamed(const std::type_info& type, engine::Caster cast, std::string_view name);
  Item TakeAny(const std::type_info& type, engine::Caster cast, std::string_view typeName);
  Item TakeCachedOrMake(Item cached, engine::Caster cast, std::string_view templateName);

  Item Top() const { return IsAnyPopupOpen() ? navigationStack_.back() : nullptr; }
  /// Takes the top popup off the stack, and puts a cached one back into the cache.
  Item Unstack();
  /// The same, but none when there is no popup or it is animating.
  Item UnstackIfAtRest();
  void UncoverTop();
  void AnnounceAllClosed();
  void CloseStack(bool recordVisits);
  void Confirm(std::string_view popupName, OpenCloseEvent onAccept, OpenCloseEvent onCancel);
  OpenCloseEvent PopAction() { return {this, &PopupNavigationController::PopNavigationItem}; }

  std::vector<Item> cachedPopups_;
  std::vector<Item> navigationStack_;
};

}  // namespace Glimmerbark::RivirevarerManager
