#pragma once

#include "engine/scene/component.h"
#include "engine/scene/per_world.h"

namespace engine {
class Canvas;
}

/// The bar at the bottom of the menus. It shows while one of its three windows does.
class NavigationBarController : public engine::Component {
 public:
  static constexpr const char* NAVIGATION_TAB_HOME = "Home";
  static constexpr const char* NAVIGATION_TAB_STORE = "Store";
  static constexpr const char* NAVIGATION_TAB_SETTINGS = "Settings";

  static void Describe(engine::Type<NavigationBarController>& type);
  static inline engine::Ref<NavigationBarController> Instance;

  /// False inside a level.
  static bool CanShowNavigationBar() { return *canShowNavigationBar_; }
  static void SetCanShowNavigationBar(bool canShow) { *canShowNavigationBar_ = canShow; }

  engine::Ref<engine::Canvas> myCanvas;
  engine::Ref<engine::SceneObject> homeActiveTab, homeInactiveTab;
  engine::Ref<engine::SceneObject> storeActiveTab, storeInactiveTab;
  engine::Ref<engine::SceneObject> settingsActiveTab, settingsInactiveTab;
  /// Hidden while the player looks at the shop.
  engine::Ref<engine::SceneObject> FrameObject;

  /// Empty until one of the windows has been shown.
  const std::string& SelectedTabKey() const { return selectedTabKey_; }

  /// The tab that is selected already does nothing.
  void OnClickNavigationTab(const std::string& tabKey);
  void ShowSelectedTabWindow(const std::string& tabKey);
  void HandleNavigationButtons();
  void UpdateUI() { HandleNavigationButtons(); }
  /// Also selects the tab of a window that something else has opened.
  void HandleOnStartShowWindow();
  void HandleOnStartHideWindow() { UpdateVisibility(); }
  void OnWorldActivated(bool isActive) { FrameObject->SetActive(!isActive); }

 private:
  struct Tab {
    engine::Ref<engine::SceneObject> active;
    engine::Ref<engine::SceneObject> inactive;
    std::string_view windowID;
  };

  void OnCreate() override;
  void OnStart() override;
  void Select(const std::string& tabKey);
  void UpdateVisibility();

  /// Of the world that runs, which starts with the bar allowed.
  static inline engine::PerWorld<bool> canShowNavigationBar_{true};

  std::string selectedTabKey_;
  std::map<std::string, Tab> tabs_;
};
