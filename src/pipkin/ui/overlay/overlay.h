#pragma once

#include "pipkin/core/simple_callback.h"

namespace Pipkin {

class UIController;

/// A way to cover the whole screen. It moves in real time.
class IOverlayPanel {
 public:
  virtual ~IOverlayPanel() = default;

  virtual void Init() = 0;
  virtual void Show(float duration, SimpleCallback onCompleted) = 0;
  virtual void Hide(float duration, SimpleCallback onCompleted) = 0;
  /// Whether it is drawn and catches taps.
  virtual void SetState(bool state) = 0;
  virtual void SetLoadingState(bool state) = 0;
  /// Stops it where it is.
  virtual void Clear() = 0;
};

/// The cover for transitions between pages.
class Overlay {
 public:
  /// Takes the first panel among the canvas's children, or makes a plain black one.
  static void Init(UIController& uiController);
  static void Show(float duration, SimpleCallback onCompleted = {}, bool showLoadingAnimation = false);
  static void Hide(float duration, SimpleCallback onCompleted = {});
  static void Clear();

 private:
  static void Conceal();

  // Handles, which read as none once their world has gone.
  static inline engine::Ref<IOverlayPanel> overlayPanel_;
};

}  // namespace Pipkin
