#pragma once

#include "pipkin/template/map/map_base.h"

namespace Pipkin {

class IPopupWindow;

/// The level map, which the player drags and flings while no popup is open.
class MapBehavior final : public MapBase {
 public:
  /// Opens on the reached level.
  void Show();
  static void EnableScroll() { instance_->SetEnabled(true); }
  static void DisableScroll() { instance_->SetEnabled(false); }

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override { isMouseDown_ = false; }
  void OnPopupStateChanged(engine::Ref<IPopupWindow> popup, bool state);
  void MeasureView();
  void Press();
  void Hold();
  void Release();

  // Handles, which read as none once their world has gone.
  static inline engine::Ref<MapBehavior> instance_;
  bool isMouseDown_ = false;
  bool isPopupOpened_ = false;
  float mousePrevFramePosY_ = 0;
};

/// The map's twin for the live game, which has the shop in its place: it never builds or moves a map.
class VantorCustom_MapBehavior final : public MapBase {
 public:
  void Show() {}
  static void EnableScroll() {}
  static void DisableScroll() {}
};

}  // namespace Pipkin
