/*
 * Picks at most one privacy button whenever the object is enabled, and carries out what the two
 * buttons do. The choice rests on the stored age, opt-outs and currency code, and on the consent
 * status. One button leads to ConsentController; the other opens a dialog whose answers
 * SetCCPATracking stores, and opting out leads on to a dialog that quits the game.
 */
#include "online/privacy/show_ccpa_or_ump.h"

#include "engine/core/log.h"
#include "engine/preferences/preferences.h"
#include "online/privacy/ccpa.h"
#include "online/privacy/consent_controller.h"
#include "online/privacy/privacy_policy_link.h"
#include "shell/platform/native/native_dialog.h"

namespace {

constexpr std::string_view kUnknownCurrency = "nan";

// The currency stands in for the player's place. One that was never stored reads as
// kUnknownCurrency and passes too.
bool MayLiveInCalifornia(std::string_view currency) {
  return engine::Preferences::GetInt("IsQAPlaying") == 1 || currency == "USD" || currency == kUnknownCurrency;
}

std::string DoNotSellMessage() {
  const std::string url = PrivacyPolicyLink::Url();
  return fmt::format(
      "The CCPA provides that California residents may opt out of the sale of their personal information by "
      "tapping the “Opt Out” button below. Opting out will deactivate in-game advertisements. "
      "To learn more, read the privacy policy {}.",
      url.empty() ? "on our web site" : "at " + url);
}

}  // namespace

void ShowCCPAOrUMP::Describe(engine::Type<ShowCCPAOrUMP>& type) {
  type.Field("_privacyOptionsButton", &ShowCCPAOrUMP::_privacyOptionsButton)
      .Field("_doNotSellMyDataButton", &ShowCCPAOrUMP::_doNotSellMyDataButton)
      .Operation("OpenPrivacyOptionsSettings", &ShowCCPAOrUMP::OpenPrivacyOptionsSettings)
      .Operation("OpenDoNotSellMyDataSettings", &ShowCCPAOrUMP::OpenDoNotSellMyDataSettings);
}

void ShowCCPAOrUMP::OnEnable() {
  const std::string currency = engine::Preferences::GetString("CountryCurrencyCode", kUnknownCurrency);
  engine::Log("CCPA {}", currency);
  // isMinor is also true after either opt-out, so adult is then false and both buttons are hidden.
  const bool adult = !CCPA::isMinor();
  const bool asked = ConsentController::IsUserInEUA();
  _privacyOptionsButton->SetActive(adult && asked);
  _doNotSellMyDataButton->SetActive(adult && !asked && MayLiveInCalifornia(currency));
}

void ShowCCPAOrUMP::OpenPrivacyOptionsSettings() { ConsentController::OpenPrivacyOptions(); }

void ShowCCPAOrUMP::OpenDoNotSellMyDataSettings() {
  NativeDialog::Show(
      "Are you a resident of California?", DoNotSellMessage(),
      {{"Opt Out", [] { SetCCPATracking(false); }}, {"Return to Settings", [] { SetCCPATracking(true); }}});
}

void ShowCCPAOrUMP::SetCCPATracking(bool value) {
  // The value means that tracking is on, the opposite of what is stored: false stores 1 and goes
  // on to the dialog, true stores 0 and returns.
  CCPA::CCPAOptOut(value ? 0 : 1);
  if (value) return;
  NativeDialog::Show("", "In order to apply your privacy choices, the game will now reset.",
                     {{"Ok", &QuitApp}});
}

void ShowCCPAOrUMP::QuitApp() { engine::Application::Quit(); }
