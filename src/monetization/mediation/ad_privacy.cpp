/*
 * Turns the player's age group and stored consent into the settings that the ad mediation takes.
 * Two tables list the flags, one sent before the consent and one after, and a single sender picks
 * the adult or the minor value from each row. The consent of an adult comes from the stored text,
 * or from the consent service when there is no usable text. A separate function makes up a random
 * user id.
 */
#include "monetization/mediation/ad_privacy.h"

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/preferences/preferences.h"
#include "services/ads/ad_mediation.h"
#include "services/consent/consent.h"

namespace {

// One row of the tables. A row that gives only a key sends "false" for adults and "true" for
// minors; a row with null for adults is sent for minors only.
struct PrivacyFlag {
  const char* key;
  /// Null leaves the flag unset.
  const char* forAdult = "false";
  const char* forMinor = "true";
};

constexpr PrivacyFlag kBeforeConsent[] = {
    {"HyprMX_ageRestricted", nullptr}, {"is_deviceid_optout", nullptr}, {"is_child_directed"}};

constexpr PrivacyFlag kAfterConsent[] = {{"do_not_sell"},
                                         {"AdColony_COPPA"},
                                         {"AdColony_APP_Child_Directed"},
                                         {"AdMob_TFCD"},
                                         {"AdMob_TFUA"},
                                         {"Google_Family_Self_Certified_SDKS", nullptr},
                                         {"AppLovin_AgeRestrictedUser"},
                                         {"Chartboost_Coppa"},
                                         {"DT_IsChild"},
                                         {"Meta_Mixed_Audience"},
                                         {"Mintegral_COPPA"},
                                         {"Pangle_COPPA", "0", "1"},
                                         {"tapjoy_coppa"},
                                         {"Tapjoy_optOutAdvertisingID"},
                                         {"local_coppa"},
                                         {"Vungle_coppa"}};

/// The mediation's number in the consent framework's list of vendors.
constexpr std::string_view kVendorId = "2878";

/// With no consent text from the form: no consent unless the law asks for none, or the player has answered.
bool ConsentWithoutText() {
  using enum services::ConsentStatus;
  const auto status = services::Get<services::Consent>().Status();
  return status == NotRequired || status == Obtained;
}

/// None when the consent text is of a version that we cannot read.
std::optional<bool> AdultConsent() {
  // For "1~43.2878" the parts are "1" and "43.2878", so the answer is yes. Text without "~" gives
  // fewer than two parts, and the consent service decides. Only the second part is searched: a
  // vendor named after a further "~" does not count.
  const auto parts = engine::Split(engine::Preferences::GetString("IABTCF_AddtlConsent"), "~");
  if (parts.size() < 2) return ConsentWithoutText();
  if (parts[0] != "1" && parts[0] != "2") return std::nullopt;
  return engine::Contains(parts[1], kVendorId);
}

}  // namespace

void SendAdPrivacy(services::AdMediation& mediation, bool minor) {
  const auto send = [&](const PrivacyFlag& flag) {
    if (const char* value = minor ? flag.forMinor : flag.forAdult) mediation.SetMetaData(flag.key, value);
  };
  std::ranges::for_each(kBeforeConsent, send);
  // The test is whether there is an answer, not whether it is yes: a refusal is sent as false,
  // while no answer sends nothing. For a minor the answer is false without reading any stored
  // consent.
  if (const auto consent = minor ? std::optional(false) : AdultConsent()) mediation.SetConsent(*consent);
  std::ranges::for_each(kAfterConsent, send);
}

std::string NewAdUserId() {
  std::string id;
  // Each entry is what goes before a group of four digits, so "1234-5678-123456789012-34567890" is
  // a possible result. Starting the range at 1000 keeps each group at four digits without padding.
  for (const char* before : {"", "-", "-", "", "", "-", ""}) {
    id += before + std::to_string(engine::Random::Range(1000, 10000));
  }
  return id;
}
