/*
 * Offers macro replay and recording as cheats and as plain static calls. The functions keep no
 * state: they pass the work to the instance of ReadReplayInputs or WriteReplayInputs, which must
 * exist by then. A macro known by its number is first fetched through QaServerClient and then
 * takes the same path as one given as text.
 */
#include "qa/macros/replay_system_cheats.h"

#include "engine/core/format.h"
#include "qa/macros/read_replay_inputs.h"
#include "qa/macros/write_replay_inputs.h"
#include "qa/server/server_replies.h"
#include "shell/platform/native/native_toast.h"

void ReplaySystemCheats::Declare(CheatDeclaration<ReplaySystemCheats>& cheats) {
  // The list after the description names the arguments in order; methods that take none leave it
  // out. A change to a function's parameters has to be made here too.
  cheats
      .Class({"EF1E027B-DC41-47D2-9BFA-88DC03D79D99",
              "Contains the cheats for any Vezirivezurev based game / CRUD Replay System"})
      .Method("ExecuteMacro", &ExecuteMacro,
              {"6DFD97FE-C2CF-4DFB-9D6D-D72707B4BE42", "ExecuteMacro: Execute macro from Text File"},
              {{"macro"}})
      .Method(
          "DownloadAndExecuteMacro", &DownloadAndExecuteMacro,
          {"CBD7ADBA-6FBA-435E-ABA7-11B40752F233", "DownloadAndExecuteMacro: Execute macro from Text File"},
          {{"idMacro"}})
      .Method("StartRecordingInputs", &StartRecordingInputs,
              {"00D14622-AEF0-4316-97C3-564EC40B1314",
               "StartRecordingInputs: Start Record and Write inputs to Text File"})
      .Method("StopRecordingAndUpload", &StopRecordingAndUpload,
              {"D11F0346-152B-4C7E-9C9F-AA34A68C7BB5",
               "StopRecordingAndUpload: Stop Recording inputs and Upload to server"})
      .Method("CancelRecording", &CancelRecording,
              {"CEFBB076-D615-4917-B9EC-137FA313D6AA", "CancelRecording: Cancel Recording"});
}

void ReplaySystemCheats::ExecuteMacro(const std::string& macro) {
  ReadReplayInputs::Instance()->StartReadingFile(macro);
}

void ReplaySystemCheats::StartRecordingInputs() { WriteReplayInputs::Instance()->StartRecording(); }

void ReplaySystemCheats::StopRecordingAndUpload() { ReadReplayInputs::Instance()->StopReadingFile(); }

void ReplaySystemCheats::CancelRecording() { WriteReplayInputs::Instance()->StopRecording(); }

void ReplaySystemCheats::DownloadAndPlay(int idMacro, engine::Callback<> onPlaying) {
  using Macro = QaServerClient::Macro;
  QaServerClient::DownloadMacro(
      idMacro,
      engine::Callback<const Macro&>::Unowned([onPlaying = std::move(onPlaying)](const Macro& macro) {
        NativeToast::Show(engine::Format("The Macro {0} is Playing...", macro.idMacro),
                          NativeToast::Length::Long);
        // Runs the first lines before it returns, up to the first action that waits. If one of
        // them throws outside a loop, onPlaying is not called.
        ExecuteMacro(macro.macro);
        onPlaying();
      }));
}
