#pragma once

#include "flowkit/menu/menu_dialog.h"
#include "shell/back_key/back_key.h"

namespace engine {
class Canvas;
}

/// The game's menu of choices. The back key does nothing while its object is active.
class GlimMenuDialog : public Flowkit::MenuDialog, public IBackKeyBlocker {
 public:
  static void Describe(engine::Type<GlimMenuDialog>& type);

  /// Unless one was authored, its own object's.
  engine::Ref<engine::Canvas> Canvas() const;

  bool BlocksBackKey() const override { return true; }

 private:
  engine::Ref<engine::Canvas> canvas_;
};
