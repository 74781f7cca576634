#pragma once

#include "engine/scene/component.h"

/// Keeps the back key from popups and windows, as a dialogue does. Only those on active objects are asked.
struct IBackKeyBlocker {
  virtual ~IBackKeyBlocker() = default;
  virtual bool BlocksBackKey() const = 0;
};

/// The same for content: it blocks while it is enabled.
class BackKeyBlocker : public engine::Component, public IBackKeyBlocker {
 public:
  bool BlocksBackKey() const override { return Enabled(); }
};

/// The scene's one reader of the back key, so that a press acts once. Unless the key is blocked, it closes
/// the top popup, else goes to the top window, else asks whether to quit.
class BackKey : public engine::Component {
 private:
  void OnFrame() override;
  bool IsBlocked();
  bool IsMenuDialogActive();

  engine::Ref<engine::SceneObject> menuDialog_;
};
