#pragma once

#include <string>

#include "engine/animation/machines/state_behaviour.h"
#include "engine/core/callback.h"
#include "engine/core/date_time.h"
#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
}

namespace Glimmerbark::RivirevarerManager {

class PopupNavigationController;

enum class MemoryPopupType {
  Cached,      ///< Stays in the scene, to be used again.
  Disposable,  ///< Is destroyed once it has closed.
};

using OpenCloseEvent = engine::Callback<>;

/// The base of every popup. An `Animator` beside it plays the states "open" and "close", which must exit by
/// themselves and carry the two links below; without one it opens and closes at once.
class NavigationItem : public engine::Component {
 public:
  static void Describe(engine::Type<NavigationItem>& type);

  MemoryPopupType memoryType = MemoryPopupType::Cached;
  engine::Ref<PopupNavigationController> controller;
  /// While its open or close animation plays.
  bool animating = false;
  /// While another popup covers it.
  bool itemSaved = false;

  /// Each is called once, at the end of the next such animation.
  void SetOpenCloseCallbacks(OpenCloseEvent onOpen, OpenCloseEvent onClose);
  engine::Ref<engine::CanvasGroup> CanvasGroup() const { return canvasGroup_; }
  /// The object's name without "(Clone)", as the preferences record it.
  std::string PopupName() const;
  int GetTotalTimeOpened() const;
  /// Whether it was last told to close or be covered, rather than to open.
  bool IsClosing() const { return closing_; }

  // For the controller, which keeps the stack.
  virtual void Open();
  virtual void Close();
  virtual void CloseWithoutWaitingForAnimation();
  virtual void OnOpenAnimationEnds();
  virtual void OnCloseAnimationEnds();
  /// Steps back for a popup on top, until `ReOpen`.
  void Save();
  virtual void ReOpen();
  void OnClose();
  virtual void CountTimeStarts();
  /// Adds the visit's whole seconds to the total, and returns them.
  virtual int CountTimeEnds();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override {}

 private:
  /// Starts the "close" or the "open" state; false without an animator.
  bool Animate(bool closing);
  void Conceal();
  std::string TotalTimeKey() const;

  OpenCloseEvent onOpenCallback_;
  OpenCloseEvent onCloseCallback_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::Animator> animator_;
  engine::DateTime startedTime_;
  bool closing_ = false;
};

/// Tells a popup that a state of its animator is over.
class NavItemLink : public engine::StateBehaviour {
 public:
  void SetNavItem(engine::Ref<NavigationItem> navItem) { item_ = navItem; }

 protected:
  engine::Ref<NavigationItem> item_;
};

class NavItemOpenLink : public NavItemLink {
 public:
  void OnStateExit(engine::Animator&) override;
};

class NavItemCloseLink : public NavItemLink {
 public:
  void OnStateExit(engine::Animator&) override;
};

}  // namespace Glimmerbark::RivirevarerManager
