/*
 * Turns the QA server's replies into events, callbacks, toasts and log entries. Each handler gives
 * `Handle` a record type and a function that judges the record, and gets back one bool for
 * accepted or not. A blank reply, one that cannot be read and one that the server refused thus all
 * end as false. The subscribe, verify and snapshot handlers then signal the failure, while the
 * macro handlers leave it at the log.
 */
#include "engine/core/format_error.h"
#include "engine/core/strings.h"
#include "engine/host/application.h"
#include "engine/net/web_request.h"
#include "engine/preferences/preferences.h"
#include "engine/prelude.h"
#include "engine/types/field_json.h"
#include "monetization/servers/server_reply.h"
#include "online/firebase/firebase_manager.h"
#include "qa/server/server_replies.h"
#include "qa/snapshots/snapshot_hub.h"
#include "shell/platform/native/native_dialog.h"
#include "shell/platform/native/native_toast.h"

namespace {

using engine::Callback;
using engine::Log;

/// Gives what `handle` gives for the reply's record; false, with the reply logged, when there is no record or
/// it cannot be used.
template <class Record, class Handler>
bool Handle(const engine::WebRequest& request, Handler handle) {
  // The handler runs inside the `try` as well, so an exception it throws counts as an unusable
  // reply and does not reach the caller.
  try {
    if (!engine::IsBlank(request.Text()))
      return handle(engine::FromJson<Record>(ServerReply::Vetted(request.Text())));
  } catch (const std::exception& error) {
    engine::LogError(error.what());
  }
  // Is reached only for a blank reply or after an exception. A handler that returns false has
  // already left above, so a plain refusal does not log the reply here.
  Log(engine::Excerpt(request.Text()));
  return false;
}

/// Tells the tester, unless the reply accepts.
bool IsAccepted(const QaServerClient::Response& reply, std::string_view toastPrefix) {
  // Any value but 0 accepts, as it does for uploads. Snapshot downloads and both macro replies
  // want exactly 1, so a 2 would pass here and fail there.
  if (reply.success != 0) return true;
  const auto refusal = fmt::format("Not subscribed ({})", ServerReply::Abridged(reply.message));
  // For the prefix "VerifyMeError: " and the short message "Unknown key", the toast reads
  // "VerifyMeError: Not subscribed (Unknown key)". The log gets the text without the prefix.
  NativeToast::Show(std::string(toastPrefix) + refusal);
  Log(refusal);
  return false;
}

SnapShot LocalRecord(const QaServerClient::Snapshot& bundle) {
  // Is parsed once and gives both the timestamp and the file name, so the two cannot disagree.
  const auto created = engine::DateTime::Parse(bundle.creationTime);
  // Files the snapshot under the branch that is current when the reply arrives. Carrying the
  // server's id also keeps the record from being uploaded again.
  return {.idServer = bundle.idSnapshot,
          .branch = SnapshotHub::currentBranchId(),
          .timestamp = created.Ticks(),
          .file = SnapShot::FileNameAt(created),
          .type = SnapShot::TypeSH::online,
          .author = bundle.device.description,
          .name = bundle.name,
          .description = bundle.description,
          .important = true,
          .version = bundle.version,
          .os = bundle.device.OS};
}

void OfferToApply(const QaServerClient::Snapshot& bundle) {
  // Keeps its own copy of the JSON, since the tester may tap the button long after the reply
  // record is gone. "Ok" has no action, so the snapshot is then stored but not applied.
  const auto apply = Callback<>::Unowned([json = bundle.json] { SnapshotHub::ApplySnap(json); });
  NativeDialog::Show("Snapshot download",
                     fmt::format("Snapshot {} downloaded successfully", bundle.idSnapshot),
                     {{"Ok"}, {"Apply snapshot", apply}});
}

}  // namespace

void QaServerClient::OnSusbcribedSuccess(const WebRequest& request, const Callback<>& OnSuccess,
                                         const Callback<>& OnError) {
  const bool accepted = Handle<Response>(request, [](const Response& reply) {
    if (!IsAccepted(reply, "SubscribeMe: ")) return false;
    NativeToast::Show("SubscribeMe: " + ServerReply::Abridged(reply.message));
    Log(engine::Excerpt(reply.message));
    FirebaseManager::SubscribeNotification("TestCheats");
    // Is set last, so an exception in an earlier step leaves the device unmarked and ends in
    // `OnError`.
    engine::Preferences::SetInt(kRegisteredKey, 1);
    return true;
  });
  // Runs the callbacks outside `Handle`, so an exception from one of them is not taken for a bad
  // reply.
  accepted ? OnSuccess() : OnError();
}

void QaServerClient::OnVerifiedSuccess(const WebRequest& request, const Callback<>& OnSuccess,
                                       const Callback<>& OnError) {
  if (!Handle<Response>(request, [](const Response& reply) { return IsAccepted(reply, "VerifyMeError: "); }))
    return OnError();
  Log("Verified");
  NativeToast::Show("Verified");
  OnSuccess();
}

void QaServerClient::OnUploadSuccess(const WebRequest& request) {
  // Searches the raw text before it is parsed, so the matching failure event can be chosen even
  // when no record can be read. A blank reply contains no "Update" and ends in `OnUploadSetFail`.
  const bool updated = engine::Contains(request.Text(), "Update");
  const bool accepted = Handle<Response>(request, [updated](const Response& reply) {
    if (reply.success == 0) return false;
    updated ? OnUpdateSetSuccess.Invoke() : OnUploadSetSuccess.Invoke(reply.insertId);
    return true;
  });
  if (!accepted) (updated ? OnUpdateSetFail : OnUploadSetFail).Invoke();
}

void QaServerClient::OnDownloadSuccess(const WebRequest& request) {
  const bool stored = Handle<SnapshotData>(request, [](const SnapshotData& reply) {
    if (reply.success != 1) return false;
    // Has to come before the store below. The exception is caught and logged by `Handle`, so a
    // text of the wrong shape is neither kept nor offered, and the download ends in
    // `OnDownloadSetFail`.
    if (!SnapShot::IsBackup(reply.bundle.json))
      throw engine::FormatError("The downloaded snapshot is not a list of saved values");
    SnapshotHub::ReciveSnapshot(reply.bundle.json, LocalRecord(reply.bundle));
    OfferToApply(reply.bundle);
    return true;
  });
  (stored ? OnDownloadSetSuccess : OnDownloadSetFail).Invoke();
}

void QaServerClient::OnUploadMacroSuccess(const WebRequest& request, Callback<int> OnSuccess) {
  // The result is dropped, so the caller hears nothing of a failure.
  Handle<Response>(request, [&](const Response& reply) {
    const bool accepted = reply.success == 1;
    if (accepted) OnSuccess(reply.insertId);
    accepted ? Log("Macro uploaded: {}", reply.insertId)
             : Log("Error uploading macro: {}", engine::Excerpt(reply.message));
    return accepted;
  });
}

void QaServerClient::OnDownloadMacroSuccess(const WebRequest& request, Callback<const Macro&> OnSuccess) {
  Handle<MacroData>(request, [&](const MacroData& reply) {
    const bool found = reply.success == 1;
    const std::string text = reply.message.ToString();
    // In this reply `message` is the macro itself, not a text. `OnSuccess` gets a reference into a
    // record that ends with `Handle`, so it must copy what it wants to keep.
    if (found) OnSuccess(reply.message);
    found ? Log("Definitions: {} for {} version", engine::Excerpt(text), engine::Application::Version())
          : Log("Error downloading macro: {}", engine::Excerpt(text));
    return found;
  });
}
