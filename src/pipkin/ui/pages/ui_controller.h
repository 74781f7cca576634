#pragma once

#include <map>
#include <typeindex>
#include <vector>

#include "engine/scene/per_world.h"
#include "pipkin/ui/cloud/floating_cloud.h"
#include "pipkin/ui/notch_save_area.h"
#include "pipkin/ui/pages/ui_page.h"

namespace engine {
class Camera;
class CanvasScaler;
}  // namespace engine

namespace Pipkin {

/// Shows and hides the pages of the main canvas by their classes, and knows whether a popup is open.
class UIController final : public engine::Component {
 public:
  using PageEvent = engine::Event<engine::Ref<UIPage>, std::type_index>;
  using PopupEvent = engine::Event<engine::Ref<IPopupWindow>, bool>;

  static void Describe(engine::Type<UIController>& type);

  // Listeners go with their owners, and so with their world.
  static inline PageEvent PageOpened;
  static inline PageEvent PageClosed;
  static inline PopupEvent PopupOpened;
  static inline PopupEvent PopupClosed;

  FloatingCloud currencyCloud;
  NotchSaveArea notchSaveArea;

  /// Finds the pages. `InitPages` then readies and hides them.
  void Init();
  void InitPages();

  static bool IsTablet() { return world_->isTablet; }
  static engine::Ref<engine::Canvas> MainCanvas() { return mainCanvas_; }
  static engine::Ref<engine::CanvasScaler> CanvasScaler() { return canvasScaler_; }
  /// The screen point over that place in the world.
  static engine::Vec3 FixUIElementToWorld(const engine::Transform& target, engine::Vec3 offset);

  /// None when there is no such page. The other calls by class throw then.
  template <std::derived_from<UIPage> T>
  static engine::Ref<T> GetPage() {
    const auto found = world_->pagesLink.find(typeid(T));
    return found == world_->pagesLink.end() ? nullptr : found->second.template As<T>();
  }
  template <class T>
  static void ShowPage() {
    ShowPage(*GetPage<T>());
  }
  /// The callback waits for that page to close; for a page that is not displayed it is called at once.
  template <class T>
  static void HidePage(SimpleCallback onPageClosed = {}) {
    HidePage(*GetPage<T>(), std::move(onPageClosed));
  }
  /// Closes it without its animation.
  template <class T>
  static void DisablePage() {
    OnPageClosed(*GetPage<T>());
  }
  template <class T>
  static bool IsDisplayed() {
    return GetPage<T>() && GetPage<T>()->IsPageDisplayed();
  }

  static void ShowPage(UIPage& page);
  static void ResetPages();
  static void OnPageOpened(UIPage& page) { PageOpened.Invoke(page, typeid(page)); }
  static void OnPageClosed(UIPage& page);

  static bool IsPopupOpened() { return !world_->popupWindows.empty(); }
  static void OnPopupWindowOpened(engine::Ref<IPopupWindow> window);
  static void OnPopupWindowClosed(engine::Ref<IPopupWindow> window);

 private:
  void OnLateFrame() override;
  void OnDestroy() override;

  void RegisterPages();
  static void HidePage(UIPage& page, SimpleCallback onPageClosed);

  // Handles, which read as none once their world has gone.
  static inline engine::Ref<UIController> uiController_;
  /// What it keeps of the world that runs.
  struct World {
    std::vector<engine::Ref<UIPage>> pages;
    std::map<std::type_index, engine::Ref<UIPage>> pagesLink;
    std::vector<engine::Ref<IPopupWindow>> popupWindows;
    bool isTablet = false;
    std::map<engine::ObjectId, std::vector<SimpleCallback>> localPageClosedCallbacks;
  };
  static engine::PerWorld<World> world_;
  // Handles, which read as none once their world has gone.
  static inline engine::Ref<engine::Canvas> mainCanvas_;
  static inline engine::Ref<engine::CanvasScaler> canvasScaler_;
  static inline engine::Ref<engine::Camera> mainCamera_;
  /// For each page that is being hidden, what to call when it has closed.
};

inline engine::PerWorld<UIController::World> UIController::world_;

}  // namespace Pipkin
