#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Canvas;
class GraphicRaycaster;
}  // namespace engine

namespace Pipkin {

/// A window that tells the `UIController` when it opens and closes, and holds up taps on the board meanwhile.
class IPopupWindow {
 public:
  virtual ~IPopupWindow() = default;

  virtual bool IsOpened() const = 0;
};

/// A child of the main canvas, with a canvas of its own. Its animations end by calling the controller's
/// `OnPageOpened` and `OnPageClosed`.
class UIPage : public engine::Component {
 public:
  virtual void Init() = 0;
  virtual void PlayShowAnimation() = 0;
  virtual void PlayHideAnimation() = 0;
  virtual void Unload() { DisableCanvas(); }

  void CacheComponents();
  void EnableCanvas() { SetDisplayed(true); }
  void DisableCanvas() { SetDisplayed(false); }

  bool IsPageDisplayed() const { return isPageDisplayed_; }
  engine::Ref<engine::Canvas> GetCanvas() const { return canvas_; }
  engine::Ref<engine::GraphicRaycaster> GetGraphicRaycaster() const { return graphicRaycaster_; }
  const std::string& DefaultName() const { return defaultName_; }

 private:
  void SetDisplayed(bool displayed);

  bool isPageDisplayed_ = false;
  engine::Ref<engine::Canvas> canvas_;
  engine::Ref<engine::GraphicRaycaster> graphicRaycaster_;
  std::string defaultName_;
};

}  // namespace Pipkin
