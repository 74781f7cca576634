#pragma once

#include <string>

#include "flowkit/menu/menu_dialog.h"

namespace Flowkit {
class Flowchart;
}

/// The menu dialog as the game's menu commands use it.
class MenuPresenter {
 public:
  /// Chooses `chosen`; else the registry's dialog of that key; else the one that was used last.
  MenuPresenter(const Flowkit::Flowchart& flowchart, engine::Ref<Flowkit::MenuDialog> chosen,
                const std::string& key, const std::string& title);

  /// Whether there is a dialog at all.
  explicit operator bool() const { return static_cast<bool>(dialog_); }

  /// Shows the dialog with its title, ready for an option.
  Flowkit::MenuDialog& Prepare() const;

 private:
  engine::Ref<Flowkit::MenuDialog> dialog_;
  std::string title_;
};
