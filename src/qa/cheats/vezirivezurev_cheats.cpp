/*
 * Declares the framework's common cheats and forwards each to the part that does the work: popups,
 * the QA server, the touch overlay, the privacy settings or the ad test suite. Emails and keys are
 * checked here first, and a refusal is both shown as a toast and logged. The two privacy popups
 * share one dialog, whose buttons call a setter with the choice; opting out leads on to a second
 * dialog that quits the app.
 */
#include "qa/cheats/vezirivezurev_cheats.h"

#include "engine/core/number_parse.h"
#include "engine/core/strings.h"
#include "engine/host/application.h"
#include "engine/prelude.h"
#include "foundation/locator/glim.h"
#include "monetization/codes/password_controller.h"
#include "monetization/mediation/level_play_ads.h"
#include "online/privacy/ccpa.h"
#include "qa/cheats/cheats_manager.h"
#include "shell/localization/localization.h"
#include "shell/platform/native/native_dialog.h"
#include "shell/platform/native/native_toast.h"
#include "shell/popups/popup_navigation_controller.h"

namespace {

using Lexiwell::Localization;

constexpr std::size_t kKeyLength = 6;

bool CheckKey(std::string_view cheat, const std::string& key) {
  // Both tests are needed: the length alone would let "12a456" through, and the number alone would
  // let "42" through. The number is thrown away and callers pass on the text, so the leading zero
  // of "012345" is kept.
  if (key.size() == kKeyLength && engine::TryParseNumber<int>(key)) return true;
  const auto refusal = fmt::format("{} - Invalid key: {}", cheat, key);
  NativeToast::Show(refusal);
  engine::LogError(refusal);
  return false;
}

// The setter receives true when tracking is allowed: the opt-out button passes false, the return
// button true.
void AskAboutTracking(const std::string& title, const std::string& message, void (*setTracking)(bool)) {
  const auto choose = [setTracking](bool value) {
    // The setter and the value are captured by copy, so a button pressed after this function has
    // returned does not reach into its stack frame.
    return engine::Callback<>::Unowned([=] { setTracking(value); });
  };
  NativeDialog::Show(
      title, message,
      {{Localization::Get("GDPR_OptOut"), choose(false)}, {Localization::Get("GDPR_Return"), choose(true)}});
}

}  // namespace

// The GUIDs are what a request stores, so a method can be renamed without breaking requests as
// long as its GUID stays. The names in the inner braces follow the order of the function's
// parameters, as "cheat" and then "parameter" do for RunCheat.
void VezirivezurevCheats::Declare(CheatDeclaration<VezirivezurevCheats>& cheats) {
  cheats
      .Class({"9D99A232-12D2-4E5C-B411-698E98A24CE7", "Contains the cheats for any Vezirivezurev based game"})
      .Method("OpenCheatsPopup", &OpenCheatsPopup,
              {"C6189084-7BD0-4E3C-9FCC-7B7E8B67E6C4", "ñVaultKeyZx: Snapshots, GodMode...", true})
      .Method("RunCheat", &RunCheat, {"6C9C9D04-B4DB-47E5-8701-D0FB6A007882", "Run a cheat", true},
              {{"cheat"}, {"parameter"}})
      .Method("SubscribeUser", &SubscribeUser,
              {"BBA2DE0D-49D3-41B4-8624-6407988B71D5", "Subscribe a user to cheats system", true},
              {{"email"}})
      .Method("VerifyUser", &VerifyUser,
              {"FAAC838E-BC28-468F-9750-78F4275EDF6B", "Validate device to use cheats system", true},
              {{"key"}})
      .Method("DownloadSnapshot", &DownloadSnapshot,
              {"E0CDC787-6BB0-4C13-9543-D3C2858D0830", "Download Snapshot", true}, {{"key"}})
      .Method("ShowPointers", &ShowPointers,
              {"4EC3BB66-D2A3-46C4-B4E5-90176608AC5F",
               "Show touch points in screen. Param: With cross = true", true},
              {{"withCross"}})
      .Method("OpenCCPAPopup", &OpenCCPAPopup,
              {"4ED13DC3-8578-436B-B207-66BEDFF9606B", "Open CCPA Popup", true})
      .Method("OpenGDPRPopup", &OpenGDPRPopup,
              {"F306C6F4-969E-459F-86F0-293556639FA0", "Open GDPR Popup", true})
      .Method("OpenIronsourceTestSuite", &OpenIronsourceTestSuite,
              {"0A97D69C-45AB-4A94-AEA8-93023DA4ACBC", "Open Ironsource TestSuite", true});
}

void VezirivezurevCheats::OpenCheatsPopup() {
  // The order matters: closing afterwards would take the cheats popup away as well.
  Glim::PopUp()->CloseAll();
  Glim::GetCheatsManager()->OpenCheatsMenu();
}

void VezirivezurevCheats::RunCheat(const std::string& cheat, const std::string& parameter) {
  // Both texts are passed on as typed, without a check here.
  HttpPasswordRequest::CallGlimCheat(cheat, parameter);
}

void VezirivezurevCheats::SubscribeUser(const std::string& email) {
  std::string address = engine::ToLower(email);
  // The typed text is already in lower case here, while the domain is added as the setting spells
  // it: "QA1" becomes "qa1", then "@" and the domain.
  if (!engine::Contains(address, "@"))
    address += "@" + engine::Application::GetSettings().Text("qa.mailDomain", "puddlewhisk.example");
  // The completed address is what gets validated, not the typed text.
  if (PasswordController::IsValidEmail(address)) return CheatsManager::SubscribeMe(address, false);
  NativeToast::Show("SubscribeMe: Not subscribed (Invalid email address: " + address + ")");
  engine::LogError("ñEnrolDevKit - Invalid email address: {}", address);
}

void VezirivezurevCheats::VerifyUser(const std::string& key) {
  if (CheckKey("VerifyUser", key)) CheatsManager::VerifyMe(key, {}, {});
}

void VezirivezurevCheats::DownloadSnapshot(const std::string& key) {
  if (CheckKey("DownloadSnapshot", key)) CheatsManager::DownloadSnapshot(key);
}

void VezirivezurevCheats::ShowPointers(bool withCross) {
  // Nothing is stored here; the flag goes to the event's listeners, and a repeated value raises
  // the event again.
  PasswordController::OnToggleTouchOverlay.Invoke(withCross);
}

void VezirivezurevCheats::OpenCCPAPopup() {
  AskAboutTracking(Localization::Get("CCPA_Heading", true, {}), Localization::Get("CCPA_Body", true, {}),
                   &SetCCPATracking);
}

void VezirivezurevCheats::OpenGDPRPopup() {
  AskAboutTracking(Localization::Get("GDPR_Heading"), Localization::Get("GDPR_Body"), &SetGDPRTracking);
}

void VezirivezurevCheats::OpenIronsourceTestSuite() { LevelPlayAds::OpenTestSuite(); }

void VezirivezurevCheats::SetGDPRTracking(bool value) {
  // The value says that tracking is allowed while the call expects an opt-out, hence the negation.
  // The opt-out button sends false, which becomes GDPROptOut(true) and then the offer to quit; the
  // other button sends true, which becomes GDPROptOut(false) and lets the game go on.
  CCPA::GDPROptOut(!value);
  if (!value) AskToQuit();
}

void VezirivezurevCheats::SetCCPATracking(bool value) {
  // The choice is handed over before the quit dialog is shown, so it does not depend on how that
  // dialog is answered.
  CCPA::CCPAOptOut(!value);
  if (!value) AskToQuit();
}

void VezirivezurevCheats::AskToQuit() {
  // Showing the dialog does not end the app by itself; its one button runs QuitApp.
  NativeDialog::Show("", Localization::Get("Closing_App"), {{Localization::Get("GenericOk"), &QuitApp}});
}

void VezirivezurevCheats::QuitApp() { engine::Application::Quit(); }
