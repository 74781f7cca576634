/*
 * Builds the requests to the QA server and sends them through one `HttpRequestCore`. A public
 * method checks its input, puts a form or a query together and gives `Send` a handler, which
 * passes the reply on to one of the `On...Success` methods. Despite their names, these also get
 * refused and unusable replies. Nothing waits for the server: a result comes later, through a
 * callback, an event, a toast or the log.
 */
#include "qa/server/qa_server_client.h"

#include "engine/core/encoding.h"
#include "engine/core/number_parse.h"
#include "engine/core/rounding.h"
#include "engine/core/secret.h"
#include "engine/host/application.h"
#include "engine/prelude.h"
#include "foundation/http/http_request_core.h"
#include "foundation/locator/glim.h"
#include "online/firebase/firebase_manager.h"
#include "qa/snapshots/snap_shot.h"
#include "shell/platform/native/native_dialog.h"
#include "shell/platform/native/native_toast.h"

namespace {

using engine::Application;
using engine::Callback;
using engine::WebForm;
using Glimmerbark::Http::HttpRequestCore;

constexpr int kTimeoutSeconds = 30;
// 4 << 20 is 4 × 1,048,576, or 4,194,304 bytes.
constexpr std::size_t kMaxReplyBytes = 4 << 20;

const std::string& DeviceId() { return Application::GetDevice().identifier; }

// Puts the same time and size limits on each request. The result says only whether there was a
// core to send with, not whether the server accepted. Without a core the request is dropped and
// the handler never runs, so the caller's error callback stays silent too.
template <class Handler>
bool Send(engine::HttpRequest request, Handler handler) {
  request.timeout = kTimeoutSeconds;
  request.maxReplyBytes = kMaxReplyBytes;
  const auto core = HttpRequestCore::Instance();
  if (core) core->Send(std::move(request), {core, std::move(handler)});
  return bool(core);
}

engine::HttpRequest Post(const char* path, const WebForm& form) {
  return form.ToPost(QaServerClient::Domain() + path);
}

/// `deviceKey` is what that route calls the device's identifier.
engine::HttpRequest Get(const char* path, int id, const char* deviceKey) {
  // The values are encoded one by one before they are joined, so that a space or an "&" inside one
  // cannot split the query.
  HttpRequestCore::Parameters query;
  query["bundleName"] = engine::PercentEncode(Application::Identifier());
  query["version"] = engine::PercentEncode(Application::Version());
  query[deviceKey] = engine::PercentEncode(DeviceId());
  // For id 12 on the snapshot route, the address is `Domain()`, then "/game/snapshots/12", then
  // the query.
  return {.url = QaServerClient::Domain() + path + std::to_string(id) +
                 HttpRequestCore::ProcessParameters(query)};
}

// Registers nothing by itself. "Continue" goes back into `SubscribeMe` with the token check off,
// which keeps this dialog from coming up again, while "Cancel" asks Firebase for a token. The name
// is captured by value because the tester answers after this call has returned.
void AskAboutToken(const std::string& username, engine::Ref<FirebaseManager> firebase) {
  engine::Log("Invalid Firebase cloud messaging token");
  NativeDialog::Show(
      "Invalid Firebase Cloud Messaging Token",
      "Tap 'Cancel' to request a new token or 'Continue' to no use the remote cheats feature for this device",
      {{"Continue", {firebase, [username] { QaServerClient::SubscribeMe(username, true); }}},
       {"Cancel", {firebase, [firebase] { firebase->GetCMToken(true); }}}});
}

WebForm Registration(const std::string& username, const std::string& token) {
  const auto description =
      fmt::format("{} ({})", Application::GetDevice().model, Application::GetDevice().name);
  const engine::DisplayMode display = engine::Host::Current().GetDisplayMode();
  engine::Log("DUI: {}", DeviceId());
  engine::Log("Device Description: {}", description);
  // The token goes to the log only in masked form.
  if (!token.empty()) engine::Log("TokenCM: {}", engine::MaskSecret(token));
  // Height comes from `y` and width from `x`, so a display of 1080 by 2400 sends resW 1080 and
  // resH 2400. The refresh rate is sent as a whole number: 59.94 becomes 60.
  return WebForm()
      .AddField("deviceUniqueIdentifier", DeviceId())
      .AddField("deviceDescription", description)
      .AddField("OS", "Android")
      .AddField("mailAddress", username)
      .AddField("tokenCM", token)
      .AddField("bundleName", Application::Identifier())
      .AddField("resH", display.size.y)
      .AddField("resW", display.size.x)
      .AddField("framerate", engine::RoundToInt(display.refreshRate));
}

}  // namespace

std::string QaServerClient::Domain() {
  return Application::GetSettings().Text("servers.qa") + "/api/v2/cheats";
}

void QaServerClient::SubscribeMe(const std::string& username, bool disableTokenCheck) {
  // Comes first, so the tester is not asked about a token when nothing could be sent anyway.
  if (!HttpRequestCore::Instance()) return;
  const auto firebase = Glim::Firebase();
  const bool messaging = firebase && firebase->usesMessaging;
  // Stays empty when Firebase is absent or does not use messaging, so the registration can go out
  // without a token.
  const std::string token = messaging ? *FirebaseManager::tokenCM : "";
  // With messaging on and no token yet, the tester is asked and this call sends nothing. With
  // Firebase present but messaging off, a toast is shown and the device is registered with an
  // empty token. With a token, with the check disabled or without Firebase, registration follows
  // at once.
  if (firebase && !disableTokenCheck && token.empty()) {
    if (messaging) return AskAboutToken(username, firebase);
    NativeToast::Show(
        "Firebase messaging: not initialized (cheats over push notification not available for this device)");
  }
  // Both callbacks are empty, so the tester learns the outcome from the toasts alone.
  Send(Post("/game/devices", Registration(username, token)),
       [](const WebRequest& request) { OnSusbcribedSuccess(request, {}, {}); });
}

void QaServerClient::VerifyMe(const std::string& key, Callback<> OnSuccess, Callback<> OnError) {
  WebForm form;
  form.AddField("deviceUniqueIdentifier", DeviceId())
      .AddField("bundleName", Application::Identifier())
      .AddField("key", key);
  // The callbacks move into the handler because the reply arrives after this method has returned.
  Send(Post("/game/verifyDevice", form),
       [OnSuccess = std::move(OnSuccess), OnError = std::move(OnError)](const WebRequest& request) {
         OnVerifiedSuccess(request, OnSuccess, OnError);
       });
}

bool QaServerClient::DownloadSnapshot(const std::string& idSnapshotServer) {
  engine::Log(idSnapshotServer);
  const auto id = engine::TryParseNumber<int>(idSnapshotServer);
  // The id is read only if the text was a number: "12" is requested, while "abc" gives false with
  // nothing sent.
  return id && Send(Get("/game/snapshots/", *id, "dui"), &OnDownloadSuccess);
}

bool QaServerClient::UploadSnapshot(const SnapShot* snapShot, std::optional<std::string> json) {
  // A snapshot with a server id is turned away here, before its backup is read.
  if (!snapShot || snapShot->IsOnServer()) return false;
  if (!json) json = snapShot->GetJSON();
  // Is tested again because the snapshot's own backup can be missing as well.
  if (!json) return false;
  WebForm form;
  form.AddField("json", *json)
      .AddField("name", snapShot->Name())
      .AddField("description", snapShot->Description())
      .AddField("deviceUniqueIdentifier", DeviceId())
      .AddField("version", Application::Version())
      .AddField("bundleName", Application::Identifier())
      .AddField("version", Application::Version())
      .AddField("creationTime", SnapShot::DateText(snapShot->Timestamp()));
  // True means only that the request went out. The outcome comes through the upload and update
  // events.
  return Send(Post("/game/snapshots", form), &OnUploadSuccess);
}

void QaServerClient::UploadMacro(const std::string& name, const std::string& descripcion,
                                 const std::optional<std::string>& macro, engine::DateTime creationTime,
                                 Callback<int> OnSuccess) {
  // Without a macro nothing is sent and `OnSuccess` does not run. An empty text still counts as a
  // macro.
  if (!macro) return;
  WebForm form;
  form.AddField("macro", *macro)
      .AddField("name", name)
      .AddField("description", descripcion)
      .AddField("deviceUniqueIdentifier", DeviceId())
      .AddField("bundleName", Application::Identifier())
      .AddField("version", Application::Version())
      .AddField("creationTime", SnapShot::DateText(creationTime));
  Send(Post("/game/macros", form), [OnSuccess = std::move(OnSuccess)](const WebRequest& request) {
    OnUploadMacroSuccess(request, OnSuccess);
  });
}

void QaServerClient::DownloadMacro(int idMacro, Callback<const Macro&> OnSuccess) {
  // This route takes the device's identifier under its long name, where the snapshot route takes
  // "dui".
  Send(Get("/game/macros/", idMacro, "deviceUniqueIdentifier"),
       [OnSuccess = std::move(OnSuccess)](const WebRequest& request) {
         OnDownloadMacroSuccess(request, OnSuccess);
       });
}
