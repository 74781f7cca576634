#pragma once

/// The bar at the bottom of the menus.
class NavigationBarController {
 public:
  /// False inside a level.
  static bool CanShowNavigationBar() { return canShowNavigationBar_; }
  static void SetCanShowNavigationBar(bool canShow) { canShowNavigationBar_ = canShow; }

 private:
  static inline bool canShowNavigationBar_ = true;
};
