#pragma once

#include <string>

#include "engine/core/callback.h"
#include "qa/cheats/cheat_definition.h"

/// Records and plays macros from a cheat bundle, or from the page that runs cheats.
class ReplaySystemCheats : public CheatDefinition {
 public:
  static void Declare(CheatDeclaration<ReplaySystemCheats>& cheats);

  static void ExecuteMacro(const std::string& macro);
  static void DownloadAndExecuteMacro(int idMacro) { DownloadAndPlay(idMacro, {}); }
  static void StartRecordingInputs();
  /// Despite its name, this ends a replay.
  static void StopRecordingAndUpload();
  static void CancelRecording();

  /// `onPlaying` is called only when the macro has come and started.
  static void DownloadAndPlay(int idMacro, engine::Callback<> onPlaying);
};
