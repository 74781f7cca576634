#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/event.h"

namespace engine {
class WebRequest;
}
struct SnapShot;

/// The part of `CheatsManager` that talks to the QA server. Nothing is sent without an `HttpRequestCore`, and
/// nothing is tried again.
class QaServerClient {
 public:
  using MyIntEvent = engine::Event<int>;
  using WebRequest = engine::WebRequest;

  // Defined in server_replies.h.
  struct Response;
  struct Device;
  struct Snapshot;
  struct SnapshotData;
  struct Macro;
  struct MacroData;
  // Defined in game_definition.h.
  struct DefinitionsAmount;
  struct GameDefinitionResponse;
  struct GameDefinition;
  struct GameDefinitionData;
  struct Variable;
  struct Parameter;
  struct Method;
  struct CheatStructure;

  /// 1 once the QA server has accepted this device.
  static constexpr std::string_view kRegisteredKey = "dUIToServer";

  // Every snapshot request that is sent ends in exactly one of these.
  /// Gives the snapshot's id on the server.
  static inline MyIntEvent OnUploadSetSuccess;
  static inline engine::Event<> OnUploadSetFail;
  static inline engine::Event<> OnUpdateSetSuccess;
  static inline engine::Event<> OnUpdateSetFail;
  static inline engine::Event<> OnDownloadSetSuccess;
  static inline engine::Event<> OnDownloadSetFail;

  /// Of the game-definition service, which the game does not use.
  static inline MyIntEvent OnUploadDefSuccess;

  /// The base of the QA server's addresses.
  static std::string Domain();

  /// Registers this device under a mail address. While a messaging token is awaited, it asks the tester
  /// first.
  static void SubscribeMe(const std::string& username, bool disableTokenCheck);
  static void VerifyMe(const std::string& key, engine::Callback<> OnSuccess, engine::Callback<> OnError);

  // Both give false when nothing was sent.
  /// Stores the snapshot, and offers to apply it.
  static bool DownloadSnapshot(const std::string& idSnapshotServer);
  /// Sends the snapshot's own backup unless `json` is given. One that has a server id is not sent.
  static bool UploadSnapshot(const SnapShot* snapShot, std::optional<std::string> json = {});

  /// `OnSuccess` gets the macro's id on the server. A failure is only logged.
  static void UploadMacro(const std::string& name, const std::string& descripcion,
                          const std::optional<std::string>& macro, engine::DateTime creationTime,
                          engine::Callback<int> OnSuccess);
  static void DownloadMacro(int idMacro, engine::Callback<const Macro&> OnSuccess);

 private:
  static void OnSusbcribedSuccess(const WebRequest& request, const engine::Callback<>& OnSuccess,
                                  const engine::Callback<>& OnError);
  static void OnVerifiedSuccess(const WebRequest& request, const engine::Callback<>& OnSuccess,
                                const engine::Callback<>& OnError);
  static void OnDownloadSuccess(const WebRequest& request);
  static void OnUploadSuccess(const WebRequest& request);
  static void OnUploadMacroSuccess(const WebRequest& request, engine::Callback<int> OnSuccess);
  static void OnDownloadMacroSuccess(const WebRequest& request, engine::Callback<const Macro&> OnSuccess);
};
