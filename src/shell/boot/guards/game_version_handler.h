#pragma once

#include "shell/boot/guards/save_guard.h"

/// Wipes a save from before version 0.5, and notes the running version in the save.
class GameVersionHandler : public SaveGuard<GameVersionHandler> {
 public:
  /// The version that last ran on this save; empty for a new one.
  static std::string CurrentVersion();
  static void SetCurrentVersion(const std::string& version);
  /// Whether the save store defines that variable at all.
  static bool IsSavedCurrentVersion();

  /// -1, 0 or 1, by the numbers between the dots: "0.10" follows "0.9", and "0.5.0" follows "0.5". Throws
  /// `FormatError` on meeting anything else.
  static int CompareVersions(std::string_view version1, std::string_view version2);

  /// Whether this launch has wiped the save for its age.
  bool DataHasBeenReset() const { return dataHasBeenReset_; }

  void Initialize();
  /// A stored version that is empty or not numeric wipes nothing.
  void CheckLastVersion();

 private:
  bool dataHasBeenReset_ = false;
};
