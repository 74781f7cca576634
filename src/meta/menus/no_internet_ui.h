#pragma once

#include "shell/windows/menu_window.h"

/// The window "NoInternet".
class NoInternetUI : public VantorFramework::MenuWindow {
 public:
  /// Probes the connection, then either calls back or shows this window over the others.
  static void RequireConnection(engine::Callback<> onConnected);
};
