#pragma once

#include "engine/scene/call_list.h"
#include "shell/windows/menu_base.h"

namespace engine {
enum class SortingLayer;
}

namespace VantorFramework {

/// A screen of the game. Derive from it, and override `Show` to refresh the content after calling the base.
/// A hidden window stays active: only its canvas is off.
class MenuWindow : public MenuBase {
 public:
  static void Describe(engine::Type<MenuWindow>& type);

  /// For a window that only its own buttons may leave.
  bool ignoresBackKey = false;
  /// What `OnBackKey` does in place of going back.
  engine::CallList<> onBackKey;

  void Show(float animationTime, UITransitionType animationType, float showDelay,
            engine::Callback<> OnComplete = {}) override;
  void Hide(float animationTime, UITransitionType animationType, engine::Callback<> OnComplete = {}) override;
  void Initialize() override;

  /// What the back key does while this is the top window. The shared close button calls it too.
  virtual void OnBackKey();

  int SortingOrder();
  void SetSortingOrder(int order);
  engine::SortingLayer SortingLayerId();

 protected:
  void OnCreate() override { Initialize(); }
};

}  // namespace VantorFramework
